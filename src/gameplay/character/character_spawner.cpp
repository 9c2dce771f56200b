/*
 * Instantiates the character's template through the container and returns the hub component found
 * on its root.
 */
#include "gameplay/character/character_spawner.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/character/character_object.h"

namespace Lumiro::Multiplayer {

Character::CharacterObject& CharacterSpawner::SpawnCharacter(engine::Vec3 position) {
    engine::Object& root = container.Instantiate(characterTemplate, {.position = position, .rotation = 0.f});
    auto* character = root.Get<Character::CharacterObject>();
    // The template is chosen by name, so a wrong one shows up only here, at the first spawn.
    if (!character)
        throw std::logic_error("the template \"" + characterTemplate +
                               "\" has no CharacterObject on its root");
    return *character;
}

}  // namespace Lumiro::Multiplayer
