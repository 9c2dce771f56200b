#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "kit_fixture.h"

namespace Brindle::testing_support {

/// An engine on a simulated clock whose data folder (preferences) is a fresh temporary folder, with
/// the log's messages collected (tags stripped) and the scenes Boot, EmptyScene, MainMenu and Level.
struct BootFixture : ::testing::Test {
    TempFolder folder;
    std::vector<std::string> logLines;
    std::vector<std::string> warnings;
    engine::SimulatedClock clock;
    std::unique_ptr<engine::Engine> engine = MakeEngine();
    engine::World& world = engine->GetWorld();

    BootFixture() {
        engine->GetLog().SetEchoLevel(engine::LogKind::Exception);
        engine->GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            std::string line = engine::Log::StripTags(message);
            if (kind != engine::LogKind::Info) warnings.push_back(line);
            logLines.push_back(std::move(line));
        });
        for (const char* name : {"Boot", "EmptyScene", "MainMenu", "Level"})
            world.RegisterScene(name, [](engine::Scene& scene) { scene.CreateObject("content"); });
    }

    std::unique_ptr<engine::Engine> MakeEngine() {
        engine::EngineSettings settings;
        settings.folders.dataDir = folder.path;
        return std::make_unique<engine::Engine>(clock, settings);
    }

    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        engine->RunFrame(seconds);
    }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    /// Starts `task` fire-and-forget; `done` turns true when it has finished without failing.
    void Start(engine::Task<> task, bool& done) {
        auto wrapper = [](engine::Task<> t, bool& flag) -> engine::Task<> {
            co_await t;
            flag = true;
        };
        engine->GetScheduler().Start(wrapper(std::move(task), done), "test task");
    }
    [[nodiscard]] std::string ActiveScene() const { return world.ActiveScene().Name(); }
    /// Whether the log holds `line` exactly.
    [[nodiscard]] bool Logged(std::string_view line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }
};

}  // namespace Brindle::testing_support
