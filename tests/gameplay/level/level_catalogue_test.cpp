/*
 * Follows level data from JSON text to the player's progress. The loader turns a text into a pack
 * or throws an error that carries file, place and reason; a theme manager swaps sprite sets below
 * an object; GlobalLevelsData joins a pack to the player's repository to decide which levels are
 * open, which is current and which time is best. Lock state is read back from the pack the test
 * shares with GlobalLevelsData. A bad index or an empty pack throws, while a bad time is reported
 * through the engine's log, so that fixture collects logged errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "foundation/template/repository/user_repository.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/levels_pack_loader.h"

namespace Lumiro::LevelManagement {
namespace {

using Utilities::TimeSpan;

TimeSpan Ms(std::int64_t milliseconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(milliseconds));
}

// Builds a pack without the loader, so no names or maps are needed. The levels are "level-0"
// upwards; the guide is passed separately and is no part of the count. PackOf(0) makes an empty
// pack, which the loader itself would refuse.
std::shared_ptr<LevelsPack> PackOf(int levels) {
    std::vector<LevelViewData> list;
    for (int i = 0; i < levels; ++i) {
        auto level = std::make_shared<LevelTemplate>();
        level->levelId = "level-" + std::to_string(i);
        list.emplace_back(level);
    }
    auto guide = std::make_shared<LevelTemplate>();
    guide->levelId = "guide";
    // Set by hand here; when the loader reads "guideLevel" it sets this flag itself.
    guide->isGuideLevel = true;
    return std::make_shared<LevelsPack>(std::move(list), LevelViewData(guide));
}

TEST(LevelsPackLoaderTest, ReadsLevelsInOrderWithRewardsThemesAndDefaults) {
    // Level a fills every optional member and level b none, so a shows what is read and b which
    // defaults apply.
    auto pack = LevelsPackLoader().Parse(R"({
      "themes": [ { "theme": "City", "name": "Downtown", "preview": "previews/city.png" },
                  { "theme": "City", "name": "" } ],
      "guideLevel": { "id": "guide", "name": "First Steps", "map": "guide.tmx" },
      "levels": [
        { "id": "a", "name": "Alpha", "map": "a.tmx", "theme": "City", "difficulty": "Hard",
          "rewards": { "second": { "money": 99 } }, "recordings": [ "a/1.json", "a/2.json" ] },
        { "id": "b", "name": "Beta", "map": "b.tmx" } ] })",
                                         "levels.json");
    // The guided level is kept outside the list and is not counted.
    ASSERT_EQ(pack->Count(), 2);
    const LevelTemplate& a = pack->GetLevelById(0).LevelInfo();
    EXPECT_EQ(a.levelId, "a");
    EXPECT_EQ(a.levelDifficulty, LevelDifficulty::Hard);
    EXPECT_EQ(a.finishRewards.SecondPlaceReward.Money, 99);
    EXPECT_EQ(a.finishRewards.SecondPlaceReward.Diamonds, 2);  // the rest of the row keeps the defaults
    // A row the text does not mention keeps its defaults whole, just as the unnamed members of the
    // second row do.
    EXPECT_EQ(a.finishRewards.FirstPlaceReward.Money, 300);
    EXPECT_EQ(a.botGhostsPatterns, (std::vector<std::string>{"a/1.json", "a/2.json"}));
    // The last matching theme pair names it, and its empty name falls back to the theme's own name.
    EXPECT_EQ(a.GetLevelLocation(), "City");
    // Name and preview are settled separately: the later City entry has no preview, so the path
    // from the earlier one still holds.
    EXPECT_EQ(a.GetLocationPreview(), "previews/city.png");
    const LevelTemplate& b = pack->GetLevelById(1).LevelInfo();
    EXPECT_EQ(b.levelDifficulty, LevelDifficulty::Easy);
    // Without a "theme" the level falls back to Laboratory, and as no entry names that theme, its
    // own name is shown.
    EXPECT_EQ(b.GetLevelLocation(), "Laboratory");
    EXPECT_TRUE(pack->GuideLevel().LevelInfo().isGuideLevel);
    EXPECT_FALSE(b.isGuideLevel);
    // Levels come out of the loader locked; opening them is left to GlobalLevelsData.
    EXPECT_TRUE(pack->GetLevelById(0).IsLocked());
    // GetLevelId is the reverse of GetLevelById and gives the position in the list, not the text
    // id. The guide has no position, hence -1.
    EXPECT_EQ(pack->GetLevelId(pack->GetLevelById(1)), 1);
    EXPECT_EQ(pack->GetLevelId(pack->GuideLevel()), -1);
}

TEST(LevelThemeManagerTest, ApplyingTheThemesLibraryReachesEverySetDrawnSpriteBelowTheObject) {
    engine::SimulatedClock clock;
    engine::Engine engine(clock);
    engine.GetLog().SetEchoLevel(engine::LogKind::Exception);
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    engine::Object& level = scene.CreateObject("Level");
    // An empty set name gives the renderer one fixed sprite instead of a set, which is the case
    // the theme must leave alone.
    auto drawing = [](engine::Object& o, std::string_view set) -> engine::SpriteRenderer& {
        auto& sprite = o.Add<engine::SpriteRenderer>();
        if (set.empty())
            sprite.SetSprite("crate");
        else
            sprite.SetSpriteSet(set);
        return sprite;
    };
    auto& own = drawing(level, "walls");
    auto& child = drawing(level.CreateChild("Room"), "walls");
    // Child(0) is Room, because it was the first child created, so Door sits two levels below the
    // object. Creating another child before Room would break this.
    auto& grandchild = drawing(level.Child(0).CreateChild("Door"), "doors");
    auto& plain = drawing(level.CreateChild("Crate"), "");

    LevelThemeManager city(LevelThemes::City, {{LevelThemes::City, "Downtown", "", "city-set"}});
    city.ApplyThemeLibraries(&level);
    EXPECT_EQ(own.SpriteSet(), "walls");  // the object itself is left as it is
    EXPECT_EQ(child.SpriteSet(), "city-set");
    // Door had a different set from Room and gets the theme's all the same: the old set's name
    // plays no part.
    EXPECT_EQ(grandchild.SpriteSet(), "city-set");
    EXPECT_EQ(plain.SpriteSet(), "");

    // A theme without a library says so and changes nothing.
    std::uint64_t warnings = engine.GetLog().Count(engine::LogKind::Warning);
    // The count is compared with the one taken just before, so warnings from earlier steps do not
    // matter.
    LevelThemeManager(LevelThemes::Ruins, {}).ApplyThemeLibraries(&level);
    EXPECT_EQ(engine.GetLog().Count(engine::LogKind::Warning), warnings + 1);
    EXPECT_EQ(child.SpriteSet(), "city-set");
    // A null object is accepted; the check is simply that the call returns.
    city.ApplyThemeLibraries(nullptr);
}

TEST(LevelsPackLoaderTest, BadDataIsRefusedWithThePlaceAndTheReason) {
    const std::string guide = R"("guideLevel": { "id": "g", "name": "G", "map": "g.tmx" })";
    // The place is the path of the faulty member inside the JSON, with list positions counted from
    // 0, as in "levels[0].rewards.first.money".
    struct Case {
        std::string text, place, reason;
    };
    // Each text has a single fault, so the expected place does not depend on the order in which
    // the loader checks things. The repeated id "g" is the guide's, so the guide takes part in the
    // check for unique ids. "reward" for "rewards" shows that a misspelt member is refused instead
    // of being ignored.
    const std::vector<Case> cases = {
        {"{ " + guide + " }", "levels", "missing; the pack needs at least one level"},
        {"{ " + guide + R"(, "levels": [] })", "levels", "is empty; the pack needs at least one level"},
        {R"({ "levels": [ { "id": "a", "name": "A", "map": "a.tmx" } ] })", "guideLevel",
         "missing; the pack needs its guided first level"},
        {"{ " + guide + R"(, "levels": [ { "id": "a", "map": "a.tmx" } ] })", "levels[0].name",
         "missing; it is required"},
        {"{ " + guide + R"(, "levels": [ { "id": "g", "name": "A", "map": "a.tmx" } ] })", "levels[0].id",
         "\"g\" is already the id of another level"},
        {"{ " + guide + R"(, "levels": [ { "id": "a", "name": "A", "map": "a.tmx", "theme": "Moon" } ] })",
         "levels[0].theme",
         "unknown theme \"Moon\"; expected Laboratory, City, Shaft, Factory, Prison or Ruins"},
        {"{ " + guide + R"(, "levels": [ { "id": "a", "name": "A", "map": "a.tmx", "difficulty": 2 } ] })",
         "levels[0].difficulty", "expected a text, found 2"},
        {"{ " + guide +
             R"(, "levels": [ { "id": "a", "name": "A", "map": "a.tmx", "rewards": { "first": { "money": "ten" } } } ] })",
         "levels[0].rewards.first.money", "expected a whole number, found \"ten\""},
        {"{ " + guide +
             R"(, "levels": [ { "id": "a", "name": "A", "map": "a.tmx", "rewards": { "fourth": {} } } ] })",
         "levels[0].rewards.fourth", "unknown member; expected one of first, second, third, others"},
        {"{ " + guide +
             R"(, "levels": [ { "id": "a", "name": "A", "map": "a.tmx", "recordings": [ 3 ] } ] })",
         "levels[0].recordings[0]", "expected a file name, found 3"},
        {"{ " + guide + R"(, "levels": [ { "id": "a", "name": "A", "map": "a.tmx", "reward": {} } ] })",
         "levels[0].reward",
         "unknown member; expected one of id, name, map, theme, difficulty, rewards, recordings"},
    };
    for (const Case& c : cases) {
        try {
            (void)LevelsPackLoader().Parse(c.text, "levels.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const LevelsPackError& e) {
            EXPECT_EQ(e.File(), "levels.json");
            EXPECT_EQ(e.Place(), c.place) << c.text;
            EXPECT_EQ(e.Reason(), c.reason) << c.text;
            // The message is exactly file, place and reason joined by ": ", so code that needs one
            // part can take it from the accessors instead of splitting the text.
            EXPECT_EQ(std::string(e.what()), "levels.json: " + c.place + ": " + c.reason);
        }
    }
    try {
        (void)LevelsPackLoader().Parse("{ \"levels\": [ }", "levels.json");
        ADD_FAILURE() << "accepted broken JSON";
    } catch (const LevelsPackError& e) {
        // Broken JSON has no member path, so the place is a line and column counted from 1: the
        // stray closing brace is the 15th character.
        EXPECT_EQ(e.Place(), "line 1, column 15");
    }
}

TEST(LevelsPackLoaderTest, WithALevelsFolderMissingMapsAndRecordingsAreRefused) {
    std::filesystem::path folder = std::filesystem::path(LUMIRO_SOURCE_DIR) / "tests/gameplay/level/fixtures";
    // Given a folder, the loader also looks for the files a level names. The tests above use a
    // loader without one and can therefore name maps such as "a.tmx" freely.
    LevelsPackLoader loader(folder);
    const std::string guide = R"("guideLevel": { "id": "g", "name": "G", "map": "guide.tmx" })";
    // Shows first that both maps are found, so the refusal below can come from the recording
    // alone.
    EXPECT_NO_THROW((void)loader.Parse(
        "{ " + guide + R"(, "levels": [ { "id": "a", "name": "A", "map": "race.tmx" } ] })", "levels.json"));
    try {
        (void)loader.Parse(
            "{ " + guide +
                R"(, "levels": [ { "id": "a", "name": "A", "map": "race.tmx", "recordings": [ "gone.json" ] } ] })",
            "levels.json");
        ADD_FAILURE() << "accepted a missing recording";
    } catch (const LevelsPackError& e) {
        EXPECT_EQ(e.Place(), "levels[0].recordings[0]");
        EXPECT_EQ(e.Reason(), "no file \"gone.json\" in the levels folder");
    }
}

/// The catalogue's state over an in-memory player record.
class GlobalLevelsDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.GetLog().SetEchoLevel(engine::LogKind::Exception);
        // Keeps errors and drops the other kinds, so a test can compare the exact number and text
        // of what was reported.
        engine.GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            if (kind == engine::LogKind::Error) errors.emplace_back(message);
        });
        repository->SetData(std::make_shared<Corvel::Repository::User>(), [this] { ++saves; });
    }
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    std::shared_ptr<Corvel::Repository::UserRepository> repository =
        std::make_shared<Corvel::Repository::UserRepository>(Corvel::Repository::UserRepository::Settings{});
    std::vector<std::string> errors;
    int saves = 0;
};

TEST_F(GlobalLevelsDataTest, ThePlayerLevelUnlocksLevelsAndTheHighestIsCurrentAtStart) {
    struct Case {
        // lastUnlocked is an index from 0, one below the player level and capped at the last
        // level: player level 4 opens 0 to 3, and player level 12 with ten levels stops at 9.
        int playerLevel, levels, lastUnlocked;
    };
    for (Case c : {Case{1, 10, 0}, Case{4, 10, 3}, Case{12, 10, 9}}) {
        // Set before GlobalLevelsData is built, because the constructor picks the open levels and
        // the current one from it.
        repository->Profile().SetLevel(c.playerLevel);
        auto pack = PackOf(c.levels);
        GlobalLevelsData data(pack, repository);
        EXPECT_EQ(data.LastUnlockedLevel(), c.lastUnlocked);
        EXPECT_EQ(data.CurrentLevelIndex(), c.lastUnlocked);
        for (int i = 0; i < c.levels; ++i) EXPECT_EQ(pack->GetLevelById(i).IsLocked(), i > c.lastUnlocked);
    }

    repository->Profile().SetLevel(3);
    auto pack = PackOf(10);
    GlobalLevelsData data(pack, repository);
    // Moves off the starting choice of 2, so that the level-up below can be seen to leave the
    // current index alone.
    data.SetCurrentLevelIndex(1);
    repository->Profile().SetLevel(4);  // a level-up opens the next level and leaves the current one
    // No method of data was called in between: it follows the change in the profile by itself.
    EXPECT_FALSE(pack->GetLevelById(3).IsLocked());
    EXPECT_EQ(data.LastUnlockedLevel(), 3);
    EXPECT_EQ(data.CurrentLevelIndex(), 1);
    repository->Profile().SetLevel(11);  // past the pack: nothing changes
    // Player level 11 would mean index 10, which a pack of ten does not have. A change during play
    // is then ignored, unlike at construction, where a level past the end is capped.
    EXPECT_EQ(data.LastUnlockedLevel(), 3);
    data.OpenAllLevels();
    EXPECT_EQ(data.LastUnlockedLevel(), 9);
    // Opening everything also moves the current index to the last level, which a level-up does not
    // do.
    EXPECT_EQ(data.CurrentLevelIndex(), 9);
}

TEST_F(GlobalLevelsDataTest, AnIndexOutsideThePackIsRefusedAndTheCurrentOneKept) {
    GlobalLevelsData data(PackOf(5), repository);
    data.SetCurrentLevelIndex(2);
    // The nearest wrong values on either side of the valid range 0 to 4.
    for (int bad : {-1, 5}) {
        try {
            data.SetCurrentLevelIndex(bad);
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& e) {
            // The whole text is compared, including the number of levels at its end, so changing
            // the wording means changing this test too.
            EXPECT_EQ(
                std::string(e.what()),
                fmt::format(
                    "levelId: Incorrect levelId: {}, expected value greater or equals to 0 or less then 5",
                    bad));
        }
    }
    EXPECT_EQ(data.CurrentLevelIndex(), 2);
    // An empty pack has no valid index to make current, so construction itself fails.
    EXPECT_THROW(GlobalLevelsData(PackOf(0), repository), std::out_of_range);
}

TEST_F(GlobalLevelsDataTest, ABestTimeIsStoredOnlyWhenStrictlyFaster) {
    GlobalLevelsData data(PackOf(1), repository);
    auto& levels = repository->GameLevel();
    levels.Update("lab", "01:05.250");
    struct Case {
        std::int64_t ms;
        const char* stored;
    };
    // The cases run in order on one record that starts at 65250 ms. An equal time and a slower
    // 70000 change nothing, 65249 wins by a millisecond, 4503120 is over an hour and loses, and
    // 61000 wins again. Reordering them would change the expected texts.
    for (Case c : {Case{65250, "01:05.250"}, Case{70000, "01:05.250"}, Case{65249, "01:05.249"},
                   Case{4'503'120, "01:05.249"}, Case{61'000, "01:01.000"}}) {
        data.UpdateLevelRecord("lab", Ms(c.ms));
        EXPECT_EQ(levels.Get("lab", false)->TimeRecord, c.stored) << c.ms;
    }
    EXPECT_TRUE(errors.empty());

    // A level without a record gets one; a zero time writes none and is an error.
    data.UpdateLevelRecord("new", TimeSpan::zero());
    ASSERT_NE(levels.Get("new", false), nullptr);
    EXPECT_FALSE(levels.Get("new", false)->TimeRecord.has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Invalid record time: 00:00:00 is not allowed.");

    // A stored text that does not read is never replaced.
    levels.Update("broken", "soon");
    data.UpdateLevelRecord("broken", Ms(1000));
    // One second would beat almost any time, but with nothing readable to compare against, the
    // stored text is kept and the problem is logged.
    EXPECT_EQ(levels.Get("broken", false)->TimeRecord, "soon");
    // The list is not cleared between steps, so this count includes the error from the zero time.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "Invalid time format in database: soon");
}

}  // namespace
}  // namespace Lumiro::LevelManagement

namespace Lumiro::LevelManagement {
namespace {

TEST(LevelsPackLoaderTest, TheShippedCatalogueReads) {
    auto pack = LevelsPackLoader().Load(std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data/levels.json");
    ASSERT_GE(pack->Count(), 1);
    // This line and the next pin values of the shipped file: renaming the guide's id or the first
    // level's location in levels.json means changing them here.
    EXPECT_EQ(pack->GuideLevel().LevelInfo().levelId, "guide");
    EXPECT_EQ(pack->GetLevelById(0).LevelInfo().GetLevelLocation(), "Sparks Lab");
}

}  // namespace
}  // namespace Lumiro::LevelManagement
