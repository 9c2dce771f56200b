/*
 * Polls guarded transitions and switches between states kept in nodes, one per run-time class.
 * Every state passed in is resolved through GetOrAddNode, which also makes missing nodes. Update
 * chooses a transition, switches, then updates the current state, so a newly entered state gets
 * OnUpdate in the same call.
 */
#include "foundation/kit/state_machine/state_machine.h"

#include <stdexcept>

namespace Brindle {

void StateMachine::StateNode::AddTransition(IState* to, std::shared_ptr<IPredicate> condition) {
    transitions.push_back(std::make_unique<Transition>(to, std::move(condition)));
}

StateMachine::StateNode& StateMachine::GetOrAddNode(IState* state) {
    if (!state) throw std::invalid_argument("a state machine was given an empty state");
    auto& node = nodes[std::type_index(typeid(*state))];
    if (!node) node = std::make_unique<StateNode>(state);
    return *node;
}

StateMachine::StateNode& StateMachine::Current() {
    if (!current) throw std::logic_error("the state machine has no state yet: call SetState first");
    return *current;
}

void StateMachine::SetState(IState* state) {
    StateNode& next = GetOrAddNode(state);
    if (current) current->State()->OnExit();
    current = &next;
    current->State()->OnEnter();
}

void StateMachine::AddTransition(IState* from, IState* to, std::shared_ptr<IPredicate> condition) {
    StateNode& fromNode = GetOrAddNode(from);
    StateNode& toNode = GetOrAddNode(to);
    // Uses the node's state, not `to`: the target is then the object first registered for its
    // class, and ChangeState can compare pointers.
    fromNode.AddTransition(toNode.State(), std::move(condition));
}

void StateMachine::AddAnyTransition(IState* to, std::shared_ptr<IPredicate> condition) {
    StateNode& toNode = GetOrAddNode(to);
    anyTransitions.push_back(std::make_unique<Transition>(toNode.State(), std::move(condition)));
}

ITransition* StateMachine::GetTransition() {
    for (auto& t : anyTransitions)
        if (t->Condition().Evaluate()) return t.get();
    for (auto& t : Current().Transitions())
        if (t->Condition().Evaluate()) return t.get();
    return nullptr;
}

void StateMachine::ChangeState(IState* state) {
    // An any-state condition that stays true leads here on every Update; without this return its
    // target would exit and re-enter each time.
    if (state == Current().State()) return;
    StateNode& next = GetOrAddNode(state);
    current->State()->OnExit();
    next.State()->OnEnter();
    current = &next;
}

void StateMachine::Update() {
    // Called only for its check: with no state set it throws before a condition is asked.
    Current();
    if (ITransition* t = GetTransition()) ChangeState(t->To());
    current->State()->OnUpdate();
}

void StateMachine::FixedUpdate() {
    Current().State()->OnFixedUpdate();
}

}  // namespace Brindle
