// Every script in tests/journeys/ is run by the playtest tool, as a player would play it, from no saved
// data, and must pass; scripts in its sub-folders need a prepared data folder and have tests of their
// own. A few inline scripts check the tool's own exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/storage/file_io.h"
#include "engine/storage/preferences.h"

namespace {

namespace fs = std::filesystem;

// The tool is looked for beside the running test binary, found through /proc/self/exe, so the
// tests work from whatever directory they are started in. This needs Linux's /proc.
fs::path Tool() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "lumiro-playtest";
}

// GoogleTest makes a new fixture object for each test, and TearDown removes the folder, so no test
// sees another's saves. The process id in the name keeps test binaries running at the same time
// apart. Within one test the folder stays, and later runs of the tool build on what earlier ones
// saved unless the test clears `data`.
struct JourneyTest : testing::Test {
    fs::path dir = fs::temp_directory_path() / ("lumiro-journey-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs the tool on `script`; returns its exit status and leaves its stdout in `out`.
    int Play(const fs::path& script, const std::string& extra = "") {
        fs::path outFile = dir / "out.txt";
        // The paths are in single quotes, so spaces in them survive the shell. `extra` is left
        // bare on purpose: "--size 320x180" has to arrive as two arguments. With stdin from
        // /dev/null the tool can't wait on a terminal.
        std::string command = "'" + Tool().string() + "' --data-dir '" + (dir / "data").string() +
                              "' --failure-screenshot '" + (dir / "failure.png").string() + "' " + extra +
                              " '" + script.string() + "' >'" + outFile.string() + "' 2>'" +
                              (dir / "err.txt").string() + "' </dev/null";
        int status = std::system(command.c_str());
        out = Read(outFile);
        err = Read(dir / "err.txt");
        // std::system returns a wait status, not an exit code, so it is unpacked before tests
        // compare it with 0, 1 or 2. Death by a signal becomes 128 plus its number, as shells
        // report it: a segmentation fault (11) gives 139 and can't pass for an expected failure.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // A file that is missing or empty reads as "", so a run that wrote nothing shows up as a
    // failed search in the text, not as an exception here.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path Script(std::string_view text) {
        fs::path p = dir / "inline.play";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before Play starts the tool. Each call overwrites the same file, so only one inline
        // script exists at a time.
        std::ofstream(p) << text;
        return p;
    }
    // Both hold the latest Play's output only; check them before the next run replaces them.
    std::string out, err;
};

/// The fields of the last state line of a run's output.
nlohmann::json LastState(const std::string& out) {
    // Stays null when the output has no state line. Looking up ["scene"] in that null gives
    // another null, so a comparison with a scene name fails as a plain mismatch.
    nlohmann::json last;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"scene\"", 0) == 0) last = nlohmann::json::parse(line);
    return last;
}

/// Every state line of a run's output, in order.
std::vector<nlohmann::json> States(const std::string& out) {
    std::vector<nlohmann::json> states;
    std::istringstream lines(out);
    // Only lines that begin with {"scene" are parsed, so other output, such as the version line,
    // is passed over. A line that begins so but is not valid JSON throws and fails the test.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"scene\"", 0) == 0) states.push_back(nlohmann::json::parse(line));
    return states;
}

/// A player back after the menu's guide, its rating prompt and the nickname popup, which would otherwise
/// take the first taps in the menu.
/// With the prompt shown once, the level's end would also bring interstitials: the data folder's remote
/// configuration switches them off.
void ReturningPastTheMenuGuide(engine::Preferences& preferences) {
    // These values are only set in memory; the caller has to Save() before the tool, a separate
    // process, can see them. The remote configuration below, in contrast, is written to disk at
    // once.
    preferences.SetInt("MainMenuGuideComplete", 1);
    preferences.SetInt("RatePopupShown", 1);
    preferences.SetInt("PlayerChooseNickname", 1);
    fs::path data = preferences.File().parent_path();
    auto read = engine::ReadFile(fs::path(LUMIRO_SOURCE_DIR) / "assets" / "data" / "remote_config.json");
    std::string text = read ? read.Value() : std::string();
    // The replacement is by exact text, so key and spacing must match the asset character for
    // character. Without a match the copy is written unchanged and the asset's own setting
    // applies.
    const std::string from = "\"disabel_interstitial\": false";
    if (auto at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), "\"disabel_interstitial\": true");
    std::ofstream(data / "remote_config.json") << text;
}

/// A fresh data folder `data` for a player back after the guided level, a first race and the menu's guide.
void ReturningPlayer(const fs::path& data) {
    fs::remove_all(data);
    fs::create_directories(data);
    engine::Preferences preferences(data / engine::Preferences::FileName);
    preferences.SetInt("GuideLevelComplete", 1);
    preferences.SetInt("PlayerFinishedFirstLevel", 1);
    ReturningPastTheMenuGuide(preferences);
    // A failed ASSERT leaves only this helper, not the test that called it. That is why callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(preferences.Save());
}

