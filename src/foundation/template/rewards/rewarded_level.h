#pragma once

#include <cstdint>

#include "foundation/template/rewards/finish_rewards.h"

namespace Corvel {

/// What the reward tally reads of the level being finished. The level data of the gameplay implements it.
class IRewardedLevel {
public:
    virtual ~IRewardedLevel() = default;
    /// The level's table of rewards by finish place.
    [[nodiscard]] virtual Lumiro::LevelManagement::FinishRewards GetFinishRewards() const = 0;
    /// Whether this is the guided first level.
    [[nodiscard]] virtual bool IsGuideLevel() const = 0;
};

/// What the reward tally reads of the level catalogue: the position of the current level in the pack,
/// from 0. The catalogue's state of the gameplay implements it.
class ICurrentLevelIndex {
public:
    virtual ~ICurrentLevelIndex() = default;
    [[nodiscard]] virtual std::int32_t CurrentLevelIndex() const = 0;
};

}  // namespace Corvel
