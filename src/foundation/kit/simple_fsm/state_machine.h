#pragma once

#include <string>

#include "foundation/kit/simple_fsm/interfaces.h"

namespace SimpleFSM {

/// Switches between states by exiting one and entering the next. It does not own its states.
class StateMachine : public IStateMachine {
public:
    [[nodiscard]] bool IsActive() const override { return isActive; }
    [[nodiscard]] IState* CurrentState() const override { return currentState; }

    /// Enters `startState` and only then reads as active. Throws InvalidOperation ("\"Name\" SM already
    /// started!") when active and NullArgument for an empty state. A stopped machine can be started
    /// again: it begins afresh, without exiting the state it stopped in.
    void Start(IState* startState) override;
    /// Exits the current state and reads as inactive; CurrentState() still names the exited state.
    /// Throws InvalidOperation ("\"Name\" SM not started yet!") when not active.
    void Stop() override;

protected:
    /// Called between the exit of the previous state and the entry of the next; both may be the same.
    virtual void OnBeforeSwitchingState(IState* /*previousState*/, IState* /*nextState*/) {}
    /// Exits the current state (if any), then enters `nextState` with a new switch handler. Throws
    /// NullArgument for an empty state. Switching to the current state exits and re-enters it.
    void SwitchState(IState* nextState);

private:
    [[nodiscard]] std::string QuotedName() const;

    IState* currentState = nullptr;
    bool isActive = false;
};

}  // namespace SimpleFSM
