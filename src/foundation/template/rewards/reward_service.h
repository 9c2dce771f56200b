#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "foundation/kit/service.h"
#include "foundation/template/rewards/rewarded_level.h"

namespace Corvel {

namespace Repository {
class UserRepository;
}

/// The tally of the race being played: coins picked up, the finish place, and the gems, season-pass
/// stars and experience the place earns. Nothing of it is saved; the menus credit it and clear it.
/// The one exception is the one-time first reward of the first regular level, which this service
/// credits itself. Main thread only.
class RewardService final : public Brindle::Service {
public:
    struct Settings {
        std::shared_ptr<Repository::UserRepository> userRepository;
    };

    /// The start gives 20 stars and 150 experience once, on the first regular level.
    static constexpr std::int32_t FirstRewardStars = 20;
    static constexpr float FirstRewardExperience = 150.f;

    RewardService(std::string name, Settings settings);

    /// The service line; clears the tally while the guided level is not finished. Does not set
    /// `initialized`.
    engine::Task<> InitializeAsync() override;

    /// Clears all six values.
    void ResetData();
    /// Adds a picked-up coin's value and raises OnMoneyCollected with the saved balance plus the coins
    /// of the race, the coin's position and its value. Saves nothing.
    void CollectCoin(std::int32_t amount, engine::Vec3 moneyPosition);
    /// The rewards of PlayerFinishPlace from the level's table: its coins are added to the race's,
    /// its gems, stars and experience replace earlier ones. On the first regular level (index 0, not the
    /// guided one) while the first reward has not been taken, the tally's stars and experience become
    /// 20 and 150 and are credited to the season pass and the profile at once (this saves).
    void CalculateFinishRewards(const IRewardedLevel& currentLevel,
                                const ICurrentLevelIndex& globalLevelsData);
    /// Multiplies the coins and gems (after a rewarded ad); stars and experience stay.
    void MultiplyRewards(std::int32_t multiplier);

    /// The saved coin balance.
    [[nodiscard]] std::int64_t MoneyInRepository() const;

    [[nodiscard]] float ExperienceReceived() const { return experienceReceived; }
    [[nodiscard]] std::int32_t CollectedMoney() const { return collectedMoney; }
    [[nodiscard]] std::int32_t DiamondsReceived() const { return diamondsReceived; }
    [[nodiscard]] std::int32_t StarsReceived() const { return starsReceived; }

    /// Sum of the values of all coins that appeared in the level; the coins write it.
    std::int32_t LevelMoneyMaxCount = 0;
    /// The player's place, 1 for the winner; 0 while not finished. The finish zone writes it.
    std::int32_t PlayerFinishPlace = 0;

    /// (saved balance + coins of the race, coin position, coin value) at each pickup.
    engine::Signal<std::int64_t, engine::Vec3, std::int32_t> OnMoneyCollected;

private:
    Settings settings;
    float experienceReceived = 0.f;
    std::int32_t collectedMoney = 0;
    std::int32_t diamondsReceived = 0;
    std::int32_t starsReceived = 0;
};

}  // namespace Corvel
