/*
 * Checks the tally of what a player earns in a level: coins picked up on the way, the row for the
 * finishing place, the multiplier and the one-time first reward. The service adds up in memory,
 * and the save counter shows when the repository is touched, which here happens only for the first
 * reward. Fake level and catalogue objects supply the two conditions for it: the level is not the
 * guided one, and its index is 0.
 */
#include "foundation/template/rewards/reward_service.h"

#include "engine/storage/preferences.h"
#include "foundation/kit/storage/storage_fixture.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/repository/user_repository.h"

namespace Corvel {
namespace {

using Category = Repository::Currency::Category;

// Leaves the reward table at its default values, so the amounts expected below come from
// FinishRewards itself.
struct FakeLevel final : IRewardedLevel {
    Lumiro::LevelManagement::FinishRewards rewards;
    bool guide = false;
    [[nodiscard]] Lumiro::LevelManagement::FinishRewards GetFinishRewards() const override { return rewards; }
    [[nodiscard]] bool IsGuideLevel() const override { return guide; }
};
struct FakeCatalogue final : ICurrentLevelIndex {
    std::int32_t index = 0;
    [[nodiscard]] std::int32_t CurrentLevelIndex() const override { return index; }
};

/// The tally over an in-memory record with a one-level season pass of cost 100.
class RewardServiceTest : public Brindle::fixtures::StorageFixture {
protected:
    void SetUp() override {
        // The base SetUp has to be called by hand, because this override replaces it.
        StorageFixture::SetUp();
        auto pass = std::make_shared<BattlePassConfig>();
        pass->Levels.emplace_back("00000000-0000-4000-8000-000000000001");
        pass->Levels.emplace_back("00000000-0000-4000-8000-000000000002");
        Repository::UserRepository::Settings settings;
        settings.battlePassConfig = pass;
        repository = std::make_shared<Repository::UserRepository>(settings);
        repository->SetData(std::make_shared<Repository::User>(), [this] { ++saves; });
        // Clears whatever attaching the record may have counted, so tests start from zero.
        saves = 0;
    }
    std::shared_ptr<Repository::UserRepository> repository;
    int saves = 0;
};

TEST_F(RewardServiceTest, CoinPickupsAreAnnouncedWithTheRunningTotalAndSaveNothing) {
    RewardService rewards("RewardService", {repository});
    repository->Currency().Set(100, Category::Soft);
    // Setting the balance goes through the repository, so the counter is cleared before the
    // pickups.
    saves = 0;
    std::vector<std::pair<std::int64_t, std::int32_t>> seen;
    rewards.OnMoneyCollected.Connect(
        [&](std::int64_t total, engine::Vec3, std::int32_t amount) { seen.emplace_back(total, amount); });
    rewards.CollectCoin(5, {1, 2, 0});
    rewards.CollectCoin(10, {3, 2, 0});
    // The announced total is the stored balance plus the tally so far: 100 + 5, then 100 + 5 + 10.
    // The balance itself stays at 100.
    EXPECT_EQ(seen, (std::vector<std::pair<std::int64_t, std::int32_t>>{{105, 5}, {115, 10}}));
    EXPECT_EQ(rewards.MoneyInRepository(), 100);
    EXPECT_EQ(saves, 0);
}

TEST_F(RewardServiceTest, APlaceTakesItsRowAndCoinsPickedUpStay) {
    RewardService rewards("RewardService", {repository});
    FakeLevel level;
    FakeCatalogue catalogue;
    // An index other than 0 keeps the one-time reward out, so the plain table row is seen.
    catalogue.index = 2;
    rewards.CollectCoin(15, {});
    rewards.PlayerFinishPlace = 2;
    rewards.CalculateFinishRewards(level, catalogue);
    EXPECT_EQ(rewards.CollectedMoney(), 15 + 150);
    EXPECT_EQ(rewards.DiamondsReceived(), 2);
    EXPECT_EQ(rewards.StarsReceived(), 50);
    EXPECT_FLOAT_EQ(rewards.ExperienceReceived(), 250.f);
    // No place, fourth and sixth all get the same 25 coins. ResetData also clears the place, so it
    // has to run before the place is set.
    for (int place : {0, 4, 6}) {
        rewards.ResetData();
        rewards.PlayerFinishPlace = place;
        rewards.CalculateFinishRewards(level, catalogue);
        EXPECT_EQ(rewards.CollectedMoney(), 25) << place;
    }
    EXPECT_EQ(saves, 0);

    rewards.ResetData();
    rewards.CollectCoin(20, {});
    rewards.LevelMoneyMaxCount = 40;
    rewards.PlayerFinishPlace = 3;
    rewards.CalculateFinishRewards(level, catalogue);  // 20 + 50 coins, 1 gem, 25 stars, 100 experience
    // Coins and gems are multiplied, stars and experience are not. Picked-up coins count too: (20
    // + 50) * 3 = 210.
    rewards.MultiplyRewards(3);
    EXPECT_EQ(rewards.CollectedMoney(), 210);
    EXPECT_EQ(rewards.DiamondsReceived(), 3);
    EXPECT_EQ(rewards.StarsReceived(), 25);
    EXPECT_FLOAT_EQ(rewards.ExperienceReceived(), 100.f);
    rewards.ResetData();
    EXPECT_EQ(rewards.LevelMoneyMaxCount, 0);
    EXPECT_EQ(rewards.PlayerFinishPlace, 0);
    EXPECT_EQ(rewards.CollectedMoney(), 0);
}

TEST_F(RewardServiceTest, TheFirstRegularLevelCreditsTheOneTimeRewardOnce) {
    RewardService rewards("RewardService", {repository});
    FakeLevel level;
    FakeCatalogue catalogue;
    rewards.PlayerFinishPlace = 1;
    rewards.CalculateFinishRewards(level, catalogue);
    // The one-time reward takes the place of the table's 100 stars for first place; added together
    // they would give 120.
    EXPECT_EQ(rewards.StarsReceived(), 20);
    EXPECT_FLOAT_EQ(rewards.ExperienceReceived(), 150.f);
    EXPECT_FLOAT_EQ(repository->BattlePassProgress().Stars(), 20.f);
    EXPECT_EQ(repository->Profile().Level(), 2);  // 150 is the cost of level 2
    EXPECT_FLOAT_EQ(repository->Profile().Experience(), 0.f);
    EXPECT_TRUE(repository->Profile().FirstRewardTaken());
    EXPECT_GT(saves, 0);

    rewards.CalculateFinishRewards(level, catalogue);  // a second finish: the table only
    EXPECT_EQ(rewards.StarsReceived(), 100);
    // The second calculation changes the tally only: the pass still holds the 20 stars credited
    // before.
    EXPECT_FLOAT_EQ(repository->BattlePassProgress().Stars(), 20.f);
}

TEST_F(RewardServiceTest, NoFirstRewardOnTheGuidedLevelOrLaterLevels) {
    RewardService rewards("RewardService", {repository});
    FakeLevel guided;
    guided.guide = true;
    FakeCatalogue first, later;
    later.index = 1;
    FakeLevel regular;
    // Each call breaks one condition: the first is guided at index 0, the second is regular at
    // index 1.
    rewards.CalculateFinishRewards(guided, first);
    rewards.CalculateFinishRewards(regular, later);
    EXPECT_FALSE(repository->Profile().FirstRewardTaken());
    EXPECT_EQ(saves, 0);
}

TEST_F(RewardServiceTest, TheStartClearsTheTallyOnlyWhileTheGuidedLevelIsUnfinished) {
    engine::Preferences preferences(data / engine::Preferences::FileName);
    PlayerPrefsStorage flags(preferences);
    RewardService rewards("RewardService", {repository});
    rewards.CollectCoin(9, {});
    PlayerPrefsStorage::SetGuideLevelComplete();
    Run(rewards.InitializeAsync());
    // With the guide flag set, starting the service keeps the 9 coins already collected.
    EXPECT_EQ(rewards.CollectedMoney(), 9);
    EXPECT_FALSE(rewards.IsInitialized());
    // Removing the keys makes the guided level count as unfinished again, so the next start clears
    // the tally.
    preferences.DeleteAll();
    Run(rewards.InitializeAsync());
    EXPECT_EQ(rewards.CollectedMoney(), 0);
}

}  // namespace
}  // namespace Corvel