TEST_F(JourneyTest, EveryJourneyScriptPasses) {
    ASSERT_TRUE(fs::exists(Tool())) << "build lumiro-playtest first";
    int count = 0;
    // The iterator does not descend, which is what keeps the scripts in sub-folders out of this
    // test.
    for (const auto& entry : fs::directory_iterator(fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys")) {
        if (entry.path().extension() != ".play") continue;
        ++count;
        // Directory order is unspecified, so each script gets its own empty start and none can
        // depend on the one before.
        fs::remove_all(dir / "data");
        EXPECT_EQ(Play(entry.path()), 0) << entry.path().filename() << ":\n" << err;
    }
    // Without this a folder with no scripts would pass, having tested nothing.
    EXPECT_GT(count, 0);
}

TEST_F(JourneyTest, TheToolSaysWhichLineFailedAndExitsOneOrTwo) {
    EXPECT_EQ(Play(Script("state\n")), 0) << err;
    EXPECT_NE(out.find(R"("scene":"Boot")"), std::string::npos) << out;

    // The failing line is the second of three, so the message must carry the right number and
    // quote the line as written.
    EXPECT_EQ(Play(Script("wait 0.1\nuntil scene Nowhere 0.5\nwait 1\n")), 1);
    EXPECT_NE(err.find("line 2 `until scene Nowhere 0.5`"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(dir / "failure.png")) << err;

    EXPECT_EQ(Play(Script("until object Nothing 0.2\n")), 1);
    EXPECT_NE(err.find("no visible object Nothing"), std::string::npos) << err;
    EXPECT_EQ(Play(Script("route\n")), 1) << "a route needs a level being played";
    EXPECT_NE(err.find("no level is being played"), std::string::npos) << err;
    EXPECT_EQ(Play(Script("tap \"No such button\"\n")), 1);
    EXPECT_NE(err.find("no visible text \"No such button\""), std::string::npos) << err;

    // Exit code 1 means a line failed while playing; 2 means the run was refused. Here the first
    // line is valid, yet the unknown second one must give 2. The cases below do the same for a bad
    // argument, an unclosed quote, a missing script and a screen size the tool rejects.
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
        // The save is edited between two runs, when no tool process is using the folder. Setting
        // the flag takes the place of playing the guide, and the second run then starts from this
        // same folder.
        engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
        preferences.SetInt("GuideLevelComplete", 1);
        ASSERT_TRUE(preferences.Save());
    }
    ASSERT_EQ(Play(journeys / "returning" / "guide_done.play"), 0) << err;
    EXPECT_NE(out.find(R"("scene":"MainMenu")"), std::string::npos) << out;
}

TEST_F(JourneyTest, AReturningPlayerGoesByTapsFromTheMenuThroughTheSearchIntoTheRace) {
    fs::path journeys = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys";
    ASSERT_NO_FATAL_FAILURE(ReturningPlayer(dir / "data"));
    ASSERT_EQ(Play(journeys / "returning" / "menu_to_race.play"), 0) << err;
    EXPECT_NE(out.find(R"("scene":"Level")"), std::string::npos) << out;
    // Runs on the data folder the previous script left, so the order of the two matters.
    ASSERT_EQ(Play(journeys / "returning" / "race_settings.play"), 0) << err;
    EXPECT_EQ(LastState(out)["scene"], "MainMenu") << "the race's settings lead home";
}

// From the menu through the search, the race by the clean route, the podium, the claim and the
// experience screen back to the menu, at three frame rates.
TEST_F(JourneyTest, ARaceAgainstFiveRivalsEndsWithTheRightPlaceBestTimeAndPayAtEveryFrameRate) {
    fs::path journeys = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys";
    for (int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        // The checks below need a save with exactly one race in it: an earlier pass would add its
        // coins to the balance and could leave a better time as the record.
        ASSERT_NO_FATAL_FAILURE(ReturningPlayer(dir / "data"));
        ASSERT_EQ(Play(journeys / "returning" / "race.play", "--fps " + std::to_string(fps)), 0) << err;
        // The script ends in the menu, so the last state line is not the race's. The last one with
        // `finished` true is kept instead; if there is none, `state` stays null and the assertion
        // after the loop stops the test.
        nlohmann::json state;
        for (const auto& line : States(out))
            if (line["finished"] == true) state = line;
        ASSERT_TRUE(state.is_object()) << "the race never finished:\n" << out;
        EXPECT_EQ(LastState(out)["scene"], "MainMenu") << "next match leads back to the menu";
        EXPECT_EQ(state["level"], "lab-1");
        EXPECT_EQ(state["finished"], true);
        EXPECT_EQ(state["rivals"], 5);
        EXPECT_EQ(state["deaths"], 0);
        ASSERT_TRUE(state["place"].is_number_integer()) << state.dump();
        EXPECT_GE(state["place"].get<int>(), 1);
        EXPECT_LE(state["place"].get<int>(), 6);
        // The best time stored is the run's, to the millisecond ("00:14.383").
        nlohmann::json saved = nlohmann::json::parse(Read(dir / "data" / "storage.json"));
        std::string record = saved["GameLevels"]["Levels"]["lab-1"]["TimeRecord"];
        ASSERT_EQ(record.size(), 9u) << record;
        // Two digits of minutes, a colon, then seconds with three decimals: "01:02.500" gives 1 *
        // 60 + 2.5 = 62.5. The length check above keeps both substr calls within the text.
        double stored = std::stod(record.substr(0, 2)) * 60 + std::stod(record.substr(3));
        ASSERT_TRUE(state["time"].is_number()) << state.dump();
        // The stored text has whole milliseconds while the state's time may be finer, so up to one
        // millisecond of difference is allowed, with a little room for floating point.
        EXPECT_NEAR(stored, state["time"].get<double>(), 0.0011) << record;
        // Guards against the two times agreeing only because both are near zero.
        EXPECT_GT(stored, 10.0);

        // The save holds what the place pays, plus the coins picked up on the way (10 each).
        nlohmann::json catalogue =
            nlohmann::json::parse(Read(fs::path(LUMIRO_SOURCE_DIR) / "assets/data/levels.json"));
        // Indexed by place minus one: place 1 reads "first", and places 4, 5 and 6 share "others".
        // The pay comes from the catalogue's first entry, which therefore has to be the level
        // raced, lab-1.
        const char* places[] = {"first", "second", "third", "others", "others", "others"};
        nlohmann::json pay = catalogue["levels"][0]["rewards"][places[state["place"].get<int>() - 1]];
        const auto& currency = saved["Currency"]["container"];
        EXPECT_EQ(currency["Hard"], pay["diamonds"]);
        // Whatever Soft holds beyond the place's money must be pickups. With a pay of 50 and a
        // balance of 80, 30 is left, which is three coins. Hard has no such extra and must match
        // exactly.
        const int coins = currency["Soft"].get<int>() - pay["money"].get<int>();
        EXPECT_GE(coins, 0) << saved.dump();
        EXPECT_EQ(coins % 10, 0) << saved.dump();
    }
}

TEST_F(JourneyTest, OnATallScreenThePodiumsNextButtonLeadsOnToTheRewardsAndTheMenu) {
    ASSERT_NO_FATAL_FAILURE(ReturningPlayer(dir / "data"));
    fs::path script =
        fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "returning" / "podium_upright.play";
    ASSERT_EQ(Play(script, "--size 720x1280"), 0) << err;
    auto states = States(out);
    // The script prints one state after the race and one in the menu; the count is asserted first
    // because both are then read by index.
    ASSERT_EQ(states.size(), 2u) << out;
    EXPECT_EQ(states[0]["finished"], true) << states[0].dump();
    EXPECT_EQ(states[1]["scene"], "MainMenu");
}

TEST_F(JourneyTest, FingersOnTheArrowAndTheJumpZoneSteerTheCatInTheGame) {
    fs::path journeys = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys";
    ASSERT_NO_FATAL_FAILURE(ReturningPlayer(dir / "data"));
    ASSERT_EQ(Play(journeys / "returning" / "touch.play"), 0) << err;
    auto states = States(out);
    ASSERT_EQ(states.size(), 4u) << out;
    // The four states are, in order: before the touch, with the arrow held, during the jump, and
    // at the end. Height is compared with the second state, when the arrow was already down, so
    // the difference is the jump's own.
    const float start = states[0]["x"], held = states[1]["x"], jumping = states[2]["y"], end = states[3]["x"];
    EXPECT_GT(held - start, 3.f) << "the right arrow runs the cat";
    EXPECT_GT(jumping - static_cast<float>(states[1]["y"]), 0.5f)
        << "a second finger jumps while the first holds";
    EXPECT_GT(end, held) << "the arrow keeps running through the jump";
}

TEST_F(JourneyTest, TheMenuGuideStartsAfterTheFirstRaceAndAgainAfterAQuitHalfWay) {
    fs::path journeys = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys";
    {
        // ReturningPlayer can't be used here: it marks the menu's guide as complete, and the guide
        // would not start.
        fs::create_directories(dir / "data");
        engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
        preferences.SetInt("GuideLevelComplete", 1);
        preferences.SetInt("PlayerFinishedFirstLevel", 1);
        ASSERT_TRUE(preferences.Save());
    }
    ASSERT_EQ(Play(journeys / "returning" / "menu_guide.play"), 0) << err;
    // The same script passes a second time only if the guide starts over, so nothing is reset
    // between the runs.
    ASSERT_EQ(Play(journeys / "returning" / "menu_guide.play"), 0) << "the guide is only done at its end\n"
                                                                   << err;
    // A new object is needed to read what the tool wrote; the one above was filled before the
    // runs.
    engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
    EXPECT_FALSE(preferences.HasKey("MainMenuGuideComplete"));
}
}  // namespace
