// The cross-promotion ads through the real game, its real pages and the web view plugin.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "device/desktop/desktop_web_views.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The folder of the running test program, read from the Linux /proc link. The game tool and the
// plugin are looked for beside it, so the working directory does not matter.
fs::path Folder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A file that cannot be opened gives an empty string and no error. The process checks below rely
// on this when a process ends before its stat file is read.
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct CrossPromoJourney : testing::Test {
    // The process id keeps parallel runs apart. Tests within one process share the path, and
    // TearDown empties it between them.
    fs::path dir = fs::temp_directory_path() / ("lumiro-cross-promo-" + std::to_string(::getpid()));
    void SetUp() override {
        // Skipping here keeps the test body from running, but TearDown still does; removing a
        // folder that was never made is harmless.
        if (!fs::exists(Folder() / "liblumiro-web-view.so"))
            GTEST_SKIP() << "the web view plugin was not built";
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// The script with SHOT_DIR replaced by this test's folder.
    fs::path Prepare(const char* name) {
        std::string text = Read(fs::path(LUMIRO_SOURCE_DIR) / "tests/journeys/cross_promo" / name);
        // Each search starts again from the beginning, so this relies on the temporary path not
        // containing the word itself. The 8 is the length of SHOT_DIR.
        for (size_t at; (at = text.find("SHOT_DIR")) != std::string::npos;) text.replace(at, 8, dir.string());
        fs::path script = dir / name;
        // The unnamed stream closes at the end of the statement, so the script is fully written
        // before its path is returned.
        std::ofstream(script) << text;
        return script;
    }
};

/// The state lines the tool printed, in order.
std::vector<std::string> States(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("{\"scene\"", 0) == 0) lines.push_back(line);
    return lines;
}

TEST_F(CrossPromoJourney, RewardedAdPlaysItsPageHoldsTimeAndPaysOnClose) {
    fs::path script = Prepare("rewarded_ad.play");
    // The quotes keep paths with spaces whole, and input from /dev/null keeps the tool from
    // waiting on a terminal. Output and errors go to separate files because the checks read them
    // separately.
    std::string command = "'" + (Folder() / "lumiro-playtest").string() + "' --developer --data-dir '" +
                          (dir / "data").string() + "' '" + script.string() + "' >'" +
                          (dir / "out").string() + "' 2>'" + (dir / "err").string() + "' </dev/null";
    int status = std::system(command.c_str());
    std::string out = Read(dir / "out"), err = Read(dir / "err");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    auto states = States(out);
    ASSERT_EQ(states.size(), 3u) << out;
    // The script prints its state three times: twice while the ad holds the game's time at zero,
    // and once after time runs again.
    EXPECT_NE(states[0].find("\"timeScale\":0.0"), std::string::npos) << states[0];
    EXPECT_NE(states[1].find("\"timeScale\":0.0"), std::string::npos) << states[1];
    EXPECT_NE(states[2].find("\"timeScale\":1.0"), std::string::npos) << states[2];
    EXPECT_NE(err.find("rewarded ad closed: earned"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(dir / "playing.png"));
}

TEST_F(CrossPromoJourney, MultiplierPlaysTheAdAndThePanelGoesOn) {
    fs::path script = Prepare("multiplier_ad.play");
    std::string command = "'" + (Folder() / "lumiro-playtest").string() + "' --data-dir '" +
                          (dir / "data2").string() + "' '" + script.string() + "' >'" +
                          (dir / "out").string() + "' 2>'" + (dir / "err").string() + "' </dev/null";
    int status = std::system(command.c_str());
    std::string out = Read(dir / "out"), err = Read(dir / "err");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    auto states = States(out);
    ASSERT_EQ(states.size(), 3u) << out;
    EXPECT_NE(states[0].find("\"timeScale\":0.0"), std::string::npos) << states[0];
    EXPECT_NE(states[1].find("\"timeScale\":0.0"), std::string::npos) << states[1];
    EXPECT_EQ(states[2].find("\"timeScale\":0.0"), std::string::npos) << states[2];
    EXPECT_TRUE(fs::exists(dir / "multiplier_ad.png"));

    // Paid the multiplier under the arrow: the panel's coins and gems ("+620", "+3") times the button's
    // "GET xN" when it was tapped.
    std::vector<int> cards;
    int multiplier = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // Accepts a plus sign followed by digits only, so "+620" gives 620 while a line with other
        // text is passed over. The size test rejects a lone plus.
        if (line.size() > 1 && line[0] == '+' && line.find_first_not_of("0123456789", 1) == std::string::npos)
            cards.push_back(std::stoi(line.substr(1)));
        // A later button line replaces an earlier one, so the last value printed counts. "GET x3"
        // gives 3.
        if (line.rfind("GET x", 0) == 0) multiplier = std::stoi(line.substr(5));
    }
    ASSERT_GE(cards.size(), 2u) << out;
    // Zero means no button line was found, and a multiplier of 1 could not be told from the plain
    // reward.
    ASSERT_GE(multiplier, 2) << out;
    auto saved = nlohmann::json::parse(Read(dir / "data2" / "storage.json"));
    // The saved total itself is compared, not an increase, which relies on the fresh data2 folder
    // starting without money. Cards of 620 and 3 with a multiplier of 3 must give 1860 and 9.
    EXPECT_EQ(saved["Currency"]["container"]["Soft"], cards[0] * multiplier) << saved.dump();
    EXPECT_EQ(saved["Currency"]["container"]["Hard"], cards[1] * multiplier) << saved.dump();
}

