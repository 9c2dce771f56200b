#include "foundation/kit/simple_fsm/state_machine.h"

namespace SimpleFSM {

std::string StateMachine::QuotedName() const {
    return "\"" + engine::Demangle(typeid(*this).name()) + "\"";
}

void StateMachine::Start(IState* startState) {
    if (isActive) throw InvalidOperation(QuotedName() + " SM already started!");
    if (!startState) throw NullArgument("state");
    currentState = nullptr;  // a restart does not exit the state the machine stopped in again
    SwitchState(startState);
    isActive = true;
}

void StateMachine::Stop() {
    if (!isActive) throw InvalidOperation(QuotedName() + " SM not started yet!");
    currentState->Exit();
    isActive = false;
}

void StateMachine::SwitchState(IState* nextState) {
    if (!nextState) throw NullArgument("nextState");
    IState* previous = nullptr;
    if (currentState) {
        currentState->Exit();
        previous = currentState;  // read after the exit, which may itself have switched
    }
    OnBeforeSwitchingState(previous, nextState);
    currentState = nextState;
    nextState->Enter([this](IState* next) { SwitchState(next); });
}

}  // namespace SimpleFSM
