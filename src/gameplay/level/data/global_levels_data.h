#pragma once

#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/inject/container.h"
#include "foundation/template/rewards/rewarded_level.h"
#include "foundation/utilities/text_format_utilities.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/rivals/profiles/bots_user_data_manager.h"

namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro::LevelManagement {

class LevelInfo;

/// The run's knowledge of the levels: which are unlocked (the player level opens them, one per level),
/// which is current (memory only: at every start the highest unlocked one), and the best times. One for
/// the whole run, made by the application's container after the user record is loaded.
class GlobalLevelsData final : public Corvel::ICurrentLevelIndex, public Lumiro::ICurrentLevelIndex {
public:
    using Dependencies =
        engine::Needs<std::shared_ptr<LevelsPack>, std::shared_ptr<Corvel::Repository::UserRepository>>;
    /// Unlocks by the player level and makes the highest unlocked level current. The pack must hold a
    /// level (else the index -1 is refused with std::out_of_range).
    GlobalLevelsData(std::shared_ptr<LevelsPack> levelsPack,
                     std::shared_ptr<Corvel::Repository::UserRepository> userRepository);
    ~GlobalLevelsData() override;
    GlobalLevelsData(const GlobalLevelsData&) = delete;
    GlobalLevelsData& operator=(const GlobalLevelsData&) = delete;

    [[nodiscard]] int LastUnlockedLevel() const { return lastUnlockedLevel; }
    [[nodiscard]] LevelsPack& GetLevelsPack() const { return *levelsPack; }
    [[nodiscard]] std::int32_t CurrentLevelIndex() const override { return currentLevelIndex; }

    /// Takes an index of the pack; std::out_of_range (parameter "levelId") for any other, the index kept.
    void SetCurrentLevelIndex(int levelId);
    /// Developer aid: every level unlocked, the last one current. Memory only.
    void OpenAllLevels();
    /// Offers a finish time as the level's best time: stored (and saved) only when strictly faster
    /// than the stored one. A zero time, or a stored text that does not read, logs an error instead. The
    /// level gets an empty record in any case.
    void UpdateLevelRecord(const LevelInfo& levelInfo, Utilities::TimeSpan passingTime);
    void UpdateLevelRecord(std::string_view levelId, Utilities::TimeSpan passingTime);
    /// Stops following the player level.
    void Dispose();

private:
    void UnlockLevels();
    void OnLevelChanged();

    std::shared_ptr<Corvel::Repository::UserRepository> userRepository;
    std::shared_ptr<LevelsPack> levelsPack;
    int currentLevelIndex = 0;
    int lastUnlockedLevel = 0;
    engine::ScopedConnection levelChanged;
};

}  // namespace Lumiro::LevelManagement
