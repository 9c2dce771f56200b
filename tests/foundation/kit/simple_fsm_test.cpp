/*
 * Tests the state machine with doubles that write each hook call to a shared journal, so whole
 * sequences can be compared. The machine enters a state, which enters its transitions and then
 * runs its own Start. Once entered, a transition or state can ask for the next state through the
 * handler it was given, and the machine exits the old state before it enters the new one. The
 * tests cover this order, the refusals with their messages, and where a failed switch leaves the
 * machine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/kit/simple_fsm/state.h"
#include "foundation/kit/simple_fsm/state_machine.h"
#include "foundation/kit/simple_fsm/transition.h"

namespace SimpleFSM {
namespace {

using Journal = std::vector<std::string>;

class Door final : public Transition {
public:
    // Without a next state the door is only there to be entered and exited, as aSecond is.
    Door(std::string name, Journal& journal, IState* next = nullptr)
        : Transition(next), name(std::move(name)), journal(journal) {}
    using Transition::ActivateNextState;

protected:
    void OnEnter() override { journal.push_back(name + " enter"); }
    void OnExit() override { journal.push_back(name + " exit"); }

private:
    std::string name;
    Journal& journal;
};

class Room final : public State {
public:
    Room(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
    void Request(IState* next) { SwitchState(next); }
    // Runs inside Start, so a test can look at the machine or throw in the middle of an entry. It
    // is checked before the call, since calling an empty std::function throws.
    std::function<void()> onStart;

protected:
    void Start() override {
        journal.push_back(name + " start");
        if (onStart) onStart();
    }
    void Stop() override { journal.push_back(name + " stop"); }

private:
    std::string name;
    Journal& journal;
};

class Machine final : public StateMachine {
public:
    explicit Machine(Journal& journal) : journal(journal) {}

protected:
    // Called after the old state has been exited and before the next one is entered, as the
    // expected journals show. There is no previous state when the machine starts, even if it ran
    // before.
    void OnBeforeSwitchingState(IState* previous, IState* next) override {
        journal.push_back("switch " + Name(previous) + " > " + Name(next));
    }

private:
    // Gives only the kind of state, so a and b both read "room" and null reads "none". Which room
    // it was can be seen from the lines around it.
    static std::string Name(IState* s) { return s ? (dynamic_cast<Room*>(s) ? "room" : "?") : "none"; }
    Journal& journal;
};

// Returns the message of the E that f throws, or "no error" when it throws nothing. An exception
// of another type is not caught here and fails the test.
template <class E, class F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "no error";
}

struct SimpleFsm : testing::Test {
    // Declared first, because the rooms, doors and the machine keep references to it and have to
    // be destroyed before it.
    Journal journal;
    Room a{"a", journal}, b{"b", journal};
    std::shared_ptr<Door> aToB = std::make_shared<Door>("a>b", journal, &b);
    std::shared_ptr<Door> aSecond = std::make_shared<Door>("a2", journal);
    Machine machine{journal};
};

TEST_F(SimpleFsm, StartAndStopGuardTheirStateWithExactMessages) {
    EXPECT_THROW(machine.Start(nullptr), NullArgument);
    EXPECT_FALSE(machine.IsActive());
    // The quoted name is the class of the machine without its namespace, here the Machine defined
    // above.
    EXPECT_EQ(MessageOf<InvalidOperation>([&] { machine.Stop(); }), "\"Machine\" SM not started yet!");

    machine.Start(&a);
    EXPECT_TRUE(machine.IsActive());
    EXPECT_EQ(MessageOf<InvalidOperation>([&] { machine.Start(&b); }), "\"Machine\" SM already started!");
    EXPECT_EQ(machine.CurrentState(), &a);

    machine.Stop();
    EXPECT_FALSE(machine.IsActive());
    EXPECT_EQ(machine.CurrentState(), &a);  // still names the state it stopped in
    EXPECT_FALSE(a.IsEnter());
    // A stopped machine starts afresh without exiting that state again.
    journal.clear();
    // Stop already exited a, so the journal has no second "a stop". Although CurrentState still
    // gave a, the hook is told that there is no previous state.
    machine.Start(&b);
    EXPECT_EQ(journal, (Journal{"switch none > room", "b start"}));
}

TEST_F(SimpleFsm, TheStartStateStartsWhileTheMachineStillReadsInactive) {
    bool activeDuringStart = true;
    // Asks from inside the entry. The machine turns active only after the entry has returned,
    // which is also why an entry that throws leaves it inactive.
    a.onStart = [&] { activeDuringStart = machine.IsActive(); };
    machine.Start(&a);
    EXPECT_FALSE(activeDuringStart);
    EXPECT_TRUE(machine.IsActive());
}

TEST_F(SimpleFsm, TransitionsGoInListOrderAroundTheStatesOwnHooks) {
    a.AddTransitions(std::vector<std::shared_ptr<ITransition>>{aToB, aSecond});
    machine.Start(&a);
    EXPECT_TRUE(aToB->IsEnter());
    // Fired from aToB, yet the whole state is left: both transitions exit in list order before a
    // stops, just as both were entered before a started. aToB itself is exited while this call is
    // still running.
    aToB->ActivateNextState();
    EXPECT_EQ(journal, (Journal{"switch none > room", "a>b enter", "a2 enter", "a start", "a>b exit",
                                "a2 exit", "a stop", "switch room > room", "b start"}));
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_FALSE(aToB->IsEnter());
    EXPECT_FALSE(a.IsEnter());
}

TEST_F(SimpleFsm, SwitchingToTheCurrentStateExitsAndReentersIt) {
    a.AddTransition(aSecond);
    machine.Start(&a);
    journal.clear();
    // There is no short cut for the same state: its transitions are exited and entered again along
    // with it.
    a.Request(&a);
    EXPECT_EQ(journal, (Journal{"a2 exit", "a stop", "switch room > room", "a2 enter", "a start"}));
    EXPECT_TRUE(a.IsEnter());
}

TEST_F(SimpleFsm, AStatesOwnRequestNeverThrows) {
    a.Request(&b);  // not entered: no handler
    EXPECT_FALSE(b.IsEnter());
    machine.Start(&a);
    a.Request(nullptr);  // the machine refuses; the state swallows it
    EXPECT_EQ(machine.CurrentState(), &a);
    EXPECT_TRUE(a.IsEnter());
    // A failing entry is swallowed too, and leaves the machine where the switch got to.
    b.onStart = [] { throw std::runtime_error("broken start"); };
    // The throw comes from b's Start, when a has been exited and b is already the current state,
    // and nothing goes back to a.
    a.Request(&b);
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST_F(SimpleFsm, EnteringTwiceOrExitingUnenteredFailsWithExactMessages) {
    machine.Start(&a);
    // The handler passed here is valid, so the refusal is due only to a being entered already. The
    // name in brackets is the class of the state.
    EXPECT_EQ(
        MessageOf<StateError>([&] { a.Enter([](IState*) {}); }),
        "This (Room) object is already activated, in order to be used again, it must be exited using the "
        "Exit method.");
    // aToB was not added to a, so starting a did not enter it, and neither Exit nor
    // ActivateNextState may be used on it.
    EXPECT_EQ(MessageOf<StateError>([&] { aToB->Exit(); }),
              "This state is not yet active to be able to exit.");
    // An empty handler would leave b with no way to ask for a switch, so the entry is refused.
    EXPECT_THROW(b.Enter(StateSwitchHandler{}), NullArgument);
    EXPECT_THROW(aToB->ActivateNextState(), NullReference);  // not entered
}

TEST_F(SimpleFsm, ListChangesWhileEnteredTakeEffectAtTheNextEntry) {
    a.AddTransition(aToB);
    machine.Start(&a);
    // The list and the entered flags are separate: a transition added now is not entered, and one
    // that is removed now stays entered.
    a.AddTransition(aSecond);
    EXPECT_FALSE(aSecond->IsEnter());
    a.ClearTransitions();
    EXPECT_TRUE(aToB->IsEnter());  // removed but not exited
    EXPECT_TRUE(a.Transitions().empty());
}

TEST_F(SimpleFsm, AnEmptySlotInTheListFailsTheEntryAndTheMachineStaysInactive) {
    // The list accepts a null pointer without complaint; the failure comes only when the entry
    // reaches that slot.
    a.AddTransition(nullptr);
    EXPECT_THROW(machine.Start(&a), NullReference);
    EXPECT_FALSE(machine.IsActive());
}

}  // namespace
}  // namespace SimpleFSM
