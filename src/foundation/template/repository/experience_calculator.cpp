/*
 * Looks up level costs in a fixed table and decides from them whether a level-up is due.
 */
#include "foundation/template/repository/experience_calculator.h"

namespace Lumirow {
namespace {

// Entry i holds the cost of level i + 1, so the list needs exactly MaxLevel values: a shorter one
// would fill up with zeros.
constexpr std::int32_t costs[ExperienceCalculator::MaxLevel] = {
    1,    150,   225,   338,   507,   760,   1709,  2563,   3845,  5767,
    8650, 12975, 19462, 29193, 43790, 65685, 98527, 147790, 221684};

}  // namespace

float ExperienceCalculator::GetLevelCost(std::int32_t level) {
    if (level <= 0 || level > MaxLevel) return 0.f;
    return static_cast<float>(costs[level - 1]);
}

bool ExperienceCalculator::NeedToLevelUp(std::int32_t currentLvl, float currentExp) {
    if (currentLvl >= MaxLevel) return false;
    // At level 1 the cost of level 2 counts, so 150 is enough and 149 is not.
    return currentExp >= GetLevelCost(currentLvl + 1);
}

}  // namespace Lumirow
