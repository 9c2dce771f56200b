#pragma once

#include <vector>

#include "engine/inject/injectable.h"
#include "foundation/kit/singletons/persistent_singleton.h"
#include "gameplay/rivals/profiles/bot_user_data.h"

namespace Lumiro {

namespace Data {
class NicknameGenerator;
}
class SpineSkinGenerator;

/// The index of the level about to be played (zero-based). The level catalogue answers it; bound in
/// the application's container.
class ICurrentLevelIndex {
public:
    virtual ~ICurrentLevelIndex() = default;
    [[nodiscard]] virtual int CurrentLevelIndex() const = 0;
};

/// The rival profiles made for the next race, kept across scenes: the menu's players search makes
/// them, the level's rivals wear them. One per world, made on first use (Instance(world)).
class BotsUserDataManager final : public Brindle::PersistentSingleton<BotsUserDataManager>,
                                  public engine::Injectable {
public:
    /// Empty until the first search; a level entered without one has no rivals.
    std::vector<BotUserData> Bots;

    /// Replaces Bots with `botsCount` new profiles for the current level (see BotUserData).
    void GenerateBotsList(int botsCount, const Data::NicknameGenerator& nicknameGenerator,
                          const SpineSkinGenerator& skinGenerator);

    /// Where the current level index comes from when the container did not supply it; must outlive
    /// the manager. Without one the index is 0.
    void SetCurrentLevelIndexSource(const ICurrentLevelIndex* source) { levelIndex = source; }

    void Inject(engine::Resolver& resolver) override;

private:
    const ICurrentLevelIndex* levelIndex = nullptr;
};

}  // namespace Lumiro
