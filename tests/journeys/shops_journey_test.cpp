// The shops by taps alone, for a player who has finished the guided level and a first race.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/preferences.h"

namespace {

namespace fs = std::filesystem;

struct ShopsJourneyTest : testing::Test {
    fs::path dir = fs::temp_directory_path() / ("lumiro-shops-journey-" + std::to_string(::getpid()));
    std::string err;

    void SetUp() override {
        fs::create_directories(dir / "data");
        engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
        preferences.SetInt("GuideLevelComplete", 1);
        preferences.SetInt("PlayerFinishedFirstLevel", 1);
        // Past the menu's guide, its rating prompt and the nickname popup, which would take the first taps.
        preferences.SetInt("MainMenuGuideComplete", 1);
        preferences.SetInt("RatePopupShown", 1);
        preferences.SetInt("PlayerChooseNickname", 1);
        ASSERT_TRUE(preferences.Save());
    }
    void TearDown() override { fs::remove_all(dir); }

    int Play(const fs::path& script) {
        fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "lumiro-playtest";
        std::string command = "'" + tool.string() + "' --data-dir '" + (dir / "data").string() + "' '" +
                              script.string() + "' >/dev/null 2>'" + (dir / "err.txt").string() +
                              "' </dev/null";
        int status = std::system(command.c_str());
        err = Read(dir / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ShopsJourneyTest, TheFreeGiftIsSavedAndRefusalsExplainThemselves) {
    fs::path script = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "shops" / "shop_visit.play";
    ASSERT_EQ(Play(script), 0) << err;
    std::string saved = Read(dir / "data" / "storage.json");
    // The daily gift's GUID, in the list of offers taken today.
    EXPECT_NE(saved.find("69a4b816-55d9-45ad-b5f0-c633248b9ec7"), std::string::npos) << saved;
}

}  // namespace
