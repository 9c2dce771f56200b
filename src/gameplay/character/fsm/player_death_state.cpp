/*
 * Runs the death from throw to respawn. Start takes the controls away, throws the body and asks
 * for the camera shake; Stop loads the checkpoint, so the respawn happens however the state is
 * left.
 */
#include "gameplay/character/fsm/player_death_state.h"

#include "engine/host/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/view/character_view_interface.h"

namespace Lumiro::Character::FSM {

void PlayerDeathState::Start() {
    if (graffitiView) graffitiView->SetInteractable(false);
    if (characterView) characterView->SetState(ViewState::Death);

    float catX = characterMovement.GetObject().Position().x;
    // With no killer both positions are equal, so the cat is thrown to the right.
    float killerX = Killer ? Killer->Position().x : catX;
    // Cleared once read, because the signal promises the killer only during its call.
    Killer = nullptr;

    characterMovement.SetControlsDeactivatedManually(true);
    engine::Rigidbody* body = characterMovement.CharacterRigidbody2D();
    if (body) {
        body->SetType(engine::BodyType::Dynamic);
        // Old motion is removed first so that it does not add to the throw.
        body->SetVelocity(engine::Vec2(0.f));
        constexpr float diagonal = 0.70710677f;
        float side = catX - killerX >= 0.f ? 1.f : -1.f;
        // With force 18, a cat at x 2 and a killer at x 5, the impulse is about (-12.7, 12.7).
        body->AddImpulse({side * settings.DeathThrowForce * diagonal, settings.DeathThrowForce * diagonal});
    }

    // Not cancelled when the state ends first: a short death time zeroes the respawned cat once.
    CharacterMovement* movement = &characterMovement;
    movement->GetEngine().GetTweens().DelayedCall(
        0.5f, [movement] { movement->ResetVelocity(); }, *movement);

    if (cameraShaker && !cameraShaker->IsShaking()) cameraShaker->Shake(settings.DeathCameraShakePreset);
}

void PlayerDeathState::Update(float /*deltaTime*/) {
    if (graffitiView) graffitiView->SetInteractable(false);
}

void PlayerDeathState::Stop() {
    if (checkpointLoader) checkpointLoader->LoadFromCheckpoint();
}

}  // namespace Lumiro::Character::FSM
