/*
 * Remembers the player between trigger enter and exit, and on each update restarts that player's
 * jump stopwatch while jump is pressed. The triggers only write the handle; OnUpdate does the
 * work.
 */
#include "gameplay/objects/hazards/ladder.h"

#include "engine/physics/collider.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/input/character_input_provider.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Traps {

void Ladder::OnTriggerEnter(engine::Collider& other) {
    // Only the cat counts: a crate or a shot passing through must not make a climbing cat lose the ladder.
    Character::CharacterObject* character = nullptr;
    if (Lumiro::Utilites::PlayerChecker::IsPlayer(other, character)) characterObject = character;
}

void Ladder::OnTriggerExit(engine::Collider& other) {
    Character::CharacterObject* character = nullptr;
    // The same player check guards the exit, so a crate leaving the zone does not end the climb.
    if (Lumiro::Utilites::PlayerChecker::IsPlayer(other, character)) characterObject.Reset();
}

void Ladder::OnUpdate() {
    Character::CharacterObject* character = characterObject.Get();
    if (!character) return;
    Character::CharacterMovement* movement = character->GetCharacterMovement();
    if (!movement) return;
    Character::ICharacterInputProvider* input = movement->CharacterInputProvider();
    // The reset has to repeat every frame, because the stopwatch runs on again as soon as it
    // stops.
    if (input && input->IsJump()) movement->ResetJumpStopwatch();
}

}  // namespace Lumiro::Objects::Traps
