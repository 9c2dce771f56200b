/*
 * Wires the player's three states together. InitializeStates first creates and registers them
 * through the container, then adds the transitions that need both ends to exist. Alive leaves on a
 * signal from the cat's own parts, dead leaves on a timer, and the carried state returns by itself
 * to the state it was given.
 */
#include "gameplay/character/fsm/network_player_fsm.h"

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/character/fsm/player_alive_state.h"
#include "gameplay/character/fsm/player_transitions.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/transitable_object.h"
#include "gameplay/character/view/character_animation_controller.h"
#include "gameplay/character/view/character_view_interface.h"
#include "gameplay/character/view/network_character_view_flipper.h"

namespace Lumiro::Character::FSM {

namespace {

/// Bound in the character's container, or else found on its object.
template <class T>
T* Part(engine::Container& container, const engine::Object& object) {
    if (T* bound = container.TryResolve<T>()) return bound;
    return object.Get<T>();
}

}  // namespace

bool NetworkPlayerFSM::IsDead() const {
    auto* machine = StateMachine();
    // The middle test matters before the start: a null current state would otherwise equal a
    // deathState that is still null.
    return machine && machine->CurrentState() && machine->CurrentState() == deathState;
}

SimpleFSM::IState* NetworkPlayerFSM::InitializeStates() {
    engine::Container& c = Dependencies();
    // Registered first to get id 0, and needed below as the state that the carried one returns to.
    aliveState = &Register(std::shared_ptr<PlayerAliveState>(c.Create<PlayerAliveState>()));
    deathState = &Register(
        std::shared_ptr<PlayerDeathState>(c.Create<PlayerDeathState>(settings.playerDeathStateSettings)));
    transitionState =
        &Register(std::shared_ptr<PlayerPositionTransitionState>(c.Create<PlayerPositionTransitionState>(
            static_cast<SimpleFSM::IState*>(aliveState), settings.playerPositionTransitionStateSettings)));

    auto timeout =
        std::make_shared<TimeoutTransition>(aliveState, settings.playerDeathStateDuration, GetTime());
    // Without a Death part the transition is left out, so a kill cannot move the cat out of alive;
    // the gate's transition below follows the same rule.
    if (auto* death = Part<Entities::Death>(c, GetObject()))
        aliveState->AddTransition(std::make_shared<OnDeathTransition>(*deathState, *death));
    if (auto* transitable = Part<TransitableObject>(c, GetObject()))
        aliveState->AddTransition(
            std::make_shared<OnPositionTransitionStartedTransition>(*transitionState, *transitable));
    deathState->AddTransition(timeout);
    return aliveState;
}

}  // namespace Lumiro::Character::FSM
