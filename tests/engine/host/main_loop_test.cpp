/*
 * Runs the main loop and the engine's frames on simulated time, so the waits can be checked to a
 * billionth of a second without real sleeping. The fake driver charges a fixed cost for each
 * presented frame and records the sleep that follows. Its pump hook is where the tests change the
 * load, the frame rate or ask to quit.
 */
#include "engine/host/main_loop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>

#include "engine/host/engine.h"
#include "engine/host/quit_signals.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// A driver on a simulated clock: each frame costs `work` seconds, and sleeping moves the clock on.
struct FakeDriver final : FrameDriver {
    SimulatedClock& clock;
    double work = 0.004;
    std::map<int, double> sleeps;  ///< Seconds slept after each presented frame (from 1).
    // Runs before the frame is presented, so a hook that sees `presented == 3` is acting on the
    // fourth frame.
    std::function<void(Engine&)> onPump;
    int presented = 0;
    explicit FakeDriver(SimulatedClock& c) : clock(c) {}
    void PumpEvents(Engine& engine) override {
        if (onPump) onPump(engine);
    }
    void BeginDraw() override {}
    void Present() override {
        clock.Advance(work);
        ++presented;
    }
    void Sleep(double seconds) override {
        // An entry appears only when the loop sleeps, so a missing key means that the frame had no
        // wait at all.
        sleeps[presented] += seconds;
        clock.Advance(seconds);
    }
};

class StepCounter final : public Component {
public:
    explicit StepCounter(int& n) : steps(n) {}
    void OnPhysicsStep() override { ++steps; }

private:
    int& steps;
};

TEST(MainLoopTest, SleepsOutTheRestOfEachFrameAndLeavesNoDebtAfterALateOne) {
    SimulatedClock clock;
    Engine engine(clock);
    FakeDriver driver(clock);
    driver.onPump = [&](Engine& e) {
        if (driver.presented == 3) driver.work = 0.1;  // one stalled frame
        if (driver.presented == 4) driver.work = 0.004;
        // Quitting in the pump keeps the ninth frame from being presented.
        if (driver.presented == 8) e.Quit();
    };
    RunMainLoop(engine, clock, driver, {.targetFps = 50}, nullptr);
    ASSERT_EQ(driver.presented, 8);
    EXPECT_EQ(engine.GetTime().frameCount, 8);
    // 50 frames a second give 0.02 s each, less 0.004 s of work leaves 0.016 s.
    for (int frame : {1, 2, 3, 5, 6, 7, 8})
        EXPECT_NEAR(driver.sleeps[frame], 0.016, 1e-9) << "frame " << frame;
    // Asks with `contains` because indexing the map would insert the missing entry.
    EXPECT_FALSE(driver.sleeps.contains(4)) << "late: the next frame starts at once";

    // With vsync the display's wait does the last bit.
    FakeDriver vsynced(clock);
    vsynced.onPump = [&](Engine& e) {
        if (vsynced.presented == 2) e.Quit();
    };
    // The first engine has already been told to quit, so this run needs its own.
    Engine second(clock);
    RunMainLoop(second, clock, vsynced, {.targetFps = 50, .vsyncSlack = 0.002}, nullptr);
    // 0.02 s less 0.004 s of work and 0.002 s of slack.
    EXPECT_NEAR(vsynced.sleeps[1], 0.014, 1e-9);

    // While paused the loop slows to the background rate.
    double due = 0.0;
    EXPECT_NEAR(FrameDelay(due, 0.0, 0.1), 0.1, 1e-12);
    // The time due is passed by reference and carries over between calls. Had it stayed behind the
    // clock, the following frames would rush to catch up.
    EXPECT_NEAR(FrameDelay(due, 0.35, 0.1), 0.0, 1e-12) << "far behind: due moves up to now";
    EXPECT_NEAR(due, 0.35, 1e-12);
}

TEST(MainLoopTest, TheEnginesTargetFrameRateReplacesTheLoopsFromTheNextFrameOn) {
    SimulatedClock clock;
    Engine engine(clock);
    FakeDriver driver(clock);
    driver.onPump = [&](Engine& e) {
        if (driver.presented == 2) e.SetTargetFrameRate(25);  // the frame-rate switch turned down
        if (driver.presented == 4) e.SetTargetFrameRate(0);   // back to the loop's own
        if (driver.presented == 6) e.Quit();
    };
    RunMainLoop(engine, clock, driver, {.targetFps = 50}, nullptr);
    ASSERT_EQ(driver.presented, 6);
    EXPECT_NEAR(driver.sleeps[1], 0.016, 1e-9);
    // 25 frames a second give 0.04 s each, less 0.004 s of work. The rate set in the third frame's
    // pump already governs that frame's sleep.
    EXPECT_NEAR(driver.sleeps[3], 0.036, 1e-9);
    EXPECT_NEAR(driver.sleeps[5], 0.016, 1e-9);
}

TEST(MainLoopTest, AStallCatchesUpAtMostTheCapOfPhysicsSteps) {
    SimulatedClock clock;
    // At 50 steps a second, half a second alone would still allow 25 steps, so the five counted
    // below come from the step cap.
    Engine engine(clock, {.maxPhysicsStepsPerFrame = 5, .maxFrameSeconds = 0.5f});
    int steps = 0;
    engine.GetWorld().ActiveScene().CreateObject("o").Add<StepCounter>(steps);
    engine.RunFrame(0.0);
    engine.RunFrame(3.0);  // a three-second stall: 150 steps due
    EXPECT_EQ(steps, 5);
    EXPECT_NEAR(engine.GetTime().unscaledDeltaTime, 0.5f, 1e-6) << "a long frame counts as maxFrameSeconds";
    engine.RunFrame(0.02);
    // One step is due for 0.02 s. Had the dropped steps been kept, another five would run and
    // bring the total to 10.
    EXPECT_LE(steps, 7) << "what the cap dropped is not made up later";
    engine.RunFrame(0.02);
    EXPECT_LE(steps, 8);
}

TEST(MainLoopTest, SigtermEndsTheLoopThroughQuitting) {
    SimulatedClock clock;
    Engine engine(clock);
    FakeDriver driver(clock);
    int quitting = 0;
    engine.Quitting.Connect([&] { ++quitting; });
    // Must exist before the signal is raised, since the default action of SIGTERM would end the
    // test process.
    QuitSignals signals;
    EXPECT_THROW(QuitSignals second, std::logic_error);
    driver.onPump = [&](Engine&) {
        if (driver.presented == 3) std::raise(SIGTERM);
    };
    RunMainLoop(engine, clock, driver, {}, &signals);
    EXPECT_EQ(signals.Which(), SIGTERM);
    EXPECT_EQ(driver.presented, 3) << "the frame in flight ends; no frame after the signal";
    EXPECT_EQ(quitting, 1);

    // Clears the recorded SIGTERM so that the next signal can be told apart from it.
    signals.Reset();
    std::raise(SIGINT);
    EXPECT_EQ(signals.Which(), SIGINT);
}

}  // namespace
}  // namespace engine
