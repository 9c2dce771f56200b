/*
 * Checks how the state machine picks, enters and updates states. States write each call to a
 * shared journal, and transition conditions count how often they are asked, so the tests see both
 * the order of calls and the conditions that were skipped. Each update first looks for a
 * transition, any-state ones before the current state's own, and then updates whichever state is
 * current. A first state has to be set before either kind of update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/kit/state_machine/state_machine.h"

namespace Brindle {
namespace {

using Journal = std::vector<std::string>;

class Logged : public IState {
public:
    Logged(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
    void OnEnter() override { journal.push_back(name + " enter"); }
    void OnExit() override { journal.push_back(name + " exit"); }
    void OnUpdate() override { journal.push_back(name + " update"); }
    void OnFixedUpdate() override { journal.push_back(name + " fixed"); }

private:
    std::string name;
    Journal& journal;
};
// The three states differ only in type. That is needed, because the machine tells states apart by
// class and would treat several plain Logged objects as one.
struct Idle final : Logged {
    using Logged::Logged;
};
struct Running final : Logged {
    using Logged::Logged;
};
struct Jump final : Logged {
    using Logged::Logged;
};

struct KitStateMachine : testing::Test {
    // The states keep a reference to the journal, so it has to be declared before them.
    Journal journal;
    Idle idle{"idle", journal};
    Running run{"run", journal};
    Jump jump{"jump", journal};
    StateMachine machine;
    int asked = 0;
    // Builds a condition with a fixed answer that also raises asked, so a test can prove that a
    // condition was not evaluated.
    std::function<bool()> Counted(bool value) {
        return [this, value] {
            ++asked;
            return value;
        };
    }
};

TEST_F(KitStateMachine, FirstHoldingTransitionWinsAndAnyStateOnesComeFirst) {
    machine.AddTransition(&idle, &run, Counted(true));
    machine.AddTransition(&idle, &jump, Counted(true));
    machine.SetState(&idle);
    journal.clear();
    machine.Update();
    EXPECT_EQ(journal, (Journal{"idle exit", "run enter", "run update"}));  // the new state updates at once
    EXPECT_EQ(asked, 1);                                                    // the second was never asked

    machine.AddAnyTransition(&jump, Counted(true));
    journal.clear();
    machine.Update();
    // The machine was left in run by the first update, so the any-state transition applies from a
    // state that has no transitions of its own.
    EXPECT_EQ(machine.CurrentState(), &jump);
}

TEST_F(KitStateMachine, AnAnyTransitionToTheCurrentStateKeepsItAndSuppressesItsOwn) {
    machine.AddTransition(&idle, &run, Counted(true));
    machine.AddAnyTransition(&idle, [] { return true; });
    machine.SetState(&idle);
    journal.clear();
    machine.Update();
    // The any-state transition holds but leads to the state already current, so there is no exit
    // or enter. It still ends the search, which is why the condition towards run is never asked.
    EXPECT_EQ(journal, (Journal{"idle update"}));
    EXPECT_EQ(asked, 0);
    machine.FixedUpdate();
    EXPECT_EQ(journal.back(), "idle fixed");
}

TEST_F(KitStateMachine, SetStateReentersButAClassIsOnlyEverItsFirstObject) {
    machine.SetState(&idle);
    journal.clear();
    machine.SetState(&idle);
    // Unlike a transition to the current state, an explicit SetState leaves and enters it again.
    EXPECT_EQ(journal, (Journal{"idle exit", "idle enter"}));

    Running otherRun{"other run", journal};
    machine.AddTransition(&idle, &run, [] { return false; });
    machine.AddAnyTransition(&otherRun, [] { return true; });
    machine.Update();
    // run was the first Running object the machine met, through AddTransition, so it stands for
    // the class: both the any-state transition and SetState lead to it when given otherRun.
    EXPECT_EQ(machine.CurrentState(), &run);
    machine.SetState(&otherRun);
    EXPECT_EQ(machine.CurrentState(), &run);
}

TEST_F(KitStateMachine, StepsBeforeTheFirstStateAreRefused) {
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_THROW(machine.Update(), std::logic_error);
    EXPECT_THROW(machine.FixedUpdate(), std::logic_error);
    // A null state is refused as a bad argument, whereas the steps above fail because of the
    // machine's condition.
    EXPECT_THROW(machine.SetState(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Brindle
