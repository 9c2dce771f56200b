/*
 * Carries the cat in a straight line by setting its position each frame, with physics held off.
 * Start fixes the direction from the end point, which must therefore be set before the state is
 * entered. Update moves and tests for arrival, and Stop gives back the layers, gravity and
 * controls that Start took.
 */
#include "gameplay/character/fsm/player_position_transition_state.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/view/character_view_interface.h"

namespace Lumiro::Character::FSM {

void PlayerPositionTransitionState::Start() {
    transitionStartPosition = characterMovement.GetObject().Position2();
    engine::Vec2 toEnd = TransitionEndPosition - transitionStartPosition;
    float length = glm::length(toEnd);
    // A cat closer than 0.00001 units gets a zero direction, which avoids dividing by zero and
    // makes Update finish in its first step.
    transitionDirection = length > 1e-5f ? toEnd / length : engine::Vec2(0.f);
    if (engine::Collider* collider = characterMovement.CharacterCollider2D()) {
        // Saved before being overwritten, since Stop restores the collider from it.
        initialLayer = collider->ExcludedLayers();
        collider->SetExcludedLayers(settings.TargetIgnoreLayers);
    }
    characterMovement.SetControlsDeactivatedManually(true);
    if (engine::Rigidbody* body = characterMovement.CharacterRigidbody2D()) {
        body->SetGravityScale(0.f);
        body->SetVelocity(engine::Vec2(0.f));
        body->SetType(engine::BodyType::Kinematic);
    }
    if (characterMovementView) {
        // A direction of (0.8, 0.6) counts as horizontal; an exact diagonal does not and shows the
        // jump view.
        bool horizontal = std::abs(transitionDirection.y) < std::abs(transitionDirection.x);
        characterMovementView->SetState(horizontal ? ViewState::HorizontalTransition : ViewState::Jump);
    }
}

void PlayerPositionTransitionState::Update(float deltaTime) {
    engine::Object& cat = characterMovement.GetObject();
    // The cat is not snapped to the end point and may overshoot by up to one step: 0.18 units at
    // speed 9 and a 0.02 second frame. Landing exactly on it gives a dot product of 0, so one more
    // step follows.
    engine::Vec2 position = cat.Position2() + transitionDirection * settings.TransitionSpeed * deltaTime;
    cat.SetPosition(position);
    // Past the end point; a cat already there (no direction) is done at once instead of floating forever.
    bool passed = glm::dot(transitionDirection, TransitionEndPosition - position) < 0.f;
    bool nowhereToGo = transitionDirection == engine::Vec2(0.f);
    if ((passed || nowhereToGo) && stateAfterTransition) SwitchState(stateAfterTransition);
}

void PlayerPositionTransitionState::Stop() {
    if (engine::Rigidbody* body = characterMovement.CharacterRigidbody2D()) {
        // Gravity comes back from the movement's initial value, not from what the body had on
        // entry.
        body->SetGravityScale(characterMovement.InitialGravity());
        body->SetVelocity(engine::Vec2(0.f));
    }
    if (engine::Collider* collider = characterMovement.CharacterCollider2D())
        collider->SetExcludedLayers(initialLayer);
    characterMovement.SetControlsDeactivatedManually(false);
    if (engine::Rigidbody* body = characterMovement.CharacterRigidbody2D())
        body->SetType(engine::BodyType::Kinematic);
}

}  // namespace Lumiro::Character::FSM
