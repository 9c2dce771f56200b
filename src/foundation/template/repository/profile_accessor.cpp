/*
 * Writes profile fields, saves them and tells listeners and analytics about changes. SetExperience
 * drives levelling: it asks ExperienceCalculator whether a level is due and routes every step
 * through SetLevel, so each gained level has its own event and signal.
 */
#include "foundation/template/repository/profile_accessor.h"

#include <fmt/format.h>

#include "foundation/template/repository/experience_calculator.h"

namespace Corvel::Repository {

using Lumirow::ExperienceCalculator;

ProfileAccessor::ProfileAccessor(Profile& profile, std::function<void(Profile&)> onDataChanged,
                                 EventSender sendEvent)
    : Accessor(profile, std::move(onDataChanged)), sendEvent(std::move(sendEvent)) {}

bool ProfileAccessor::SetName(std::string_view newName) {
    if (newName.empty()) return false;
    accessData.NickName = newName;
    // Saved before the signal, so handlers run with the new name already stored.
    DataChanged();
    OnNameChange.Raise();
    return true;
}

void ProfileAccessor::SetAvatar(std::string_view value) {
    if (accessData.Avatar == value) return;
    accessData.Avatar = value;
    DataChanged();
}

void ProfileAccessor::SetFirstRewardTaken(bool value) {
    accessData.FirstRewardTaken = value;
    DataChanged();
}

void ProfileAccessor::SetLevel(std::int32_t value) {
    accessData.Level = value;
    if (sendEvent) sendEvent("Player Level Up", fmt::format("The player gained a level {}", value));
    // Handlers run before the save here, so profile changes they make are part of what is saved
    // below.
    OnLevelChanged.Raise();
    DataChanged();
}

// Example: at level 1 a value of 400 pays 150 for level 2 and 225 for level 3, leaving 25, which
// is short of the 338 for level 4. That makes three saves: one in each SetLevel and the last one
// here.
void ProfileAccessor::SetExperience(float value) {
    accessData.Experience = value;
    while (ExperienceCalculator::NeedToLevelUp(accessData.Level, accessData.Experience)) {
        // Subtracted before SetLevel so that its handlers and its save see the remainder together
        // with the new level.
        accessData.Experience -= ExperienceCalculator::GetLevelCost(accessData.Level + 1);
        SetLevel(accessData.Level + 1);
    }
    DataChanged();
}

float ProfileAccessor::FractionalLevel() const {
    std::int32_t level = accessData.Level;
    if (level >= ExperienceCalculator::MaxLevel) return static_cast<float>(level);
    float cost = ExperienceCalculator::GetLevelCost(level + 1);
    // The cost is 0 when the next level is 0 or less, as with a stored level of -1; this avoids
    // dividing by zero.
    if (cost <= 0.f) return static_cast<float>(level);
    return static_cast<float>(level) + accessData.Experience / cost;
}

}  // namespace Corvel::Repository
