#pragma once

#include <memory>
#include <span>
#include <vector>

#include "foundation/kit/simple_fsm/interfaces.h"

namespace SimpleFSM {

/// A way out of a state. Derived transitions watch for their condition between OnEnter and OnExit
/// and then call ActivateNextState.
class Transition : public EnterableObject<StateSwitchHandler, ITransition> {
public:
    explicit Transition(IState* nextState = nullptr) : nextState(nextState) {}

    [[nodiscard]] IState* NextState() const override { return nextState; }
    void SetNextState(IState* state) override { nextState = state; }

    /// Switches the machine to NextState(). Only while entered: otherwise throws NullReference. Failures
    /// of the switch reach the caller.
    void ActivateNextState();

private:
    IState* nextState;
};

}  // namespace SimpleFSM
