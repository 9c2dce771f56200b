#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/host/engine.h"
#include "engine/tasks/task.h"
#include "support/temp_folder.h"

namespace Brindle::testing_support {

/// An engine on a simulated clock, with frames of 1/60 s.
struct EngineFixture : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::World& world = engine.GetWorld();

    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        engine.RunFrame(seconds);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Starts `task` and runs frames until it is done (at most `maxFrames`); true when it finished.
    bool RunToEnd(engine::Task<> task, int maxFrames = 10) {
        bool done = false;
        auto wrapper = [](engine::Task<> t, bool& flag) -> engine::Task<> {
            co_await t;
            flag = true;
        };
        engine.GetScheduler().Start(wrapper(std::move(task), done));
        for (int i = 0; i < maxFrames && !done; ++i) Frame();
        return done;
    }
};

/// `*p`, or a test failure (by exception) for nullptr.
template <class T>
T& Deref(T* p) {
    if (!p) throw std::logic_error("expected a value, found nullptr");
    return *p;
}

using lumiro_test::TempFolder;

}  // namespace Brindle::testing_support
