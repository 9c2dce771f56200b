#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/kit/storage/accessor.h"
#include "foundation/template/battle_pass/battle_pass_config.h"
#include "foundation/template/repository/user.h"

namespace Corvel::Repository {

/// The saved season-pass progress: levels opened, stars toward the next one, claimed cells and the
/// screen's badge. Turns gathered stars into opened levels by the configuration's costs.
class BattlePassProgressAccessor final : public Brindle::Accessor<BattlePassProgress> {
public:
    /// `config` may be empty: then there is no level to open and star writes are ignored.
    BattlePassProgressAccessor(BattlePassProgress& part,
                               std::function<void(BattlePassProgress&)> onDataChanged,
                               std::shared_ptr<const BattlePassConfig> config);

    [[nodiscard]] std::int32_t BattlePassLevel() const { return accessData.BattlePassLevel; }
    /// Stores and saves, raises OnLevelUp, then turns the badge on (which saves again).
    void SetBattlePassLevel(std::int32_t value);

    [[nodiscard]] float Stars() const { return accessData.Stars; }
    /// Ignored once every level is open. Otherwise stores the stars, opens levels while the stars pay
    /// for the next one (each subtracting its cost, through SetBattlePassLevel) up to the last level,
    /// and saves. Stars left over at the last level stay stored.
    void SetStars(float value);

    [[nodiscard]] bool NotificationsActive() const { return accessData.NotificationActive; }
    void SetNotificationsActive(bool value);
    [[nodiscard]] std::int32_t RewardTaken() const { return accessData.RewardTaken; }
    void SetRewardTaken(std::int32_t value);

    /// The star cost of the next level to open; 0 without a configuration.
    [[nodiscard]] std::int32_t GetNextLevelStarsValue() const;

    /// Records a claimed cell (no duplicate check) and saves.
    void AddReceivedCell(std::string_view cellGuid);
    [[nodiscard]] bool IsReceivedCell(std::string_view cellGuid) const;

    [[nodiscard]] const std::shared_ptr<const BattlePassConfig>& Config() const { return battlePassConfig; }

    /// Raised each time the level is written.
    engine::Signal<> OnLevelUp;

private:
    [[nodiscard]] std::int32_t LevelCount() const;
    [[nodiscard]] const Corvel::BattlePassLevel* NextLevel() const;

    std::shared_ptr<const BattlePassConfig> battlePassConfig;
};

}  // namespace Corvel::Repository
