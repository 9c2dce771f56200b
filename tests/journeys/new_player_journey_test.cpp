// A new player's first minutes, from an empty data folder, by input alone and following the finger:
// the guided level, the first race, the first season-pass reward, dressing it, the second level, and on
// the next visits the rating prompt and the nickname popup. Then the same journey cut short at each of
// its steps: whatever the quit left behind, starting again and following the finger reaches the end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"

namespace {

namespace fs = std::filesystem;

fs::path Journeys() {
    return fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "new_player";
}

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The steps, in order, with the preference each one leaves behind when it is done. The first three
/// are one sitting; each later one is a visit of its own.
struct Step {
    const char* script;
    const char* doneWhen;
    bool newSitting;
};
constexpr Step Steps[] = {
    {"1_guide.play", "GuideLevelComplete", true},
    {"2_first_race.play", "PlayerFinishedFirstLevel", false},
    {"3_menu_guide.play", "MainMenuGuideComplete", false},
    {"4_rating.play", "RatePopupShown", true},
    {"5_nickname.play", "PlayerChooseNickname", true},
};
constexpr size_t StepCount = std::size(Steps);

/// The regular reward of season-pass level 1 (the Night Fur coat).
constexpr const char* FirstPassReward = "18f135d2-5f55-4203-b018-50c5a38fd547";

/// A player who comes back part-way through the menu's guide just follows its finger.
constexpr const char* MenuGuideResumed =
    "until scene MainMenu 15\nfollow until scene Level 90\nuntil object Cat 5\nstate\n";

/// Script lines that do something (not comments or blank lines).
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \t") != std::string::npos && line[line.find_first_not_of(" \t")] != '#')
            lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\n";
    return text;
}

/// One player's data folder and the sittings played on it.
struct Player {
    fs::path dir;
    std::string out, err, log;

    /// One sitting: the game started on the player's data folder and quit at the script's end.
    int Sit(const std::string& script) {
        fs::path file = dir / "sitting.play";
        std::ofstream(file) << script;
        fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "lumiro-playtest";
        std::string command = "'" + tool.string() + "' --data-dir '" + (dir / "data").string() +
                              "' --failure-screenshot '" + (dir / "failure.png").string() + "' '" +
                              file.string() + "' >'" + (dir / "out").string() + "' 2>'" +
                              (dir / "err").string() + "' </dev/null";
        int status = std::system(command.c_str());
        out = Read(dir / "out");
        err = Read(dir / "err");
        log += "--- sitting:\n" + script + "--- ended with " + std::to_string(status) + "\n";
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    /// The first step whose preference is not yet written: where a player coming back stands.
    [[nodiscard]] size_t NextStep() const {
        engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
        for (size_t i = 0; i < StepCount; ++i)
            if (!preferences.HasKey(Steps[i].doneWhen)) return i;
        return StepCount;
    }

    /// Plays on, sitting after sitting, from wherever the data folder stands, to the journey's end;
    /// returns what went wrong, or "".
    std::string PlayToTheEnd() {
        for (int sittings = 0; sittings < 6; ++sittings) {
            size_t next = NextStep();
            if (next == StepCount) return TheEnd();
            if (Sit(SittingFrom(next, true)) != 0)
                return std::string("stuck from ") + Steps[next].script + ":\n" + err + "\n" + log;
        }
        return "the journey does not end:\n" + log;
    }

    /// What is wrong with what the journey leaves when it is through, or "".
    [[nodiscard]] std::string TheEnd() const {
        std::string wrong;
        engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
        for (const Step& step : Steps)
            if (!preferences.HasKey(step.doneWhen)) wrong += std::string(step.doneWhen) + " is not written\n";
        nlohmann::json saved = nlohmann::json::parse(Read(dir / "data" / "storage.json"));
        if (saved["EquippedItems"]["Skin"] != "Skins/Skins_Night")
            wrong += "the pass reward is not dressed: " + saved["EquippedItems"].dump() + "\n";
        if (saved["Profile"]["NickName"] != "Whiskers")
            wrong += "the nickname is " + saved["Profile"].dump() + "\n";
        const auto& cells = saved["BattlePassProgress"]["ReceivedCells"];
        if (std::find(cells.begin(), cells.end(), FirstPassReward) == cells.end())
            wrong += "the first pass reward is not claimed: " + saved["BattlePassProgress"].dump() + "\n";
        return wrong;
    }

    /// The script of one sitting from `first`: that step and those after it up to the next visit.
    static std::string SittingFrom(size_t first, bool resumed) {
        std::string script;
        for (size_t i = first; i < StepCount; ++i) {
            if (i > first && Steps[i].newSitting) break;
            bool menuGuide = std::string_view(Steps[i].script) == "3_menu_guide.play";
            script += resumed && menuGuide ? MenuGuideResumed : Read(Journeys() / Steps[i].script);
        }
        return script;
    }
};

struct NewPlayerJourney : testing::Test {
    fs::path root = fs::temp_directory_path() / ("lumiro-new-player-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override { fs::remove_all(root); }
    Player NewPlayer(const std::string& name) {
        fs::create_directories(root / name);
        return Player{.dir = root / name};
    }
};

/// The state lines of a run's output.
std::vector<nlohmann::json> States(const std::string& out) {
    std::vector<nlohmann::json> states;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"scene\"", 0) == 0) states.push_back(nlohmann::json::parse(line));
    return states;
}

