#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Lumiro::Character {
class CharacterObject;
}

namespace Lumiro::Objects::Traps {

/// A climbing zone (a trigger): while the player is inside it and holds jump, the force window of its
/// jump stays open, so a jumping cat keeps rising to the top. Any collider entering replaces the
/// remembered character (a crate entering clears it until the cat enters again); only the player's
/// leaving clears it.
class Ladder final : public engine::Component {
public:
    [[nodiscard]] Character::CharacterObject* CharacterInside() const { return characterObject.Get(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnUpdate() override;

private:
    engine::Handle<Character::CharacterObject> characterObject;
};

}  // namespace Lumiro::Objects::Traps
