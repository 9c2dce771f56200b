// The shops by taps alone, for a player who has finished the guided level and a first race.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"

namespace {

namespace fs = std::filesystem;

// The cell that a level 1 save already holds in ReceivedCells. A save at a higher level starts
// without it, so the reward test expects it as the first cell claimed there.
constexpr const char* FirstPassReward = "18f135d2-5f55-4203-b018-50c5a38fd547";
// The item unlocked along with that cell. The save keeps the two under separate ids, cells in
// ReceivedCells and items in UnlockedItems, so a check on one list says nothing about the other.
constexpr const char* NightFur = "36f675cc-81e7-4ef5-a8e2-5d940ed90475";

// Runs the playtest tool as a child process, so a test and the game share nothing but files. SetUp
// and Purse write the data directory, Play runs a script against it and captures both output
// streams, and Saved reads what the run left behind. Purse has to come before Play, because the
// tool is given its data directory at launch.
struct ShopsJourneyTest : testing::Test {
    // The process id keeps test binaries running side by side out of each other's files. Tests
    // within one process reuse the same path, which works because TearDown removes the whole tree
    // between them.
    fs::path dir = fs::temp_directory_path() / ("lumiro-shops-journey-" + std::to_string(::getpid()));
    std::string out, err;

    void SetUp() override {
        fs::create_directories(dir / "data");
        engine::Preferences preferences(dir / "data" / engine::Preferences::FileName);
        preferences.SetInt("GuideLevelComplete", 1);
        preferences.SetInt("PlayerFinishedFirstLevel", 1);
        // Past the menu's guide, its rating prompt and the nickname popup, which would take the first taps.
        preferences.SetInt("MainMenuGuideComplete", 1);
        preferences.SetInt("RatePopupShown", 1);
        preferences.SetInt("PlayerChooseNickname", 1);
        // The flags have to be on disk before Play, since another process reads them. A fatal
        // failure here makes gtest skip the test body instead of running it without the flags.
        ASSERT_TRUE(preferences.Save());
    }
    void TearDown() override { fs::remove_all(dir); }

