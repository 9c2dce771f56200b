#pragma once

#include <cstdint>

namespace Lumirow {

/// The fixed table of experience a player level costs, from the level below. Level 19 is the last:
/// experience gathers there and no level-up follows.
class ExperienceCalculator {
public:
    static constexpr std::int32_t MaxLevel = 19;

    /// Experience needed to reach `level` from the one below: 0 for a level of 0 or less and for levels
    /// past the last; 1 for level 1, 150 for level 2, ... 221684 for level 19.
    [[nodiscard]] static float GetLevelCost(std::int32_t level);
    /// Whether `currentExp` buys the next level; never at or past the last level.
    [[nodiscard]] static bool NeedToLevelUp(std::int32_t currentLvl, float currentExp);
};

}  // namespace Lumirow
