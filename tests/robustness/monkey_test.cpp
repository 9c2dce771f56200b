// Random play from a new and from a rich save: no crash, no logged error or exception, no leak (under
// the sanitizers), no balance below zero, and after every stretch of it the way back to the main menu
// is open. Each test run plays a short fixed share; LUMIRO_MONKEY_SECONDS=N plays N simulated seconds
// from each save and LUMIRO_MONKEY_SEED=N picks another player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "playtest_runner.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

/// Simulated seconds of random play between two checks that the main menu can be reached.
constexpr double stretchSeconds = 300.0;

/// `seconds` of random play in stretches, each followed by the way home. A new player first plays the
/// guided level, which has no way out but its finish, by its route.
std::string MonkeyScript(double seconds, bool newPlayer) {
    std::string script =
        newPlayer ? "until scene Level 30\nuntil object Cat 5\nroute 1\nhome 120\n" : "wait 2\n";
    for (double left = seconds; left > 0; left -= stretchSeconds)
        script += fmt::format("monkey {}\nhome 120\n", std::min(left, stretchSeconds));
    return script + "state\n";
}

struct MonkeyTest : testing::Test {
    // One folder a test, so a failure's save and screen outlive the next test's start.
    fs::path work = fs::temp_directory_path() /
                    fmt::format("lumiro-monkey-{}-{}", ::getpid(),
                                testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = work / "data";
    double seconds = 40.0;
    unsigned long seed = 7;

    void SetUp() override {
        fs::remove_all(work);
        fs::create_directories(work);
        if (const char* s = std::getenv("LUMIRO_MONKEY_SECONDS")) seconds = std::atof(s);
        if (const char* s = std::getenv("LUMIRO_MONKEY_SEED")) seed = std::strtoul(s, nullptr, 10);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(work);
    }

    void PlayAndCheck(bool newPlayer) {
        PlaytestRun run = RunPlaytest(data, MonkeyScript(seconds, newPlayer), fmt::format("--seed {}", seed));
        EXPECT_EQ(run.status, 0) << "seed " << seed << ", kept in " << work << "\n" << run.err;
        EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
        for (const auto& [currency, balance] : SavedBalances(data))
            EXPECT_GE(balance, 0) << currency << " after the monkey with seed " << seed;
        auto states = JsonLines(run.out, "scene");
        ASSERT_FALSE(states.empty()) << run.err;
        EXPECT_EQ(states.back()["scene"], "MainMenu");
    }
};

TEST_F(MonkeyTest, RandomPlayFromANewSaveBreaksNothingAndEveryScreenLeadsHome) {
    PlayAndCheck(true);
}

TEST_F(MonkeyTest, RandomPlayFromARichSaveBreaksNothingAndEveryScreenLeadsHome) {
    PrepareReturningPlayer(data, false);
    fs::copy_file(fs::path(LUMIRO_SOURCE_DIR) / "tests/robustness/rich_save.json", data / "storage.json");
    PlayAndCheck(false);
}

}  // namespace
}  // namespace robustness
