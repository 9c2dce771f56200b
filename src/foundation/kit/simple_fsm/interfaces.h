#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "foundation/kit/simple_fsm/enterable_object.h"

// A small enter/exit state machine. States and transitions are entered with a switch handler and
// exited later; a state enters its transitions with itself, and a transition fires by handing its
// next state to that handler. The machine only knows its current state. Nothing here steps per
// frame: derived states add that. Main thread only; switches are synchronous and may nest.
namespace SimpleFSM {

class IState;
class ITransition;

/// Asks the machine that made it to switch to `nextState`. One is made for every state entered.
using StateSwitchHandler = std::function<void(IState* nextState)>;

class IState : public IEnterableObject<StateSwitchHandler> {
public:
    virtual void AddTransition(std::shared_ptr<ITransition> transition) = 0;
    virtual void AddTransitions(std::span<const std::shared_ptr<ITransition>> transitions) = 0;
    virtual void ClearTransitions() = 0;
};

class ITransition : public IEnterableObject<StateSwitchHandler> {
public:
    [[nodiscard]] virtual IState* NextState() const = 0;
    virtual void SetNextState(IState* state) = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual IState* CurrentState() const = 0;
    virtual void Start(IState* state) = 0;
    virtual void Stop() = 0;
};

}  // namespace SimpleFSM
