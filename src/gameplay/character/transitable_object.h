#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Lumiro::Character {

class CharacterObject;

/// The cat's receiver of gate transitions: a gate asks it to carry the cat to an end point, and the
/// state machine's alive state answers by switching to its position transition.
class TransitableObject final : public engine::Component {
public:
    /// Raises TransitionStarted(endPoint), world units.
    void StartTransitionTo(engine::Vec2 endPoint) { TransitionStarted.Raise(endPoint); }
    [[nodiscard]] CharacterObject* GetCharacterObject() const;

    engine::Signal<engine::Vec2> TransitionStarted;
};

}  // namespace Lumiro::Character
