/*
 * Holds the triggers that move the player between states. The two signal transitions listen only
 * while their state is entered: they write the event's data into the target state, then switch to
 * it. The timeout notes the time on entry and compares against it in each step.
 */
#include "gameplay/character/fsm/player_transitions.h"

#include "engine/core/time.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/character/fsm/player_death_state.h"
#include "gameplay/character/fsm/player_position_transition_state.h"
#include "gameplay/character/transitable_object.h"

namespace Lumiro::Character::FSM {

OnDeathTransition::OnDeathTransition(PlayerDeathState& deathState, Entities::Death& death)
    : CharacterTransition(&deathState), deathState(deathState), death(death) {}

void OnDeathTransition::OnEnter() {
    subscription = death.Died.Connect(death, [this](engine::Object& killer) {
        // Written before the switch, because the death state's Start reads the killer.
        deathState.Killer = &killer;
        ActivateNextState();
    });
}

void OnDeathTransition::OnExit() {
    // Once alive is left, a further kill no longer reaches this transition, so a dead cat is not
    // killed again.
    subscription.Disconnect();
}

OnPositionTransitionStartedTransition::OnPositionTransitionStartedTransition(
    PlayerPositionTransitionState& playerPositionTransitionState, TransitableObject& transitableObject)
    : CharacterTransition(&playerPositionTransitionState),
      playerPositionTransitionState(playerPositionTransitionState),
      transitableObject(transitableObject) {}

void OnPositionTransitionStartedTransition::OnEnter() {
    subscription =
        transitableObject.TransitionStarted.Connect(transitableObject, [this](engine::Vec2 endPoint) {
            // Start computes its direction from this point, so it too must be set before
            // switching.
            playerPositionTransitionState.TransitionEndPosition = endPoint;
            ActivateNextState();
        });
}

void OnPositionTransitionStartedTransition::OnExit() {
    subscription.Disconnect();
}

void TimeoutTransition::OnEnter() {
    // Taken anew on every entry, so each death gets the full wait.
    startTime = time.Realtime();
}

void TimeoutTransition::OnUpdate(float /*deltaTime*/) {
    // Entered at 10.0 with a duration of 1.2, it switches in the first step at or after 11.2.
    if (time.Realtime() - startTime >= timeoutDuration) ActivateNextState();
}

}  // namespace Lumiro::Character::FSM
