#pragma once

#include <functional>
#include <utility>

#include "foundation/kit/simple_fsm/state_machine.h"

namespace Lumiro::Character::FSM {

/// The enter/exit machine of a character; before every switch it hands the next state to a check.
class CharacterStateMachine final : public SimpleFSM::StateMachine {
public:
    explicit CharacterStateMachine(std::function<void(SimpleFSM::IState*)> syncStateInNetworkAction)
        : syncStateInNetworkAction(std::move(syncStateInNetworkAction)) {}

protected:
    void OnBeforeSwitchingState(SimpleFSM::IState* previousState, SimpleFSM::IState* nextState) override {
        StateMachine::OnBeforeSwitchingState(previousState, nextState);
        if (syncStateInNetworkAction) syncStateInNetworkAction(nextState);
    }

private:
    std::function<void(SimpleFSM::IState*)> syncStateInNetworkAction;
};

}  // namespace Lumiro::Character::FSM
