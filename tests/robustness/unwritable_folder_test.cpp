// A data folder that turns read-only or fills up while the game is played: the game says so, plays
// on through a race and its rewards, and the save on the disk stays as it was. The folder is made
// read-only (a bind mount) or full (a small memory file system) inside a private user and mount
// namespace of the test's own, so that this works without privileges and even as root, whom file
// permissions do not stop; where such namespaces are not allowed the tests are skipped.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/file_io.h"
#include "playtest_runner.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

int Shell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool PrivateMountsAllowed() {
    return Shell("unshare -Urm true >/dev/null 2>&1") == 0;
}

/// From the menu through a race to its rewards, which the game tries to save, and back: the notice
/// must show on the way and the game must go on.
std::string RaceScript(const std::string& notice) {
    return fmt::format(R"(until scene MainMenu 20
until object PlayButton 5
wait 1
tap @PlayButton
until object LevelCard0 5
wait 0.6
tap @LevelCard0
until scene Level 20
until object Cat 5
route 1
until object NextButton 15
wait 1
tap @NextButton
until object NoThanksButton 15
wait 0.6
tap @NoThanksButton
until text "{}" 20
until object NextMatchButton 8
wait 1.5
tap @NextMatchButton
until scene MainMenu 15
state
)",
                       notice);
}

struct UnwritableFolderTest : testing::Test {
    fs::path work = fs::temp_directory_path() / fmt::format("lumiro-unwritable-{}", ::getpid());
    fs::path data = work / "data";
    std::string savedBefore;

    void SetUp() override {
        if (!PrivateMountsAllowed())
            GTEST_SKIP() << "no private user and mount namespaces here (unshare -Urm)";
        fs::remove_all(work);
        // A returning player's folder as the game leaves it: a first run writes what it keeps.
        PrepareReturningPlayer(data, true);
        PlaytestRun first = RunPlaytest(data, "until scene MainMenu 20\nwait 1\n");
        ASSERT_EQ(first.status, 0) << first.err;
        auto saved = engine::ReadFile(data / "storage.json");
        ASSERT_TRUE(saved) << saved.Error();
        savedBefore = *saved;
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(work);
    }

    /// Runs the race with `prepare` (shell lines that make FOLDER unwritable) done first in a private
    /// namespace; the folder the game plays in is FOLDER. `keep` copies the save out after the run.
    PlaytestRun RaceIn(const std::string& prepare, const fs::path& folder, const std::string& notice,
                       const std::string& keep = "") {
        fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "lumiro-playtest";
        std::ofstream(work / "race.play") << RaceScript(notice);
        std::ofstream(work / "inside.sh") << fmt::format(
            "set -e\n{}\nset +e\n'{}' --allow-errors --data-dir '{}' --failure-screenshot '{}' '{}' >'{}' "
            "2>'{}' </dev/null\nstatus=$?\n{}\nexit $status\n",
            prepare, tool.string(), folder.string(), (work / "failure.png").string(),
            (work / "race.play").string(), (work / "out.txt").string(), (work / "err.txt").string(), keep);
        PlaytestRun run;
        run.status = Shell(fmt::format("unshare -Urm sh '{}'", (work / "inside.sh").string()));
        run.out = engine::ReadFile(work / "out.txt").ValueOr("");
        run.err = engine::ReadFile(work / "err.txt").ValueOr("");
        return run;
    }

    void ExpectTheGamePlayedOn(const PlaytestRun& run) {
        EXPECT_EQ(run.status, 0) << run.err;
        auto states = JsonLines(run.out, "scene");
        ASSERT_FALSE(states.empty()) << run.err;
        EXPECT_EQ(states.back()["scene"], "MainMenu");
    }
};

TEST_F(UnwritableFolderTest, AReadOnlyFolderIsToldAndTheRaceGoesOnWithTheOldSaveWhole) {
    std::string prepare =
        fmt::format("mount --bind '{0}' '{0}'\nmount -o remount,bind,ro '{0}'", data.string());
    PlaytestRun run = RaceIn(prepare, data, "Your progress can't be saved: its folder is read-only.");
    ExpectTheGamePlayedOn(run);
    EXPECT_EQ(engine::ReadFile(data / "storage.json").ValueOr(""), savedBefore);
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(UnwritableFolderTest, AFullDiskIsToldAndTheRaceGoesOnWithTheOldSaveWhole) {
    fs::path full = work / "full";
    fs::create_directories(full);
    fs::create_directories(work / "kept");
    // The game's folder copied onto a small memory disk, and the rest of that disk filled.
    std::string prepare = fmt::format(
        "size=$(( $(du -sk '{1}' | cut -f1) + 1024 ))k\n"
        "mount -t tmpfs -o size=$size tmpfs '{0}'\ncp -a '{1}/.' '{0}/'\n"
        "cat /dev/zero >'{0}/filler' 2>/dev/null || true",
        full.string(), data.string());
    std::string keep = fmt::format("cp '{}/storage.json' '{}/'; ls -a '{}' >'{}/listing.txt'", full.string(),
                                   (work / "kept").string(), full.string(), (work / "kept").string());
    PlaytestRun run = RaceIn(
        prepare, full, "Your progress can't be saved: the disk is full. Free some space to keep it.", keep);
    ExpectTheGamePlayedOn(run);
    EXPECT_EQ(engine::ReadFile(work / "kept" / "storage.json").ValueOr(""), savedBefore);
    std::string listing = engine::ReadFile(work / "kept" / "listing.txt").ValueOr("");
    EXPECT_EQ(listing.find(".tmp"), std::string::npos) << listing;
}

}  // namespace
}  // namespace robustness
