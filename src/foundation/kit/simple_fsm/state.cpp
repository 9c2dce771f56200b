#include "foundation/kit/simple_fsm/state.h"

namespace SimpleFSM {

void State::AddTransition(std::shared_ptr<ITransition> transition) {
    _transitions.push_back(std::move(transition));
}

void State::AddTransitions(std::span<const std::shared_ptr<ITransition>> transitions) {
    for (const auto& t : transitions) _transitions.push_back(t);
}

void State::ClearTransitions() {
    _transitions.clear();
}

void State::OnEnter() {
    // By index, re-reading the list: a transition's hook may add to it.
    for (size_t i = 0; i < _transitions.size(); ++i) {
        std::shared_ptr<ITransition> t = _transitions[i];
        if (!t) throw NullReference("an empty transition in the list of a state");
        t->Enter(Context());
    }
    Start();
}

void State::OnExit() {
    for (size_t i = 0; i < _transitions.size(); ++i) {
        std::shared_ptr<ITransition> t = _transitions[i];
        if (!t) throw NullReference("an empty transition in the list of a state");
        t->Exit();
    }
    Stop();
}

void State::SwitchState(IState* nextState) {
    try {
        StateSwitchHandler handler = Context();  // a copy: the switch exits this state and clears it
        if (!handler) throw NullReference("a state that is not entered asked for a switch");
        handler(nextState);
    } catch (...) {
        // A state's request never fails: the machine stays wherever the switch got to.
    }
}

}  // namespace SimpleFSM
