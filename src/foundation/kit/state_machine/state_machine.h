#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/kit/state_machine/predicate.h"

namespace Brindle {

/// A state of a StateMachine: an object of the user's class. The machine calls the hooks; it does not
/// own the state, which must outlive the machine.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
};

class ITransition {
public:
    virtual ~ITransition() = default;
    [[nodiscard]] virtual IState* To() const = 0;
    [[nodiscard]] virtual IPredicate& Condition() const = 0;
};

class Transition final : public ITransition {
public:
    Transition(IState* to, std::shared_ptr<IPredicate> condition) : to(to), condition(std::move(condition)) {}
    [[nodiscard]] IState* To() const override { return to; }
    [[nodiscard]] IPredicate& Condition() const override { return *condition; }

private:
    IState* to;
    std::shared_ptr<IPredicate> condition;
};

/// A state machine for components that poll conditions: states are registered by their run-time
/// class (the first object registered for a class is the one entered for it ever after), each has
/// transitions guarded by predicates, and any-state transitions are tried before the current state's
/// own, in registration order. The owner calls Update once a frame and FixedUpdate once a physics
/// step, both only after the first SetState. Errors of hooks and predicates reach the caller.
class StateMachine {
public:
    class StateNode {
    public:
        explicit StateNode(IState* state) : state(state) {}
        [[nodiscard]] IState* State() const { return state; }
        [[nodiscard]] const std::vector<std::unique_ptr<ITransition>>& Transitions() const {
            return transitions;
        }
        void AddTransition(IState* to, std::shared_ptr<IPredicate> condition);

    private:
        IState* state;
        std::vector<std::unique_ptr<ITransition>> transitions;
    };

    /// Forces a state: exits the current one (even when it is the same) and enters the state
    /// registered for the class of `state`.
    void SetState(IState* state);
    void AddTransition(IState* from, IState* to, std::shared_ptr<IPredicate> condition);
    void AddTransition(IState* from, IState* to, std::function<bool()> condition) {
        AddTransition(from, to, std::make_shared<FuncPredicate>(std::move(condition)));
    }
    void AddAnyTransition(IState* to, std::shared_ptr<IPredicate> condition);
    void AddAnyTransition(IState* to, std::function<bool()> condition) {
        AddAnyTransition(to, std::make_shared<FuncPredicate>(std::move(condition)));
    }

    /// Takes the first transition whose condition holds (any-state ones first), then runs OnUpdate of
    /// the current state. Conditions after the first that holds are not asked.
    void Update();
    /// OnFixedUpdate of the current state; no transitions are tried.
    void FixedUpdate();

    /// Empty until the first SetState.
    [[nodiscard]] IState* CurrentState() const { return current ? current->State() : nullptr; }

private:
    StateNode& GetOrAddNode(IState* state);
    [[nodiscard]] ITransition* GetTransition();
    void ChangeState(IState* state);
    StateNode& Current();

    StateNode* current = nullptr;
    std::unordered_map<std::type_index, std::unique_ptr<StateNode>> nodes;
    std::vector<std::unique_ptr<ITransition>> anyTransitions;
};

}  // namespace Brindle
