/*
 * Turns a star total into opened levels and keeps the claimed cells and the badge. SetStars spends
 * stars level by level through SetBattlePassLevel, which raises OnLevelUp and switches the badge
 * on. Each setter changes the stored progress first and then calls DataChanged. The ladder and its
 * costs come from the shared configuration, and without one the level count is 0, so stars are
 * never stored.
 */
#include "foundation/template/battle_pass/battle_pass_progress_accessor.h"

#include <algorithm>
#include <limits>

namespace Corvel::Repository {

BattlePassProgressAccessor::BattlePassProgressAccessor(BattlePassProgress& part,
                                                       std::function<void(BattlePassProgress&)> onDataChanged,
                                                       std::shared_ptr<const BattlePassConfig> config)
    : Accessor(part, std::move(onDataChanged)), battlePassConfig(std::move(config)) {}

// The cap at the int32 maximum keeps the narrowing cast in range for a huge ladder.
std::int32_t BattlePassProgressAccessor::LevelCount() const {
    if (!battlePassConfig) return 0;
    return static_cast<std::int32_t>(
        std::min<size_t>(battlePassConfig->Levels.size(), std::numeric_limits<std::int32_t>::max()));
}

const Corvel::BattlePassLevel* BattlePassProgressAccessor::NextLevel() const {
    if (!battlePassConfig) return nullptr;
    std::int32_t level = accessData.BattlePassLevel;
    // Level numbers are 1-based, so with level 0 stored the next one is 1. The test avoids signed
    // overflow at the int32 maximum, and the clamp below turns a negative stored level into a
    // request for level 1.
    std::int32_t next = level < std::numeric_limits<std::int32_t>::max() ? level + 1 : level;
    return battlePassConfig->GetLevel(std::max(next, 1));
}

void BattlePassProgressAccessor::SetBattlePassLevel(std::int32_t value) {
    accessData.BattlePassLevel = value;
    DataChanged();
    // Raised after the level is stored, so a listener that reads BattlePassLevel gets the new
    // value.
    OnLevelUp.Raise();
    SetNotificationsActive(true);
}

void BattlePassProgressAccessor::SetStars(float value) {
    if (accessData.BattlePassLevel >= LevelCount()) return;
    accessData.Stars = value;
    // Costs are above 0 in every loaded configuration, and the loop ends at the last level, so no
    // amount of stars can keep it going.
    while (accessData.BattlePassLevel < LevelCount()) {
        const Corvel::BattlePassLevel* next = NextLevel();
        if (!next || next->ExperienceToOpenLevel <= 0) break;
        auto cost = static_cast<float>(next->ExperienceToOpenLevel);
        // With 250 stars and costs of 100 each, two levels open and 50 stars stay. The negated
        // comparison also stops the loop on NaN.
        if (!(accessData.Stars >= cost)) break;
        accessData.Stars -= cost;
        SetBattlePassLevel(accessData.BattlePassLevel + 1);
    }
    DataChanged();
}

void BattlePassProgressAccessor::SetNotificationsActive(bool value) {
    accessData.NotificationActive = value;
    DataChanged();
}

void BattlePassProgressAccessor::SetRewardTaken(std::int32_t value) {
    accessData.RewardTaken = value;
    DataChanged();
}

std::int32_t BattlePassProgressAccessor::GetNextLevelStarsValue() const {
    const Corvel::BattlePassLevel* next = NextLevel();
    return next ? next->ExperienceToOpenLevel : 0;
}

void BattlePassProgressAccessor::AddReceivedCell(std::string_view cellGuid) {
    accessData.ReceivedCells.emplace_back(cellGuid);
    DataChanged();
}

bool BattlePassProgressAccessor::IsReceivedCell(std::string_view cellGuid) const {
    const auto& cells = accessData.ReceivedCells;
    return std::find(cells.begin(), cells.end(), cellGuid) != cells.end();
}

}  // namespace Corvel::Repository
