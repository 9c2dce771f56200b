/*
 * Ticks the timers by hand with fixed steps and checks their progress or time, and which calls
 * raise the start and stop events.
 */
#include <gtest/gtest.h>

#include "foundation/kit/timers/timer.h"

namespace Brindle {
namespace {

struct Counts {
    int starts = 0, stops = 0;
    // The handlers keep a pointer to this object, so it must not move while the timer can still
    // raise events.
    void Watch(Timer& t) {
        t.OnTimerStart.Connect([this] { ++starts; });
        t.OnTimerStop.Connect([this] { ++stops; });
    }
};

TEST(KitTimer, CountdownRunsOutPastZeroAndStopsOnce) {
    CountdownTimer timer(1.f);
    Counts counts;
    counts.Watch(timer);
    timer.Start();
    timer.Tick(0.4f);
    timer.Start();  // rewinds, raises nothing
    EXPECT_FLOAT_EQ(timer.Progres(), 1.f);
    EXPECT_EQ(counts.starts, 1);
    // After the rewind, three steps make 1.2 s against a length of 1 s. Progress is not clamped at
    // zero, so it ends at -0.2.
    for (int i = 0; i < 3; ++i) timer.Tick(0.4f);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_NEAR(timer.Progres(), -0.2f, 1e-5f);
    EXPECT_EQ(counts.stops, 1);
    timer.Tick(0.4f);  // stopped: nothing moves
    EXPECT_NEAR(timer.Progres(), -0.2f, 1e-5f);
}

TEST(KitTimer, ResetToANewTimeKeepsRunningAgainstIt) {
    CountdownTimer timer(1.f);
    timer.Start();
    timer.Reset(4.f);
    timer.Tick(1.f);
    EXPECT_TRUE(timer.IsRunning());
    // One of the new four seconds has gone, which leaves 3/4.
    EXPECT_FLOAT_EQ(timer.Progres(), 0.75f);
}

TEST(KitTimer, PauseAndResumeRaiseNothing) {
    StopwatchTimer watch;
    Counts counts;
    counts.Watch(watch);
    watch.Start();
    watch.Tick(0.5f);
    watch.Pause();
    watch.Tick(1.f);
    watch.Stop();  // already not running: no event
    watch.Resume();
    watch.Tick(0.25f);
    // 0.5 + 0.25: the second ticked during the pause does not count.
    EXPECT_FLOAT_EQ(watch.GetTime(), 0.75f);
    EXPECT_EQ(counts.starts, 1);
    EXPECT_EQ(counts.stops, 0);
    watch.Reset();
    EXPECT_FLOAT_EQ(watch.GetTime(), 0.f);
}

}  // namespace
}  // namespace Brindle