TEST_F(NewPlayerJourney, TheFirstMinutesAddUpFromTheGuidedLevelToTheNicknamePopup) {
    Player player = NewPlayer("whole");
    ASSERT_EQ(player.Sit(Player::SittingFrom(0, false)), 0) << player.err;
    auto states = States(player.out);
    ASSERT_EQ(states.size(), 2u) << player.out;
    EXPECT_EQ(states[0]["level"], "lab-1");
    EXPECT_EQ(states[0]["finished"], true);
    EXPECT_EQ(states[0]["podium"][states[0]["place"].get<int>() - 1], states[0]["worn"])
        << "the podium shows the cat as it raced";
    EXPECT_EQ(states[1]["scene"], "Level");
    EXPECT_NE(states[1]["level"], "lab-1") << "the guide starts the second level";
    EXPECT_NE(states[1]["level"], "guide");
    const auto& worn = states[1]["worn"];
    EXPECT_NE(std::find(worn.begin(), worn.end(), "Skins/Skins_Night"), worn.end())
        << "the cat races in what it was dressed in: " << worn.dump();
    EXPECT_NE(player.err.find("follow: tap MenuCanvas/MainMenu/PassButton"), std::string::npos)
        << "the guide shows the first pass reward:\n"
        << player.err;

    ASSERT_EQ(player.NextStep(), 3u) << "no rating prompt in the first sitting";
    ASSERT_EQ(player.Sit(Player::SittingFrom(3, false)), 0) << player.err;
    ASSERT_EQ(player.Sit(Player::SittingFrom(4, false)), 0) << player.err;
    EXPECT_EQ(player.TheEnd(), "");
}

// The first sitting cut after each line that moves the journey on (the game quits there), then played
// on from a new start. The players are independent, so a few play at once.
TEST_F(NewPlayerJourney, QuittingAtAnyStepAndStartingAgainNeverLeavesThePlayerStuck) {
    std::vector<std::string> lines = Lines(Player::SittingFrom(0, false));
    std::vector<size_t> cuts;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].starts_with("route") || lines[i].starts_with("follow") ||
            lines[i].find("PLAYERS FOUND") != std::string::npos)
            cuts.push_back(i + 1);
    ASSERT_GE(cuts.size(), 10u);
    constexpr size_t AtOnce = 6;
    for (size_t batch = 0; batch < cuts.size(); batch += AtOnce) {
        std::vector<std::future<std::string>> played;
        for (size_t k = batch; k < std::min(cuts.size(), batch + AtOnce); ++k) {
            size_t cut = cuts[k];
            played.push_back(std::async(std::launch::async, [this, &lines, cut] {
                Player player = NewPlayer("cut-" + std::to_string(cut));
                if (player.Sit(Joined(lines, cut)) != 0) return "the cut sitting failed:\n" + player.err;
                return player.PlayToTheEnd();
            }));
        }
        for (size_t k = 0; k < played.size(); ++k) {
            size_t cut = cuts[batch + k];
            EXPECT_EQ(played[k].get(), "") << "quit after line " << cut << " `" << lines[cut - 1] << "`";
        }
    }
}

}  // namespace
