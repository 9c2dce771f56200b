#include <gtest/gtest.h>

#include <vector>

#include "device/desktop/desktop_platform.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"

namespace {

// An address whose handler never takes the focus still gives the game its pause and resume, so a
// feature that waits for the return (a store page, an invitation) does not stay frozen.
TEST(DesktopPlatformLeave, AnAddressThatKeepsTheFocusStillPausesAndResumes) {
    engine::SimulatedClock clock;
    engine::Engine engine(clock);
    device::DesktopPlatform platform({.openAddresses = false, .leaveTimeout = 3.f});
    platform.Attach(engine);
    std::vector<bool> pauses;
    engine.Paused.Connect([&](bool paused) { pauses.push_back(paused); });
    auto run = [&](double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            clock.Advance(0.1);
            engine.RunFrame(0.1);
        }
    };

    ASSERT_TRUE(platform.OpenUrl("https://example.com/store/pebble-garden?from=lumiro"));
    EXPECT_EQ(platform.Opened().size(), 1u);
    run(2.5);
    EXPECT_TRUE(pauses.empty());
    run(1.0);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    // A handler that does take the focus: the pause it caused is the only one.
    pauses.clear();
    ASSERT_TRUE(platform.OpenUrl("https://example.com/invite"));
    run(0.5);
    engine.SetPaused(true);
    run(5.0);
    engine.SetPaused(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(platform.OpenUrl("file:///etc/passwd"));
}

}  // namespace