    // Returns the tool's exit code, or 128 plus the signal number when the command was killed, as
    // shells do: a crash by signal 11 gives 139. The scripts are expected to end with 0.
    int Play(const fs::path& script, const std::string& extra = "") {
        // Found next to the running test binary through Linux's /proc, so the working directory
        // does not matter, but both programs must be built into the same directory.
        fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "lumiro-playtest";
        // The paths are quoted so that spaces survive the shell. `extra` is left bare on purpose
        // of splitting: "--size 720x1280" must arrive as two arguments. Input comes from
        // /dev/null, so the tool cannot sit waiting on a terminal.
        std::string command = "'" + tool.string() + "' --data-dir '" + (dir / "data").string() + "' " +
                              extra + " '" + script.string() + "' >'" + (dir / "out.txt").string() + "' 2>'" +
                              (dir / "err.txt").string() + "' </dev/null";
        int status = std::system(command.c_str());
        // Filled in whatever the exit status was, so that a failed assertion on Play can still
        // print `err`. Another run replaces both strings.
        out = Read(dir / "out.txt");
        err = Read(dir / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    /// A purse of `coins` and `gems`, past the first race, with the interstitials after a race switched
    /// off; at season-pass level 1 with its first reward (the Night Fur coat) claimed and worn, or at a
    /// higher level with the premium track and nothing claimed yet.
    void Purse(int coins, int gems, int passLevel = 1) {
        // The choices on passLevel move together to keep the save consistent. Level 1 wears the
        // night coat with NightFur unlocked and FirstPassReward received; level 6 wears the fox
        // coat, has premium on and both lists empty. The empty lists are spelled json::array()
        // because empty braces would make a null, not an array.
        nlohmann::json saved = {
            {"Version", "0.1.0"},
            {"Profile",
             {{"NickName", "Whiskers"},
              {"Avatar", ""},
              {"Level", 2},
              {"Experience", 0.0},
              {"FirstRewardTaken", true}}},
            {"Currency", {{"container", {{"Soft", coins}, {"Hard", gems}, {"Stars", 0}}}}},
            {"GameLevels",
             {{"Levels",
               {{"guide", {{"IsLocked", false}, {"TimeRecord", "00:24.667"}}},
                {"lab-1", {{"IsLocked", false}, {"TimeRecord", "00:26.767"}}}}}}},
            {"EquippedItems",
             {{"Skin", passLevel > 1 ? "Skins/Skins_Fox" : "Skins/Skins_Night"},
              {"Hat", "Hat/Hat_Empty"},
              {"Face", "Face/Face_Empty"},
              {"Body", "Body/Empty"},
              {"Graffiti", "6f1d3a52-8c47-4b0e-9a1f-2d5c7e8b9f01"}}},
            {"UnlockedEquipmentItems",
             {{"UnlockedItems",
               passLevel > 1 ? nlohmann::json::array() : nlohmann::json::array({NightFur})}}},
            {"BattlePassProgress",
             {{"BattlePassLevel", passLevel},
              {"BattlePassPremiumActivated", passLevel > 1},
              {"Stars", 0.0},
              {"NotificationActive", false},
              {"RewardTaken", 0},
              {"ReceivedCells",
               passLevel > 1 ? nlohmann::json::array() : nlohmann::json::array({FirstPassReward})}}},
            {"ShopItemsDataStorage",
             {{"ActivatedShopItems", nlohmann::json::array()},
              {"ActivatedPermanentShopItems", nlohmann::json::array()},
              {"LastVisitDate", "2026-01-05T00:00:00.0000000Z"}}}};
        // The temporary stream closes at the end of the statement, so the save is completely
        // written before Play can start the tool.
        std::ofstream(dir / "data" / "storage.json") << saved.dump();
        std::string config = Read(fs::path(LUMIRO_SOURCE_DIR) / "assets" / "data" / "remote_config.json");
        // Matched as plain text, so the key's spelling and the single space must be exactly those
        // of the asset.
        const std::string from = "\"disabel_interstitial\": false";
        // If the text is not found, the config is copied into the data directory unchanged.
        if (auto at = config.find(from); at != std::string::npos)
            config.replace(at, from.size(), "\"disabel_interstitial\": true");
        std::ofstream(dir / "data" / "remote_config.json") << config;
    }
    // Throws if the run left no valid JSON, because Read gives an empty string for a file it
    // cannot open and that does not parse.
    nlohmann::json Saved() { return nlohmann::json::parse(Read(dir / "data" / "storage.json")); }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Runs without Purse, so the tool starts from the preferences alone, with no storage.json written
// for it.
TEST_F(ShopsJourneyTest, TheFreeGiftIsSavedAndRefusalsExplainThemselves) {
    fs::path script = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "shops" / "shop_visit.play";
    ASSERT_EQ(Play(script), 0) << err;
    std::string saved = Read(dir / "data" / "storage.json");
    // The daily gift's GUID, in the list of offers taken today.
    EXPECT_NE(saved.find("69a4b816-55d9-45ad-b5f0-c633248b9ec7"), std::string::npos) << saved;
}

/// The state lines of a run's output, in order.
std::vector<nlohmann::json> States(const std::string& out) {
    // Keeps the lines that begin with {"scene" and skips other output. Searching with rfind from
    // position 0 tests the prefix only, so the same text further along a line does not count.
    std::vector<nlohmann::json> states;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"scene\"", 0) == 0) states.push_back(nlohmann::json::parse(line));
    return states;
}

TEST_F(ShopsJourneyTest, CoinsGemsAndAnAdBuyShortPursesAreRefusedAndTheCatRacesInWhatItBought) {
    // 600 coins pay for the tabby and leave 100; 30 gems pay for the crown and leave 15. Those
    // remainders are what make the later attempts fall short.
    Purse(600, 30);
    fs::path script = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "shops" / "buy_and_race.play";
    ASSERT_EQ(Play(script, "--fake-ads"), 0) << err;
    EXPECT_NE(err.find("fake rewarded ad \"rew_unlock_skin\" closed: earned"), std::string::npos) << err;
    nlohmann::json saved = Saved();
    // 500 coins for the tabby and 15 gems for the crown; the calico and the viking helmet refused.
    EXPECT_EQ(saved["Currency"]["container"]["Hard"], 15) << saved["Currency"].dump();
    const auto& unlocked = saved["UnlockedEquipmentItems"]["UnlockedItems"];
    // Looks for membership, not order. The next loop is the other half: a refused item must not
    // have slipped into the list.
    for (const char* guid : {"d23f0824-128b-4f33-8c5c-7fd0a6a3a450", "ae3141f4-3085-40e2-b931-2823a92bd82c",
                             "90c192cf-d3ac-44af-8f21-ddb66cad4a26"})
        EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), guid), unlocked.end()) << guid;
    for (const char* guid : {"39c3a9cf-ccec-4198-a97b-b2f4ae30ce76", "fc7a2edf-137c-454e-acc6-1b550dc81bef"})
        EXPECT_EQ(std::find(unlocked.begin(), unlocked.end(), guid), unlocked.end()) << guid;
    EXPECT_EQ(saved["EquippedItems"]["Skin"], "Skins/Skins_Tuxedo");
    EXPECT_EQ(saved["EquippedItems"]["Hat"], "Hat/Crown");

    auto states = States(out);
    // Fatal, because the checks below index states[1] and states[2].
    ASSERT_EQ(states.size(), 3u) << out;
    // Skin first, then hat: the order in which the state lines give an outfit.
    const nlohmann::json dressed = {"Skins/Skins_Tuxedo", "Hat/Crown"};
    EXPECT_EQ(states[1]["worn"], dressed) << "in the race";
    ASSERT_EQ(states[2]["finished"], true) << states[2].dump();
    // `place` counts from 1, so a win reads podium[0]. The finish is asserted first because the
    // place is used as an index.
    EXPECT_EQ(states[2]["podium"][states[2]["place"].get<int>() - 1], dressed) << "on the podium";
    // The coins: 100 left after the tabby, plus what the race paid.
    EXPECT_GE(saved["Currency"]["container"]["Soft"].get<int>(), 100);
}

