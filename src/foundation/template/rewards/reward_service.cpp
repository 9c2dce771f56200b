/*
 * Keeps the running totals of one race in memory and works out what the finish place adds to them.
 * Coins build up through CollectCoin, CalculateFinishRewards then reads PlayerFinishPlace, and
 * MultiplyRewards scales the result, so the place has to be written before the calculation. The
 * saved balance is only read here.
 */
#include "foundation/template/rewards/reward_service.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/repository/user_repository.h"

namespace Corvel {
namespace {

/// The tally is 32-bit; a sum past the range stops at its end instead of wrapping.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

RewardService::RewardService(std::string name, Settings settings)
    : Brindle::Service(std::move(name)), settings(std::move(settings)) {
    // `this->` matters: the plain name is the constructor parameter, which has already been moved
    // from.
    if (!this->settings.userRepository)
        throw std::invalid_argument("RewardService needs the user repository");
}

engine::Task<> RewardService::InitializeAsync() {
    auto base = Brindle::Service::InitializeAsync();
    co_await base;
    if (!PlayerPrefsStorage::IsGuideLevelComplete()) ResetData();
}

void RewardService::ResetData() {
    experienceReceived = 0.f;
    collectedMoney = 0;
    diamondsReceived = 0;
    starsReceived = 0;
    LevelMoneyMaxCount = 0;
    PlayerFinishPlace = 0;
}

std::int64_t RewardService::MoneyInRepository() const {
    return settings.userRepository->Currency().Get(Repository::Currency::Category::Soft);
}

void RewardService::CollectCoin(std::int32_t amount, engine::Vec3 moneyPosition) {
    // Widening before the addition keeps the sum exact: 2147483647 + 10 gives 2147483657, which
    // Clamped cuts back to 2147483647.
    collectedMoney = Clamped(std::int64_t{collectedMoney} + amount);
    // With no listener the repository is not read at all.
    if (!OnMoneyCollected.Empty())
        OnMoneyCollected.Raise(MoneyInRepository() + collectedMoney, moneyPosition, amount);
}

void RewardService::CalculateFinishRewards(const IRewardedLevel& currentLevel,
                                           const ICurrentLevelIndex& globalLevelsData) {
    // The table is returned by value, so this local copy must outlive `place`, which refers into
    // it.
    const auto rewards = currentLevel.GetFinishRewards();
    const auto& place = rewards.ForPlace(PlayerFinishPlace);
    collectedMoney = Clamped(std::int64_t{collectedMoney} + place.Money);
    diamondsReceived = place.Diamonds;
    starsReceived = place.Stars;
    experienceReceived = static_cast<float>(place.Experience);

    auto& repository = *settings.userRepository;
    // With the default table a first place here keeps its 300 coins and 3 gems, but its 100 stars
    // and 500 experience become 20 and 150.
    if (globalLevelsData.CurrentLevelIndex() == 0 && !currentLevel.IsGuideLevel() &&
        !repository.Profile().FirstRewardTaken()) {
        starsReceived = FirstRewardStars;
        experienceReceived = FirstRewardExperience;
        auto& pass = repository.BattlePassProgress();
        pass.SetStars(pass.Stars() + static_cast<float>(FirstRewardStars));
        auto& profile = repository.Profile();
        profile.SetExperience(profile.Experience() + FirstRewardExperience);
        profile.SetFirstRewardTaken(true);
    }
}

void RewardService::MultiplyRewards(std::int32_t multiplier) {
    // The product of two 32-bit values fits in 64 bits, so clamping afterwards is exact:
    // 2000000000 times 2 ends at 2147483647.
    collectedMoney = Clamped(std::int64_t{collectedMoney} * multiplier);
    diamondsReceived = Clamped(std::int64_t{diamondsReceived} * multiplier);
}

}  // namespace Corvel
