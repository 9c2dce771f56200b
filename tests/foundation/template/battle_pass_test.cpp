/*
 * Checks how battle pass stars turn into opened levels, and how the pass's JSON configuration is
 * searched, refused, written back and filled in. The fixture parses a generated configuration of
 * three levels at 100 stars apiece and wires an accessor to a progress record, a save callback and
 * a level-up signal, so a test calls a setter and then reads the counters. The last two tests need
 * only the configuration: one feeds broken texts to the parser, the other loads the shipped data
 * and then grows and shrinks a fresh configuration.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/template/battle_pass/battle_pass_progress_accessor.h"
#include "foundation/template/data_error.h"

namespace Corvel {
namespace {

// Nine GUIDs cover three levels, so ConfigText must not be given more than three costs: a fourth
// level would read past the end of the array.
constexpr const char* guids[] = {
    "00000000-0000-4000-8000-000000000001", "00000000-0000-4000-8000-000000000002",
    "00000000-0000-4000-8000-000000000003", "00000000-0000-4000-8000-000000000004",
    "00000000-0000-4000-8000-000000000005", "00000000-0000-4000-8000-000000000006",
    "00000000-0000-4000-8000-000000000007", "00000000-0000-4000-8000-000000000008",
    "00000000-0000-4000-8000-000000000009",
};

/// A configuration text of `costs.size()` levels; level i has GUIDs 3i+1 (level), 3i+2 (regular), 3i+3.
std::string ConfigText(std::vector<std::string> costs) {
    // Costs arrive as text and are pasted in unquoted, which lets a test put 1.5 or -5 into the
    // JSON as a bare number. TotalLevels stays 3 whatever the number of costs.
    std::string levels;
    for (size_t i = 0; i < costs.size(); ++i) {
        if (i) levels += ",";
        levels += fmt::format(
            R"({{"levelGUID":"{}","ExperienceToOpenLevel":{},"RegularCell":{{"guid":"{}","reward":)"
            R"({{"Type":"Money","Name":"Coins","Value":100}}}},"PremiumCell":{{"guid":"{}","reward":null}}}})",
            guids[3 * i], costs[i], guids[3 * i + 1], guids[3 * i + 2]);
    }
    return R"({"TotalLevels":3,"Levels":[)" + levels + "]}";
}

// The accessor writes into progress, so a test may read the result from either. It is declared
// after config and progress and is therefore destroyed before them.
class BattlePass : public testing::Test {
protected:
    void SetUp() override {
        log.SetEchoLevel(engine::LogKind::Exception);
        // Messages of all kinds are collected, including those the configuration logs although it
        // is never handed this log.
        log.AddListener([this](engine::LogKind, std::string_view m) { lines.emplace_back(m); });
        config = std::make_shared<BattlePassConfig>(
            BattlePassConfig::Parse(ConfigText({"100", "100", "100"}), "bp.json"));
        accessor = std::make_unique<Repository::BattlePassProgressAccessor>(
            progress, [this](Repository::BattlePassProgress&) { ++saves; }, config);
        accessor->OnLevelUp.Connect([this] { ++levelUps; });
    }
    engine::Log log;
    std::vector<std::string> lines;
    std::shared_ptr<BattlePassConfig> config;
    Repository::BattlePassProgress progress;
    std::unique_ptr<Repository::BattlePassProgressAccessor> accessor;
    int saves = 0, levelUps = 0;
};

TEST_F(BattlePass, StarsOpenLevelsByTheirCost) {
    accessor->SetStars(40);  // below the cost: stored, saved once
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(accessor->BattlePassLevel(), 0);
    // SetStars takes a new total, not a gain: the stored 40 is replaced, so 250 - 100 - 100 leaves
    // 50 rather than 90.
    accessor->SetStars(250);  // opens levels 1 and 2, leaves 50
    EXPECT_EQ(accessor->BattlePassLevel(), 2);
    EXPECT_FLOAT_EQ(accessor->Stars(), 50.f);
    EXPECT_EQ(levelUps, 2);
    EXPECT_TRUE(accessor->NotificationsActive());
    EXPECT_EQ(saves, 1 + 2 * 2 + 1);  // each level saves twice (level, badge), then the stars
    accessor->SetStars(100);          // exactly the cost
    EXPECT_EQ(accessor->BattlePassLevel(), 3);
    EXPECT_FLOAT_EQ(accessor->Stars(), 0.f);
    int before = saves;
    accessor->SetStars(500);  // every level open: ignored
    EXPECT_FLOAT_EQ(accessor->Stars(), 0.f);
    EXPECT_EQ(saves, before);
}

TEST_F(BattlePass, AHugeGainStopsAtTheLastLevelWithTheRestKept) {
    // 3e38 is near the top of the float range and far beyond a 64-bit integer, so the number of
    // levels cannot come from an integer conversion of the stars. Taking 300 off does not change
    // it, since neighbouring floats of that size are about 2e31 apart.
    accessor->SetStars(3e38f);
    EXPECT_EQ(accessor->BattlePassLevel(), 3);
    EXPECT_EQ(levelUps, 3);
    EXPECT_GT(accessor->Stars(), 1e38f);
}

TEST_F(BattlePass, WritingTheLevelRaisesLevelUpAndTurnsTheBadgeOn) {
    // Writing the level has the effects of earning it: one signal, the badge, and two saves.
    accessor->SetBattlePassLevel(1);
    EXPECT_EQ(levelUps, 1);
    EXPECT_TRUE(accessor->NotificationsActive());
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(accessor->GetNextLevelStarsValue(), 100);
    accessor->AddReceivedCell(guids[1]);
    // Adding a cell again appends a second entry, so the size of the list counts calls, not
    // distinct cells.
    accessor->AddReceivedCell(guids[1]);
    EXPECT_EQ(progress.ReceivedCells.size(), 2u);
    EXPECT_TRUE(accessor->IsReceivedCell(guids[1]));
    EXPECT_FALSE(accessor->IsReceivedCell(guids[2]));
}

TEST_F(BattlePass, LevelsAndCellsAreFoundByNumberAndGuid) {
    // Level numbers start at 1. Zero gives null and a log line, while a number past the end, here
    // 8 of 3, gives the last level.
    EXPECT_EQ(config->GetLevel(0), nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Invalid level number: 0");
    EXPECT_EQ(config->GetLevel(3 + 5), &config->Levels.back());
    EXPECT_EQ(config->GetLevel(1)->LevelGUID(), guids[0]);
    // Level 2 has index 1, so its premium cell carries guids[3 * 1 + 2], which is guids[5].
    EXPECT_EQ(config->GetLevelCell(2, true)->GUID(), guids[5]);
    EXPECT_EQ(config->GetLevelCell(2, false)->Reward()->Type(), RewardType::Money);
    EXPECT_EQ(std::get<std::int32_t>(config->GetLevelCell(2, false)->Reward()->GetValue()), 100);
    EXPECT_EQ(config->GetLevelCell(2, true)->Reward(), nullptr);

    lines.clear();
    EXPECT_TRUE(config->IsPremiumCell(guids[2]));
    EXPECT_FALSE(config->IsPremiumCell(guids[1]));
    EXPECT_TRUE(lines.empty());
    // A regular cell and an unknown GUID both give false; only the log line tells them apart.
    EXPECT_FALSE(config->IsPremiumCell("nowhere"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Cell with GUID nowhere not found in any level."), std::string::npos);
}

TEST_F(BattlePass, BadConfigurationsAreRefusedNamingTheFileAndTheEntry) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The edited rows build the same text twice, once to change and once to find the position.
    // Swapping guids[4] for guids[1], 36 characters each, gives the regular cell of level 2 the
    // GUID of level 1's. Searching for "100}" but replacing three characters keeps the closing
    // brace.
    const Case cases[] = {
        {ConfigText({"100", "0", "100"}), "bp.json: Levels[1] (level 2).ExperienceToOpenLevel: 0 stars"},
        {ConfigText({"-5"}), "bp.json: Levels[0] (level 1).ExperienceToOpenLevel: -5 stars"},
        {ConfigText({"1.5"}), "Levels[0] (level 1).ExperienceToOpenLevel: should be a whole number"},
        {R"({"Levels":[]})", "bp.json: Levels should list at least one level"},
        {"{", "bp.json: line 1, column 2"},
        {R"({"Levels":[{"ExperienceToOpenLevel":5}]})", "Levels[0] (level 1): \"levelGUID\" is missing"},
        {ConfigText({"1", "1"}).replace(ConfigText({"1", "1"}).find(guids[4]), 36, guids[1]),
         "is used twice"},
        {std::string(ConfigText({"1"})).replace(ConfigText({"1"}).find("Money"), 5, "Gold"),
         "Levels[0] (level 1).RegularCell.reward: \"Gold\" is not a reward type"},
        {std::string(ConfigText({"1"})).replace(ConfigText({"1"}).find("100}"), 3, "\"many\""),
         "RegularCell.reward: \"Value\" should be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)BattlePassConfig::Parse(c.text, "bp.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(BattlePassData, TheShippedConfigurationLoadsAndValidationFillsGuids) {
    auto config =
        BattlePassConfig::Load(std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data/battle_pass.json");
    EXPECT_EQ(config.Levels.size(), static_cast<size_t>(config.TotalLevels));
    // The written form must pass Parse and come out unchanged when written again.
    auto again = BattlePassConfig::Parse(config.ToText(), "written");
    EXPECT_EQ(again.ToText(), config.ToText());

    engine::Random random(3);
    BattlePassConfig fresh;
    fresh.TotalLevels = 2;
    fresh.Validate(random);
    ASSERT_EQ(fresh.Levels.size(), 2u);
    EXPECT_EQ(fresh.Levels[0].RegularCell.GUID().size(), 36u);
    EXPECT_NE(fresh.Levels[0].RegularCell.GUID(), fresh.Levels[0].PremiumCell.GUID());
    std::string kept = fresh.Levels[1].LevelGUID();
    // Validate fits the list to TotalLevels: going from 2 to 1 drops the second level, and going
    // back to 2 makes a new one with a new GUID.
    fresh.TotalLevels = 1;
    fresh.Validate(random);
    EXPECT_EQ(fresh.Levels.size(), 1u);
    fresh.TotalLevels = 2;
    fresh.Validate(random);
    EXPECT_NE(fresh.Levels[1].LevelGUID(), kept);  // a removed level does not come back
}

}  // namespace
}  // namespace Corvel
