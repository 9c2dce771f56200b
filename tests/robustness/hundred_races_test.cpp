// A hundred races in one run of the game, from the menu through the race by its stored route, the
// podium and the reward screens back to the menu: every race ends as the first did, and the scene's
// objects, the live tweens and routines and the memory are no higher after the last race than after
// the early.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "playtest_runner.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

/// One race of lab-1 from the menu, by its route, and back through the podium, the rewards and any ad,
/// then the counts. After the first race the carousel centres the next level: a first tap on lab-1's
/// card brings it to the centre, a second starts it.
std::string RaceScript(bool first) {
    std::string script = "home 30\ntap @PlayButton\nuntil object LevelCard0 5\nwait 1.5\ntap @LevelCard0\n";
    if (!first) script += "wait 1.5\ntap @LevelCard0\n";
    return script +
           "until text \"PLAYERS FOUND!\" 12\nuntil scene Level 20\nuntil object Cat 5\nroute 1\nstate\n"
           "home 90\nwait 2\ncounts\n";
}

TEST(HundredRacesTest, TheLastRaceLeavesNoMoreObjectsTweensRoutinesOrMemoryThanTheTenth) {
    // Each test run plays a short share (the second race must start from a menu that was left once);
    // LUMIRO_RACES=100 plays the hundred and compares the last with the tenth.
    int races = 3;
    if (const char* s = std::getenv("LUMIRO_RACES")) races = std::max(3, std::atoi(s));
    const size_t baseline = races > 10 ? 10 : 2;
    fs::path work = fs::temp_directory_path() / fmt::format("lumiro-races-{}", ::getpid());
    fs::remove_all(work);
    PrepareReturningPlayer(work / "data", true);
    std::string script = "until scene MainMenu 15\n";
    for (int i = 0; i < races; ++i) script += RaceScript(i == 0);

    PlaytestRun run = RunPlaytest(work / "data", script, "--fps 30");
    ASSERT_EQ(run.status, 0) << run.err;
    auto counts = JsonLines(run.out, "objects");
    ASSERT_EQ(counts.size(), static_cast<size_t>(races)) << run.out;
    // The same route on the same level ends the same way every time. (Where a race starts against the
    // physics steps depends on how many frames came before it, which may move its end by a frame.)
    auto ends = JsonLines(run.out, "scene");
    ASSERT_EQ(ends.size(), static_cast<size_t>(races)) << run.out;
    for (size_t i = 1; i < ends.size(); ++i)
        for (const char* what : {"finished", "deaths", "place"})
            EXPECT_EQ(ends[i][what], ends[0][what]) << what << " of race " << i + 1 << ": " << ends[i].dump()
                                                    << "\nof race 1: " << ends[0].dump();
    const auto& early = counts[baseline - 1];
    const auto& last = counts.back();
    for (const char* what : {"objects", "components", "tweens", "routines"})
        EXPECT_LE(last[what].get<long>(), early[what].get<long>())
            << what << " after race " << baseline << ": " << early.dump() << "\nafter race " << races << ": "
            << last.dump();
#if !defined(__SANITIZE_ADDRESS__)
    // The allocator keeps some pages; under the sanitizers freed memory is held back on purpose.
    EXPECT_LE(last["rssKiB"].get<long>(), early["rssKiB"].get<long>() + 8 * 1024)
        << "after race " << baseline << ": " << early.dump() << "\nafter race " << races << ": "
        << last.dump();
#endif
    std::printf("after race %zu: %s\nafter race %d: %s\n", baseline, early.dump().c_str(), races,
                last.dump().c_str());
    fs::remove_all(work);
}

}  // namespace
}  // namespace robustness
