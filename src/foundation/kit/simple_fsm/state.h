#pragma once

#include <memory>
#include <span>
#include <vector>

#include "foundation/kit/simple_fsm/interfaces.h"

namespace SimpleFSM {

/// A state with its transitions. Entering enters every transition in list order, then runs Start();
/// exiting exits them in list order, then runs Stop(). The state shares ownership of its transitions.
class State : public EnterableObject<StateSwitchHandler, IState> {
public:
    /// A live view of the list.
    [[nodiscard]] const std::vector<std::shared_ptr<ITransition>>& Transitions() const {
        return _transitions;
    }

    /// Appends, without a check for repeats or empty pointers (an empty one fails the next entry).
    void AddTransition(std::shared_ptr<ITransition> transition) override;
    void AddTransitions(std::span<const std::shared_ptr<ITransition>> transitions) override;
    /// Empties the list without exiting the transitions removed.
    void ClearTransitions() override;

protected:
    void OnEnter() override;
    void OnExit() override;
    virtual void Stop() = 0;
    virtual void Start() = 0;

    /// Asks the machine for a switch (typically from a derived state's own step). Never throws: every
    /// failure of the switch is swallowed, including the one of a state that is not entered.
    void SwitchState(IState* nextState);

private:
    std::vector<std::shared_ptr<ITransition>> _transitions;
};

}  // namespace SimpleFSM
