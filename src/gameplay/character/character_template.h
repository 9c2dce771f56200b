#pragma once

#include <functional>

#include "gameplay/character/character_body.h"
#include "gameplay/character/fsm/network_player_fsm.h"

namespace engine {
class Object;
}

namespace Lumiro::Character {

class ICharacterView;

/// Everything the player's character template is made of.
struct CharacterSettings {
    CharacterBodySettings body;
    FSM::NetworkPlayerFSM::Settings fsm;
    /// Adds the cat's look to the root and returns it (nullptr: a cat with no view).
    std::function<ICharacterView*(engine::Object& root)> buildView;
};

/// Builds the whole cat into a template's root: the body (see BuildCharacterBody), its area for room
/// tracking (the body's box), its death, the gate
/// receiver, the view's flipper and animation controller, the state machine, the CharacterObject hub,
/// the hand-over to the level's CharacterProvider, and the character's own injection context binding
/// all of it. Register it with World::RegisterTemplate and spawn it with CharacterSpawner.
void BuildCharacter(engine::Object& root, const CharacterSettings& settings = {});

}  // namespace Lumiro::Character
