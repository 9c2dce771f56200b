/*
 * Builds the machine once, on injection, lets the derived class register its states, and steps the
 * entered ones each frame. A state's id is its index in the list, so the order of registration
 * fixes the ids. The check handed to the machine looks a switch's target up among the same
 * registrations and throws if it is not there.
 */
#include "gameplay/character/fsm/network_character_fsm.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/inject/container.h"

namespace Lumiro::Character::FSM {

void NetworkCharacterFSM::Inject(engine::Resolver& resolver) {
    Construct(resolver.GetContainer());
}

void NetworkCharacterFSM::Construct(engine::Container& from) {
    if (stateMachine) return;
    container = &from;
    stateMachine =
        std::make_unique<CharacterStateMachine>([this](SimpleFSM::IState* s) { SyncStateInNetwork(s); });
    stateUpdatedTransition = std::make_shared<StateUpdateTransition>();
    // Must be in the list before InitializeStates runs, because RegisterState hands the list to
    // each state as it registers.
    commonTransitions.push_back(stateUpdatedTransition);
    SimpleFSM::IState* initialState = InitializeStates();
    stateMachine->Start(initialState);
}

void NetworkCharacterFSM::RegisterState(std::shared_ptr<CharacterState> state) {
    state->AddTransitions(commonTransitions);
    int id = static_cast<int>(states.size());
    statesIdsAssociation[state.get()] = id;
    state->SetId(id);
    states.push_back(std::move(state));
}

void NetworkCharacterFSM::SyncStateInNetwork(SimpleFSM::IState* state) const {
    // A null state fails the cast as well, so it throws under the name "null".
    if (auto* characterState = dynamic_cast<const CharacterState*>(state))
        if (statesIdsAssociation.contains(characterState)) return;
    std::string name = state ? engine::Demangle(typeid(*state).name()) : "null";
    throw std::invalid_argument("State \"" + name +
                                "\" is not registered, perhaps you forgot to call the Register method while "
                                "initializing states in InitializeStates. (Parameter 'state')");
}

void NetworkCharacterFSM::SetStateId(int id) {
    // Stored before the range check, so StateId can return an id that has no state.
    localStateId = id;
    if (id < 0 || id >= static_cast<int>(states.size())) return;
    SimpleFSM::IState* target = states[static_cast<size_t>(id)].get();
    if (stateMachine && stateMachine->CurrentState() != target) stateUpdatedTransition->UpdateState(target);
}

void NetworkCharacterFSM::OnUpdate() {
    float dt = GetTime().deltaTime;
    // By index: a state's step may switch states, which never changes the list.
    for (size_t i = 0; i < states.size(); ++i) {
        std::shared_ptr<CharacterState> state = states[i];
        // A switch to a later index is stepped in the same frame, as from alive (0) to dead (1);
        // one to an earlier index waits for the next frame.
        if (state->IsEnter()) state->OnUpdate(dt);
    }
}

}  // namespace Lumiro::Character::FSM
