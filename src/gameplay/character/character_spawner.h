#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/inject/container.h"

namespace Lumiro::Character {

class CharacterObject;

/// What the level scene knows of the player's character: the name of its template.
struct CharacterEssentials {
    std::string characterTemplate = "Character";
    [[nodiscard]] const std::string& CharacterTemplate() const { return characterTemplate; }
};

}  // namespace Lumiro::Character

namespace Lumiro::Multiplayer {

/// Makes the player's character from its template. Nothing is sent anywhere: the namespace is only a name.
class CharacterSpawner final {
public:
    using Dependencies = engine::Needs<engine::Container&, const Character::CharacterEssentials&>;
    CharacterSpawner(engine::Container& container, const Character::CharacterEssentials& essentials)
        : container(container), characterTemplate(essentials.characterTemplate) {}

    /// An instance of the template at `position`, unrotated, injected from the level's container (its own
    /// context included) and awake. Throws std::logic_error when the template has no CharacterObject.
    Character::CharacterObject& SpawnCharacter(engine::Vec3 position);

private:
    engine::Container& container;
    std::string characterTemplate;
};

}  // namespace Lumiro::Multiplayer
