/*
 * Keeps level entries by id; Get and Update both create a missing entry through Add, and only
 * Update reports the change for saving.
 */
#include "foundation/template/repository/game_level_accessor.h"

namespace Corvel::Repository {

void GameLevelAccessor::Add(std::string_view id, std::optional<std::string> timeRecord) {
    if (accessData.Find(id)) return;
    accessData.Add(std::string(id), LevelRepositoryData(std::move(timeRecord)));
}

LevelRepositoryData* GameLevelAccessor::Get(std::string_view id, bool addIfNull) {
    if (LevelRepositoryData* level = accessData.Find(id)) return level;
    if (!addIfNull) return nullptr;
    Add(id, std::nullopt);
    // Looked up again because Add returns nothing; the pointer leads to the stored entry, so
    // writes through it change the record.
    return accessData.Find(id);
}

void GameLevelAccessor::Update(std::string_view id, std::optional<std::string> timeRecord) {
    LevelRepositoryData* level = accessData.Find(id);
    if (!level) {
        Add(id, std::move(timeRecord));
    } else {
        // Leaving here skips DataChanged as well, so an existing time is neither wiped nor saved
        // again.
        if (!timeRecord || timeRecord->empty()) return;
        level->TimeRecord = std::move(timeRecord);
    }
    DataChanged();
}

}  // namespace Corvel::Repository
