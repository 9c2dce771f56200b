// Nothing a component started may call back once the component is gone: routines, tweens, delayed
// calls and subscriptions all end with their owner, whether it was destroyed or its scene unloaded.
#include <gtest/gtest.h>

#include "engine/host/engine.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweener.h"

namespace engine {
namespace {

struct Calls {
    int routine = 0, tween = 0, delayed = 0, signal = 0;
};

// Starts one of each kind of callback when created, every one tied to this component as owner. The
// counters and the signal live outside it, so a late call could still be counted after it is gone.
class Busy final : public Component {
public:
    Busy(Calls& c, Signal<>& s) : calls(c), signal(s) {}
    void OnCreate() override {
        StartRoutine(Loop());
        auto tween = GetEngine().GetTweens().To([this] { return value; },
                                                [this](float v) {
                                                    value = v;
                                                    ++calls.tween;
                                                },
                                                1.f, 10.f);
        // The tween is given its owner only after creation. It lasts 10 seconds, far longer than
        // the test runs, so it cannot stop merely by finishing.
        tween.SetOwner(*this);
        GetEngine().GetTweens().DelayedCall(
            0.5f, [this] { ++calls.delayed; }, *this);
        signal.Connect(*this, [this] { ++calls.signal; });
    }

private:
    Task<> Loop() {
        // The loop has no exit of its own; only the end of its owner can stop it.
        for (;;) {
            co_await NextFrame();
            ++calls.routine;
        }
    }
    Calls& calls;
    Signal<>& signal;
    float value = 0.f;
};

enum class Ending { Destroyed, SceneUnloaded };

class LifetimeTest : public testing::TestWithParam<Ending> {};

// The counters, signal and clock are declared before the engine and so are destroyed after it,
// which keeps the component's references valid during shutdown.
TEST_P(LifetimeTest, NothingCallsBackAfterItsOwnerIsGone) {
    Calls calls;
    Signal<> signal;
    SimulatedClock clock;
    Engine engine(clock);
    World& world = engine.GetWorld();
    world.RegisterScene("A", [&](Scene& s) { s.CreateObject("busy").Add<Busy>(calls, signal); });
    world.RegisterScene("B", [](Scene&) {});
    world.LoadScene("A");
    engine.RunFor(0.1);
    signal.Raise();
    EXPECT_GT(calls.routine, 0);
    EXPECT_GT(calls.tween, 0);
    EXPECT_EQ(calls.signal, 1);

    if (GetParam() == Ending::Destroyed)
        world.FindObject("busy")->Destroy();
    else
        world.LoadScene("B");
    // Neither ending is complete at once, so one more short run lets it take effect. Counting
    // starts afterwards, because callbacks may still run in that last frame.
    engine.RunFor(0.02);
    Calls before = calls;
    // Two seconds pass the delayed call's due time of 0.5, which the first 0.1 had not reached. A
    // count of 0 therefore shows it was cancelled.
    engine.RunFor(2.0);
    signal.Raise();
    EXPECT_EQ(calls.routine, before.routine);
    EXPECT_EQ(calls.tween, before.tween);
    EXPECT_EQ(calls.delayed, 0);
    EXPECT_EQ(calls.signal, 1);
    EXPECT_EQ(engine.GetScheduler().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Endings, LifetimeTest, testing::Values(Ending::Destroyed, Ending::SceneUnloaded));

TEST(World, RunOnLoadHooksRunAroundTheFirstSceneOnly) {
    SimulatedClock clock;
    Engine engine(clock);
    World& world = engine.GetWorld();
    std::vector<std::string> order;
    world.RegisterScene("Boot", [&](Scene&) { order.push_back("build Boot"); });
    world.AddLoadHook(World::LoadHookTime::AfterFirstScene, [&] { order.push_back("after"); });
    world.AddLoadHook(World::LoadHookTime::BeforeFirstScene, [&] { order.push_back("before"); });
    world.LoadScene("Boot");
    engine.RunFor(0.02);
    world.LoadScene("Boot");
    engine.RunFor(0.02);
    // The first scene is long loaded, so this hook has to run during the call itself: no frame
    // follows before the order is compared.
    world.AddLoadHook(World::LoadHookTime::AfterFirstScene, [&] { order.push_back("late"); });
    EXPECT_EQ(order, (std::vector<std::string>{"before", "build Boot", "after", "build Boot", "late"}));
}

}  // namespace
}  // namespace engine
