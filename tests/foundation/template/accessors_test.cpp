/*
 * Checks the accessors of a user repository over a record in memory: what each write changes,
 * whether it asks for a save and which events it raises. Every accessor works on the one shared
 * record and reports back through the callback given to SetData, which here only counts. Because
 * saves accumulate within a test, the expected numbers are running totals and adding a write
 * shifts those after it. The final test covers the time before a record is set.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/template/repository/experience_calculator.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/skins/skin_data.h"

namespace Corvel::Repository {
namespace {

using Category = Currency::Category;

/// A repository over an in-memory record that counts the saves it asks for.
class Accessors : public testing::Test {
protected:
    void SetUp() override {
        log.SetEchoLevel(engine::LogKind::Exception);
        log.AddListener([this](engine::LogKind, std::string_view m) { lines.emplace_back(m); });
        repository.OnAnalyticsEvent.Connect([this](const std::string& name, const std::string& context) {
            events.push_back(name + ": " + context);
        });
        // Matches the application version in the settings, and must be in place before the
        // repository receives the record.
        record->Version = "1";
        repository.SetData(record, [this] { ++saves; });
        // Drops whatever SetData itself may have counted, so each test begins at zero.
        saves = 0;
    }
    static UserRepository::Settings MakeSettings() {
        UserRepository::Settings s;
        s.applicationVersion = "1";
        return s;
    }

    engine::Log log;
    std::vector<std::string> lines, events;
    // The test keeps its own share of the record, so it can look at the stored data without going
    // through an accessor.
    std::shared_ptr<User> record = std::make_shared<User>();
    UserRepository repository{MakeSettings()};
    int saves = 0;
};

TEST_F(Accessors, CurrencySavesOnlyWhenABalanceChanges) {
    auto& currency = repository.Currency();
    // None of these three alters a balance: two amounts are zero, and the third sets the value
    // already held.
    currency.Add(0, Category::Soft);
    currency.Sub(0, Category::Hard);
    currency.Set(0, Category::Soft);
    EXPECT_EQ(saves, 0);
    currency.Add(100, Category::Soft);
    currency.Sub(150, Category::Soft);  // no lower bound: callers check Enough first
    currency.Set(7, Category::Hard);
    EXPECT_EQ(saves, 3);
    // 100 - 150, so the balance may go below zero.
    EXPECT_EQ(currency.Get(Category::Soft), -50);
    EXPECT_FALSE(currency.Enough(1, Category::Soft));
    EXPECT_TRUE(currency.Enough(7, Category::Hard));
    currency.Add(INT64_MAX, Category::Hard);  // saturates instead of overflowing
    EXPECT_EQ(currency.Get(Category::Hard), INT64_MAX);
}

TEST_F(Accessors, ProfileNameAvatarAndFirstRewardSaveAsTheirRulesSay) {
    auto& profile = repository.Profile();
    int renamed = 0;
    profile.OnNameChange.Connect([&] { ++renamed; });
    // An empty name is refused with false, and nothing is saved.
    EXPECT_FALSE(profile.SetName(""));
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(profile.SetName("User"));  // the current name still saves and announces
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(renamed, 1);
    profile.SetAvatar("");  // unchanged
    EXPECT_EQ(saves, 1);
    // A new avatar saves, and the flag saves even without a change, so the total goes from 1 to 3.
    profile.SetAvatar("cat-2");
    profile.SetFirstRewardTaken(false);  // unchanged, still saved
    EXPECT_EQ(saves, 3);
}

TEST_F(Accessors, ExperienceLevelsUpOnceAPerLevelReachedWithAnEventEach) {
    auto& profile = repository.Profile();
    std::vector<int> levels;
    // The handler reads the level back, so the new value must already be stored when the event is
    // raised.
    profile.OnLevelChanged.Connect([&] { levels.push_back(profile.Level()); });
    profile.SetExperience(400);  // 400 - 150 = 250 at level 2, 250 - 225 = 25 at level 3
    EXPECT_EQ(profile.Level(), 3);
    EXPECT_FLOAT_EQ(profile.Experience(), 25.f);
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
    EXPECT_EQ(events, (std::vector<std::string>{"Player Level Up: The player gained a level 2",
                                                "Player Level Up: The player gained a level 3"}));
    EXPECT_EQ(saves, 3);  // one per level, one for the experience

    // The value given replaces the 25 left over before and is not added to it, otherwise 25 would
    // remain.
    profile.SetExperience(338);  // exactly the cost of level 4
    EXPECT_EQ(profile.Level(), 4);
    EXPECT_FLOAT_EQ(profile.Experience(), 0.f);

    profile.SetLevel(1);  // a direct write: event and save, experience untouched
    // Half of the 150 that level 2 costs, hence 1.5 at level 1.
    profile.SetExperience(75);
    EXPECT_FLOAT_EQ(profile.FractionalLevel(), 1.5f);
}

TEST_F(Accessors, ExperienceGathersAtTheLastLevel) {
    auto& profile = repository.Profile();
    profile.SetLevel(18);
    events.clear();
    // The first term is the cost of level 19, so 1000 is left over there.
    profile.SetExperience(221684.f + 1000.f);
    EXPECT_EQ(profile.Level(), Lumirow::ExperienceCalculator::MaxLevel);
    EXPECT_FLOAT_EQ(profile.Experience(), 1000.f);
    // No further level exists, so the whole amount is kept and no event follows. The single event
    // counted below is the step from 18 to 19.
    profile.SetExperience(1e9f);
    EXPECT_EQ(profile.Level(), 19);
    EXPECT_FLOAT_EQ(profile.Experience(), 1e9f);
    EXPECT_EQ(events.size(), 1u);
    // At the last level the fraction adds nothing, however much experience has gathered. A level
    // outside the range costs 0.
    EXPECT_FLOAT_EQ(profile.FractionalLevel(), 19.f);
    EXPECT_FLOAT_EQ(Lumirow::ExperienceCalculator::GetLevelCost(20), 0.f);
    EXPECT_FLOAT_EQ(Lumirow::ExperienceCalculator::GetLevelCost(0), 0.f);
    EXPECT_FLOAT_EQ(Lumirow::ExperienceCalculator::GetLevelCost(1), 1.f);
}

TEST_F(Accessors, LevelRecordsAreLookedUpAddedAndUpdated) {
    auto& levels = repository.GameLevel();
    // With false a missing entry gives null and is not created. With true it is added, still
    // without a time.
    EXPECT_EQ(levels.Get("a", false), nullptr);
    EXPECT_TRUE(record->GameLevels.Levels.empty());
    LevelRepositoryData* a = levels.Get("a", true);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->TimeRecord.has_value());
    levels.Add("a", "01:00.000");  // existing: left alone
    EXPECT_FALSE(a->TimeRecord.has_value());
    EXPECT_EQ(saves, 0);  // lookups and Add save nothing

    levels.Update("a", "00:59.000");
    // Neither an empty text nor an absent one overwrites an existing time, and neither saves. The
    // two saves counted below are the first update and the new entry "b".
    levels.Update("a", "");  // keeps the time
    levels.Update("a", std::nullopt);
    EXPECT_EQ(a->TimeRecord, "00:59.000");
    levels.Update("b", "");  // a new entry with the empty text
    EXPECT_EQ(levels.Get("b", false)->TimeRecord, "");
    EXPECT_EQ(saves, 2);
    // Get hands out plain pointers, so adding many entries must not move those already given out.
    for (int i = 0; i < 100; ++i) levels.Get("more" + std::to_string(i), true);
    EXPECT_EQ(a, levels.Get("a", false));  // entries stay put as others are added
}

TEST_F(Accessors, EquipmentWritesAlwaysSaveAndSetNewSkinPicksThePart) {
    auto& equipped = repository.PlayerEquippedItems();
    // Writing the hat already worn still counts as a save, unlike an unchanged avatar.
    equipped.SetHat(equipped.Hat());
    EXPECT_EQ(saves, 1);
    engine::Random random;
    using Lumiro::Skins::SkinData;
    using Lumiro::Skins::SkinType;
    equipped.SetNewSkin(SkinData(random, "Hat/Cap", ShopItemUnlockType::Money, 10, SkinType::Hat));
    equipped.SetNewSkin(SkinData(random, "Body/Scarf", ShopItemUnlockType::Money, 10, SkinType::Body));
    equipped.SetNewSkin(SkinData(random, "Skins/Skins_Snow", ShopItemUnlockType::Money, 10, SkinType::Skin));
    equipped.SetNewSkin(SkinData(random, "Face/Smile", ShopItemUnlockType::Money, 10, SkinType::Face));
    EXPECT_EQ(saves, 5);
    auto parts = equipped.GetPlayerSkinParts();
    EXPECT_EQ(parts.skin, "Skins/Skins_Snow");
    EXPECT_EQ(parts.hat, "Hat/Cap");
    EXPECT_EQ(parts.face, "Face/Smile");
    EXPECT_EQ(parts.body, "Body/Scarf");
    // A type outside the known ones throws before anything is saved, so the count stays at 5.
    EXPECT_THROW(
        equipped.SetNewSkin(SkinData(random, "Tail/Long", ShopItemUnlockType::Money, 0, SkinType{7})),
        std::out_of_range);
    EXPECT_EQ(saves, 5);
}

TEST_F(Accessors, UnlockedItemsKeepRepeats) {
    auto& unlocked = repository.UnlockedEquipmentItems();
    EXPECT_TRUE(unlocked.IsLockedShopItem("g"));
    unlocked.UnlockShopItem("g");
    unlocked.UnlockShopItem("g");
    // Each unlock is appended without a check for repeats, and each one saves. The lookup is
    // sensitive to case, so "G" is still locked.
    EXPECT_EQ(unlocked.UnlockedItems().size(), 2u);
    EXPECT_FALSE(unlocked.IsLockedShopItem("g"));
    EXPECT_TRUE(unlocked.IsLockedShopItem("G"));
    EXPECT_EQ(saves, 2);
}

TEST_F(Accessors, ResetRestoresDefaultsInPlaceKeepsTheVersionAndSaves) {
    repository.Currency().Add(5, Category::Soft);
    repository.Profile().SetName("Ann");
    repository.GameLevel().Update("a", "00:01.000");
    // Taken before the reset on purpose: callers may hold on to an accessor, and it must then show
    // the defaults.
    auto& profile = repository.Profile();
    saves = 0;
    repository.Reset();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(record->Version, "1");
    EXPECT_EQ(profile.Name(), "User");  // the same accessor, over the reset record
    EXPECT_EQ(repository.Currency().Get(Category::Soft), 0);
    EXPECT_TRUE(record->GameLevels.Levels.empty());
}

TEST(UserRepositoryBeforeStart, AccessorsAreRefusedUntilTheRecordArrives) {
    // SetData is never called here, so there is no record for an accessor to work on and asking
    // for one throws.
    UserRepository repository({});
    EXPECT_THROW((void)repository.Profile(), std::logic_error);
    EXPECT_FALSE(repository.HasData());
}

}  // namespace
}  // namespace Corvel::Repository
