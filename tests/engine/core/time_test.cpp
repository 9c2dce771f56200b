/*
 * Advances a simulated clock by hand and compares its readings, often for exact equality. The
 * elapsed time must not depend on how much time has already built up.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SimulatedClock, AStopwatchReadsTheSameHoweverLongTheClockHasRun) {
    SimulatedClock clock;
    constexpr double frame = 1.0 / 30.0;
    auto thirtyFrames = [&] {
        const double start = clock.Seconds();
        for (int i = 0; i < 30; ++i) clock.Advance(frame);
        return clock.Seconds() - start;
    };
    const double first = thirtyFrames();
    EXPECT_NEAR(first, 1.0, 1e-6);
    for (int i = 0; i < 100000; ++i) clock.Advance(frame);  // an hour of play
    for (int race = 0; race < 20; ++race) {
        // Exact on purpose: a plain sum of doubles would round differently as it grows. The 0.7
        // second step gives each round a new starting point.
        EXPECT_EQ(thirtyFrames(), first) << "after " << clock.Seconds() << " s";
        clock.Advance(0.7);
    }
}

TEST(SimulatedClock, ReadsWholeAdvancesExactlyAndMovesItsWallClockAlong) {
    SimulatedClock clock;
    const auto start = clock.UtcNow();
    clock.Advance(0.5);
    clock.Advance(90.0);
    EXPECT_EQ(clock.Seconds(), 90.5);
    EXPECT_EQ(clock.UtcNow() - start, std::chrono::milliseconds(90500));
    clock.Advance(-3.0);  // a monotonic clock never goes back
    EXPECT_EQ(clock.Seconds(), 90.5);
    clock.Advance(0.1);
    // 0.1 has no exact binary form, so this reading gets a tolerance.
    EXPECT_NEAR(clock.Seconds(), 90.6, 1e-7);
}

}  // namespace
}  // namespace engine
