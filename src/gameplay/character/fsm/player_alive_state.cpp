/*
 * Switches the player's steering and its view helpers on when the state starts and off when it
 * stops. The optional parts are skipped when null, while the movement is a reference and must
 * exist.
 */
#include "gameplay/character/fsm/player_alive_state.h"

#include "engine/physics/rigidbody.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/view/character_animation_controller.h"
#include "gameplay/character/view/character_view_interface.h"
#include "gameplay/character/view/network_character_view_flipper.h"

namespace Lumiro::Character::FSM {

void PlayerAliveState::Start() {
    if (animationController) animationController->SetEnabled(true);
    if (characterView) characterView->SetState(ViewState::Idle);
    if (graffitiView) graffitiView->SetInteractable(true);
    characterMovement.SetControlsDeactivatedManually(false);
    if (auto* body = characterMovement.CharacterRigidbody2D()) body->SetType(engine::BodyType::Kinematic);
    if (flipper) flipper->SetEnabled(true);
}

// The graffiti button is not touched here; the death state turns it off itself. The body is left
// dynamic, so a following state that needs another type must set it in its own Start.
void PlayerAliveState::Stop() {
    if (animationController) animationController->SetEnabled(false);
    if (flipper) flipper->SetEnabled(false);
    characterMovement.SetControlsDeactivatedManually(true);
    if (auto* body = characterMovement.CharacterRigidbody2D()) body->SetType(engine::BodyType::Dynamic);
}

}  // namespace Lumiro::Character::FSM
