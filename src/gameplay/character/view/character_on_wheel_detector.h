#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/lines/physics_2d_touch.h"

namespace Lumiro::Objects::Obstacles::Utilities {
class Rotator;
}

namespace Lumiro {

/// On a turning wheel: while the player's cat stands on top of it, the cat's animation controller is
/// told so (OnWheel) and which way the wheel turns (WheelInverseRotation), so the cat runs on the spot.
class CharacterOnWheelDetector final : public engine::Component {
public:
    /// `rotator` null: the one on this object, found at creation.
    explicit CharacterOnWheelDetector(Objects::Obstacles::Utilities::Rotator* rotator = nullptr);

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

protected:
    void OnCreate() override;

private:
    engine::Handle<Objects::Obstacles::Utilities::Rotator> rotator;
    Utilites::Physics2DTouch topTouch{{0.f, -1.f}, 0.2f, 0.f};  ///< Something landing on it from above.
};

}  // namespace Lumiro
