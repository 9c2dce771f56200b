/*
 * Lets storage tests check files on disk and log output together. A listener copies the engine's
 * messages as plain text, and coroutines advance by stepping frames, not by waiting. SetUp has to
 * run before the paths mean anything, and TearDown removes the whole tree.
 */
#pragma once

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/tasks/task.h"

namespace Brindle::fixtures {

/// A fresh data folder and a simulated engine for one test; the log's warnings and errors are kept.
class StorageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumiro-save-XXXXXX").string();
        // mkdtemp creates the folder and writes its final name over the X's in place, so root may
        // be taken from pattern only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Only the path is set here. The folder appears when Put or a save first needs it.
        data = root / "data";
        engine.GetLog().SetEchoLevel(engine::LogKind::Exception);
        engine.GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            std::string plain = engine::Log::StripTags(message);
            lines.push_back(plain);
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception) errors.push_back(plain);
        });
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // A missing file reads as an empty string, so a test that cares about the difference must
    // check for existence too.
    static std::string Contents(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void Put(const std::filesystem::path& p, const std::string& bytes) {
        std::filesystem::create_directories(p.parent_path());
        // Replaces earlier contents. The temporary stream closes at the end of the statement, so
        // the next line can already read the bytes.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    [[nodiscard]] bool Logged(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    /// Starts `task` and runs frames until it is done (at most a second of simulated time).
    void Run(engine::Task<> task) {
        bool done = false;
        // Takes the task by value so that the coroutine keeps it alive. The flag is set only if
        // the task ends without throwing.
        auto wrapper = [](engine::Task<> t, bool& flag) -> engine::Task<> {
            co_await t;
            flag = true;
        };
        engine.GetScheduler().Start(wrapper(std::move(task), done));
        for (int frame = 0; frame < 60 && !done; ++frame) engine.RunFrame(1.0 / 60.0);
        ASSERT_TRUE(done) << "the routine did not finish";
    }

    std::filesystem::path root, data;
    // Declared before the engine, which is constructed from it.
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    std::vector<std::string> lines, errors;
};

}  // namespace Brindle::fixtures