/// The page processes of `parent` that still run (a zombie has ended).
std::vector<pid_t> Running(const std::vector<pid_t>& pids) {
    std::vector<pid_t> left;
    for (pid_t pid : pids) {
        std::string stat = Read("/proc/" + std::to_string(pid) + "/stat");
        // The process name stands in brackets and may hold brackets itself, so the last one is
        // sought; the state letter comes two characters later. A process that is gone reads as
        // empty text and is not counted.
        size_t close = stat.rfind(')');
        if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z')
            left.push_back(pid);
    }
    return left;
}

std::vector<pid_t> ChildrenNamedWpe(pid_t parent) {
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::string name = entry.path().filename();
        // Only the folders in /proc with numeric names are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string stat = Read(entry.path() / "stat");
        size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        int ppid = 0;
        char state = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) != 2) continue;
        // Finds direct children only, by the parent id that follows the state letter, whose names
        // begin with WPE.
        if (ppid == parent && stat.compare(open + 1, 3, "WPE") == 0) found.push_back(std::stoi(name));
    }
    return found;
}

TEST_F(CrossPromoJourney, NoPageProcessOutlivesTheGame) {
    fs::path script = Prepare("open_ad.play");
    for (bool killed : {false, true}) {
        // The game is started directly and not through a shell, so this id is the game's own:
        // signals reach it, and its page processes have it as their parent.
        pid_t game = fork();
        if (game == 0) {
            std::string tool = (Folder() / "lumiro-playtest").string(), data = (dir / "data").string();
            freopen("/dev/null", "w", stdout);
            freopen((dir / "err").c_str(), "w", stderr);
            execl(tool.c_str(), tool.c_str(), "--developer", "--data-dir", data.c_str(), script.c_str(),
                  nullptr);
            // Reached only if execl fails. Leaving through _exit keeps the forked copy from
            // running the test program's exit handlers.
            _exit(127);
        }
        std::vector<pid_t> pages;
        // Waits up to 300 times 100 ms, or 30 seconds, for the first page process.
        for (int i = 0; i < 300 && pages.empty(); ++i) {
            std::this_thread::sleep_for(100ms);
            pages = ChildrenNamedWpe(game);
        }
        ASSERT_FALSE(pages.empty()) << "the ad's page never started:\n" << Read(dir / "err");
        std::this_thread::sleep_for(1s);
        // Looks again after a second, to include page processes that start later than the first.
        // The ids must be gathered before the signal, because orphaned processes get a new parent
        // and could no longer be found through the game's id.
        pages = ChildrenNamedWpe(game);
        // Ended cleanly (SIGTERM: the game shuts down in order), or killed outright.
        kill(game, killed ? SIGKILL : SIGTERM);
        int status = 0;
        // Collects the ended game, so no zombie of it stays behind for the next round.
        waitpid(game, &status, 0);
        // The pages may take a moment to end after the game does, so they get up to 10 seconds.
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!Running(pages).empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(Running(pages).empty()) << (killed ? "after SIGKILL" : "after SIGTERM");
    }
}

}  // namespace