TEST_F(ShopsJourneyTest, OnATallScreenTheSkinsShopsCardsButtonAndTabsTakeTheirTaps) {
    Purse(600, 30);
    fs::path script = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "shops" / "skins_upright.play";
    ASSERT_EQ(Play(script, "--size 720x1280"), 0) << err;
    nlohmann::json saved = Saved();
    // Exact balances show that both taps landed: a missed purchase would leave 600 coins or 30
    // gems.
    EXPECT_EQ(saved["Currency"]["container"]["Soft"], 100) << "the tabby, for 500";
    EXPECT_EQ(saved["Currency"]["container"]["Hard"], 15) << "the crown, for 15";
    EXPECT_EQ(saved["EquippedItems"]["Skin"], "Skins/Skins_Tabby");
    EXPECT_EQ(saved["EquippedItems"]["Hat"], "Hat/Crown");
}

TEST_F(ShopsJourneyTest, OnATallScreenTheOffersStandInTwoRowsAndASwipeReachesTheLast) {
    // 60 gems are exactly the bundle's price, so the purchase must work with nothing left over.
    Purse(600, 60);
    fs::path script = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "shops" / "offers_upright.play";
    ASSERT_EQ(Play(script, "--size 720x1280"), 0) << err;
    nlohmann::json saved = Saved();
    EXPECT_EQ(saved["Currency"]["container"]["Soft"], 600 + 100 + 2000) << "the gift and the bundle";
    EXPECT_EQ(saved["Currency"]["container"]["Hard"], 0) << "the bundle, for 60";
}

TEST_F(ShopsJourneyTest, TheDailyGiftComesBackAfterUtcMidnightAndEachOfferPaysOnce) {
    // The save is dated 2026-01-05, and the run has to carry it into the next day. If the gift did
    // not return, the coins would end at 1700 instead of 1800.
    Purse(600, 30);
    fs::path script = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "shops" / "offers_daily.play";
    ASSERT_EQ(Play(script, "--fake-ads"), 0) << err;
    auto states = States(out);
    ASSERT_EQ(states.size(), 2u) << out;
    nlohmann::json saved = Saved();
    // 600 + 100 (gift) + 1000 (sack, for 10 gems) + 100 (the next day's gift); 30 + 3 (ad) - 10 gems.
    EXPECT_EQ(saved["Currency"]["container"]["Soft"], 1800) << saved["Currency"].dump();
    EXPECT_EQ(saved["Currency"]["container"]["Hard"], 23) << saved["Currency"].dump();
    const auto& shop = saved["ShopItemsDataStorage"];
    EXPECT_EQ(shop["LastVisitDate"], "2026-01-06T00:00:00.0000000Z");
    // Compares the whole list, so the sack and the ad offer taken on the first day must have been
    // dropped.
    EXPECT_EQ(shop["ActivatedShopItems"], nlohmann::json::array({"69a4b816-55d9-45ad-b5f0-c633248b9ec7"}))
        << "a new day: only the gift taken since";
}

