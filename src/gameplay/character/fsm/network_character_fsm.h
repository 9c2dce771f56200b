#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "gameplay/character/fsm/character_state.h"
#include "gameplay/character/fsm/character_state_machine.h"
#include "gameplay/character/fsm/character_transition.h"

namespace engine {
class Container;
}

namespace Lumiro::Character::FSM {

/// The state machine of a character, on the character's object. It is built when the character's own
/// container injects it: the derived class makes and registers the states, and the machine starts in
/// the initial one. Every frame each entered state is stepped. Nothing is sent anywhere: the name is
/// only the class's name.
class NetworkCharacterFSM : public engine::Component, public engine::Injectable {
public:
    [[nodiscard]] virtual bool IsDead() const = 0;

    void Inject(engine::Resolver& resolver) override;
    /// Builds and starts the machine from `container` (the character's); once.
    void Construct(engine::Container& container);

    [[nodiscard]] engine::Container* GetContainer() const { return container; }
    [[nodiscard]] CharacterStateMachine* StateMachine() const { return stateMachine.get(); }
    [[nodiscard]] int StateId() const { return localStateId; }
    /// Stores the id and switches to that state unless it is the current one.
    void SetStateId(int id);
    [[nodiscard]] const std::vector<std::shared_ptr<CharacterState>>& States() const { return states; }

protected:
    /// Makes and registers the states; returns the initial one.
    virtual SimpleFSM::IState* InitializeStates() = 0;
    /// Gives the state every common transition and the next id, and keeps it.
    template <class S>
    S& Register(std::shared_ptr<S> state) {
        S& ref = *state;
        RegisterState(std::move(state));
        return ref;
    }
    [[nodiscard]] engine::Container& Dependencies() const { return *container; }

    void OnUpdate() override;

private:
    void RegisterState(std::shared_ptr<CharacterState> state);
    void SyncStateInNetwork(SimpleFSM::IState* state) const;

    engine::Container* container = nullptr;
    std::unique_ptr<CharacterStateMachine> stateMachine;
    std::shared_ptr<StateUpdateTransition> stateUpdatedTransition;
    std::vector<std::shared_ptr<SimpleFSM::ITransition>> commonTransitions;
    std::vector<std::shared_ptr<CharacterState>> states;
    std::map<const CharacterState*, int> statesIdsAssociation;
    int localStateId = 0;
};

}  // namespace Lumiro::Character::FSM
