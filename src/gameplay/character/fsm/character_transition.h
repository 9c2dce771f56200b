#pragma once

#include "foundation/kit/simple_fsm/transition.h"
#include "gameplay/character/fsm/updatable.h"

namespace Lumiro::Character::FSM {

/// A transition of the character's machine, stepped once a frame while its state is entered.
class CharacterTransition : public SimpleFSM::Transition, public IUpdatable {
public:
    explicit CharacterTransition(SimpleFSM::IState* nextState = nullptr) : Transition(nextState) {}
    void OnUpdate(float /*deltaTime*/) override {}

protected:
    void OnEnter() override {}
    void OnExit() override {}
};

/// Shared by every state: switches to whatever state it is pointed at. Not stepped per frame.
class StateUpdateTransition final : public SimpleFSM::Transition {
public:
    void UpdateState(SimpleFSM::IState* state) {
        SetNextState(state);
        ActivateNextState();
    }

protected:
    void OnEnter() override {}
    void OnExit() override {}
};

}  // namespace Lumiro::Character::FSM
