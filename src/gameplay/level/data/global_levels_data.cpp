/*
 * Keeps the unlocked range, the current level and the best times in step with the user repository.
 * The constructor connects to the profile's level signal, unlocks by the present level and selects
 * the highest unlocked index; later level changes leave the current index alone. The lock flags
 * live in the shared levels pack, while finish times go through the repository's level accessor.
 */
#include "gameplay/level/data/global_levels_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/template/repository/user_repository.h"
#include "gameplay/level/data/level_info.h"

namespace Lumiro::LevelManagement {

GlobalLevelsData::GlobalLevelsData(std::shared_ptr<LevelsPack> levelsPack,
                                   std::shared_ptr<Corvel::Repository::UserRepository> userRepository)
    : userRepository(std::move(userRepository)), levelsPack(std::move(levelsPack)) {
    // The parameter of the same name has been moved from and is null, so the member must be
    // reached through this.
    levelChanged = this->userRepository->Profile().OnLevelChanged.Connect([this] { OnLevelChanged(); });
    UnlockLevels();
    SetCurrentLevelIndex(lastUnlockedLevel);
}

GlobalLevelsData::~GlobalLevelsData() = default;

void GlobalLevelsData::UnlockLevels() {
    int playerLevel = userRepository->Profile().Level();
    // The player level is a count and the result an index: level 3 in a pack of 10 gives 2, so 0
    // to 2 are opened, and level 15 gives 9.
    lastUnlockedLevel = std::min(playerLevel, levelsPack->Count()) - 1;
    for (int i = 0; i <= lastUnlockedLevel; ++i) levelsPack->GetLevelById(i).SetIsLocked(false);
}

void GlobalLevelsData::OnLevelChanged() {
    if (levelsPack->Count() >= userRepository->Profile().Level()) UnlockLevels();
}

void GlobalLevelsData::SetCurrentLevelIndex(int levelId) {
    int count = levelsPack->Count();
    if (levelId < 0 || levelId > count - 1)
        throw std::out_of_range(fmt::format(
            "levelId: Incorrect levelId: {}, expected value greater or equals to 0 or less then {}", levelId,
            count));
    currentLevelIndex = levelId;
}

void GlobalLevelsData::OpenAllLevels() {
    for (auto& entry : levelsPack->Levels()) entry.SetIsLocked(false);
    lastUnlockedLevel = levelsPack->Count() - 1;
    SetCurrentLevelIndex(levelsPack->Count() - 1);
}

void GlobalLevelsData::UpdateLevelRecord(const LevelInfo& levelInfo, Utilities::TimeSpan passingTime) {
    UpdateLevelRecord(levelInfo.LevelId(), passingTime);
}

void GlobalLevelsData::UpdateLevelRecord(std::string_view levelId, Utilities::TimeSpan passingTime) {
    auto& accessor = userRepository->GameLevel();
    // Fetched before the time is checked, so the level gets its empty record even when the time is
    // then refused.
    auto* record = accessor.Get(levelId, true);
    if (passingTime == Utilities::TimeSpan::zero()) {
        engine::Log::Error("Invalid record time: 00:00:00 is not allowed.");
        return;
    }
    if (record && record->TimeRecord && !record->TimeRecord->empty()) {
        Utilities::TimeSpan stored{};
        if (!Utilities::TextFormatUtilities::TryParseTime(*record->TimeRecord, stored)) {
            engine::Log::Error("Invalid time format in database: {}", *record->TimeRecord);
            return;
        }
        // An equal time is no improvement: with 60 s stored, 60 s returns here and 59 s is
        // written.
        if (passingTime >= stored) return;
    }
    accessor.Update(levelId, Utilities::TextFormatUtilities::FormatTimeForDB(passingTime));
}

void GlobalLevelsData::Dispose() {
    levelChanged.Disconnect();
}

}  // namespace Lumiro::LevelManagement
