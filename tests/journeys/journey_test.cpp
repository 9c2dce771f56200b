// Every script in tests/journeys/ is run by the playtest tool, as a player would play it, from no saved
// data, and must pass; scripts in its sub-folders need a prepared data folder and have tests of their
// own. A few inline scripts check the tool's own exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/preferences.h"

namespace {

namespace fs = std::filesystem;

fs::path Tool() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "lumiro-playtest";
}

struct JourneyTest : testing::Test {
    fs::path dir = fs::temp_directory_path() / ("lumiro-journey-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs the tool on `script`; returns its exit status and leaves its stdout in `out`.
    int Play(const fs::path& script, const std::string& extra = "") {
        fs::path outFile = dir / "out.txt";
        std::string command = "'" + Tool().string() + "' --data-dir '" + (dir / "data").string() +
                              "' --failure-screenshot '" + (dir / "failure.png").string() + "' " + extra +
                              " '" + script.string() + "' >'" + outFile.string() + "' 2>'" +
                              (dir / "err.txt").string() + "' </dev/null";
        int status = std::system(command.c_str());
        out = Read(outFile);
        err = Read(dir / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path Script(std::string_view text) {
        fs::path p = dir / "inline.play";
        std::ofstream(p) << text;
        return p;
    }
    std::string out, err;
};

TEST_F(JourneyTest, EveryJourneyScriptPasses) {
    ASSERT_TRUE(fs::exists(Tool())) << "build lumiro-playtest first";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys")) {
        if (entry.path().extension() != ".play") continue;
        ++count;
        fs::remove_all(dir / "data");
        EXPECT_EQ(Play(entry.path()), 0) << entry.path().filename() << ":\n" << err;
    }
    EXPECT_GT(count, 0);
}

TEST_F(JourneyTest, TheToolSaysWhichLineFailedAndExitsOneOrTwo) {
    EXPECT_EQ(Play(Script("state\n")), 0) << err;
    EXPECT_NE(out.find(R"("scene":"Boot")"), std::string::npos) << out;

    EXPECT_EQ(Play(Script("wait 0.1\nuntil scene Nowhere 0.5\nwait 1\n")), 1);
    EXPECT_NE(err.find("line 2 `until scene Nowhere 0.5`"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(dir / "failure.png")) << err;

    EXPECT_EQ(Play(Script("until object Nothing 0.2\n")), 1);
    EXPECT_NE(err.find("no visible object Nothing"), std::string::npos) << err;
    EXPECT_EQ(Play(Script("route\n")), 1) << "a route needs a level being played";
    EXPECT_NE(err.find("no level is being played"), std::string::npos) << err;
    EXPECT_EQ(Play(Script("tap \"No such button\"\n")), 1);
    EXPECT_NE(err.find("no visible text \"No such button\""), std::string::npos) << err;

    EXPECT_EQ(Play(Script("wait 1\nfly 3\n")), 2) << "an unknown line stops the run before it starts";
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
    EXPECT_EQ(Play(Script("key Space sideways\n")), 2);
    EXPECT_EQ(Play(Script("type \"unclosed\n")), 2);
    EXPECT_EQ(Play(dir / "missing.play"), 2);
    EXPECT_EQ(Play(Script("wait 0\n"), "--size 10x10"), 2);

    EXPECT_EQ(Play(Script("screenshot " + (dir / "shot.png").string() + "\n"), "--size 320x180"), 0) << err;
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

TEST_F(JourneyTest, TheFirstStartSavesAndGoesToTheGuidedLevelALaterOneToTheMenu) {
    fs::path journeys = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys";
    ASSERT_EQ(Play(journeys / "first_start.play"), 0) << err;
    EXPECT_NE(out.find("\nVersion: "), std::string::npos) << "the boot screen shows the version:\n" << out;
    EXPECT_NE(out.find(R"("scene":"Level")"), std::string::npos) << out;
    EXPECT_TRUE(fs::is_regular_file(dir / "data" / "storage.json"))
        << "the save file is written at the first start";

    {
        engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
        preferences.SetInt("GuideLevelComplete", 1);
        ASSERT_TRUE(preferences.Save());
    }
    ASSERT_EQ(Play(journeys / "returning" / "guide_done.play"), 0) << err;
    EXPECT_NE(out.find(R"("scene":"MainMenu")"), std::string::npos) << out;
}

TEST_F(JourneyTest, AReturningPlayerGoesByTapsFromTheMenuThroughTheSearchIntoTheRace) {
    fs::path journeys = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys";
    {
        fs::create_directories(dir / "data");
        engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
        preferences.SetInt("GuideLevelComplete", 1);
        preferences.SetInt("PlayerFinishedFirstLevel", 1);
        // Past the menu's guide, its rating prompt and the nickname popup, which would otherwise take
        // the first taps.
        preferences.SetInt("MainMenuGuideComplete", 1);
        preferences.SetInt("RatePopupShown", 1);
        preferences.SetInt("PlayerChooseNickname", 1);
        ASSERT_TRUE(preferences.Save());
    }
    ASSERT_EQ(Play(journeys / "returning" / "menu_to_race.play"), 0) << err;
    EXPECT_NE(out.find(R"("scene":"Level")"), std::string::npos) << out;
}

TEST_F(JourneyTest, TheMenuGuideStartsAfterTheFirstRaceAndAgainAfterAQuitHalfWay) {
    fs::path journeys = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys";
    {
        fs::create_directories(dir / "data");
        engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
        preferences.SetInt("GuideLevelComplete", 1);
        preferences.SetInt("PlayerFinishedFirstLevel", 1);
        ASSERT_TRUE(preferences.Save());
    }
    ASSERT_EQ(Play(journeys / "returning" / "menu_guide.play"), 0) << err;
    ASSERT_EQ(Play(journeys / "returning" / "menu_guide.play"), 0) << "the guide is only done at its end\n"
                                                                   << err;
    engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
    EXPECT_FALSE(preferences.HasKey("MainMenuGuideComplete"));
}

}  // namespace