TEST_F(ShopsJourneyTest, EachKindOfSeasonPassRewardIsClaimedOnceFromBothTracks) {
    // Level 6 starts with both lists empty, so whatever they hold afterwards was claimed during
    // this run.
    Purse(600, 30, 6);
    fs::path script = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "shops" / "pass_rewards.play";
    ASSERT_EQ(Play(script), 0) << err;
    nlohmann::json saved = Saved();
    // A coat, 100 coins and 3 gems on the free track; a tag and a hat on the premium one.
    EXPECT_EQ(saved["Currency"]["container"]["Soft"], 700) << saved["Currency"].dump();
    // 30 + 3; a cell that paid twice would give 36.
    EXPECT_EQ(saved["Currency"]["container"]["Hard"], 33) << saved["Currency"].dump();
    // Equality covers order and duplicates as well as content. Five cells yield three items below,
    // since the coins and gems go to the balance and unlock nothing.
    const nlohmann::json cells = {
        FirstPassReward, "c6f87718-6d76-407e-881e-d162ae2eb154", "c7a2ea20-b2f1-4c94-ae05-319acb5c7427",
        "ec66a787-95e7-41d1-b731-af10506bf2ef", "4cdd2055-930d-4eaf-94f4-733f3e7d1bfb"};
    EXPECT_EQ(saved["BattlePassProgress"]["ReceivedCells"], cells);
    const nlohmann::json items = {NightFur, "97b0a504-3738-4dbf-8c22-d59aaf6b280c",
                                  "b60ebd3a-ca6f-418f-9e9f-fd7f9c83cb57"};
    EXPECT_EQ(saved["UnlockedEquipmentItems"]["UnlockedItems"], items)
        << "the coat, the tag and the wizard hat";
}

TEST_F(ShopsJourneyTest, OnATallScreenThePassCardsOfBothTiersAndItsLaterLevelsTakeTheirTaps) {
    Purse(600, 30, 6);
    fs::path script = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "shops" / "pass_upright.play";
    ASSERT_EQ(Play(script, "--size 720x1280"), 0) << err;
    nlohmann::json saved = Saved();
    EXPECT_EQ(saved["Currency"]["container"]["Soft"], 700) << "the 100 coins of level 2";
    const auto& cells = saved["BattlePassProgress"]["ReceivedCells"];
    // Coins, tag and one cell of a later level; that last one is checked by count alone. The coins
    // add no item, which is why the tag is items[0], and level 6 may add several after it.
    ASSERT_EQ(cells.size(), 3u) << cells.dump();
    EXPECT_EQ(cells[0], "c6f87718-6d76-407e-881e-d162ae2eb154");
    EXPECT_EQ(cells[1], "ec66a787-95e7-41d1-b731-af10506bf2ef") << "the tag over it";
    const auto& items = saved["UnlockedEquipmentItems"]["UnlockedItems"];
    ASSERT_GT(items.size(), 1u) << items.dump();
    EXPECT_EQ(items[0], "97b0a504-3738-4dbf-8c22-d59aaf6b280c") << "the tag, then the set of level 6";
}

TEST_F(ShopsJourneyTest, TheSeasonPassTrackScrollsToItsLaterLevels) {
    Purse(600, 30, 6);
    fs::path script = fs::path(LUMIRO_SOURCE_DIR) / "tests" / "journeys" / "shops" / "pass_scroll.play";
    ASSERT_EQ(Play(script), 0) << err;
    nlohmann::json saved = Saved();
    // The list started empty, so one entry means that a single claim went through after scrolling.
    EXPECT_EQ(saved["BattlePassProgress"]["ReceivedCells"].size(), 1u) << saved["BattlePassProgress"].dump();
}

}  // namespace
