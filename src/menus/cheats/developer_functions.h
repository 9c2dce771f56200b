#pragma once

#include <memory>

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro::LevelManagement {
class GlobalLevelsData;
}

namespace Lumiro {

class MainMenuView;

/// The main menu's developer buttons (only built when the game runs with --developer): open every
/// level, wipe the save and the preferences and quit, or raise the player or season-pass level by one.
/// Saved data changes only through the repository's accessors.
class DeveloperFunctions final : public engine::Component, public engine::Injectable {
public:
    struct Links {
        /// Taken from the scene's container when not given.
        LevelManagement::GlobalLevelsData* globalLevelsData = nullptr;
        Corvel::Repository::UserRepository* userRepository = nullptr;
        MainMenuView* mainMenuView = nullptr;
    };
    explicit DeveloperFunctions(Links links);
    void Inject(engine::Resolver& resolver) override;

    void OpenAllLevels();
    /// Every part of the save back to its defaults, every preference deleted, then the game quits; the
    /// next start plays the guided level again.
    void ResetData();
    void AddLevel();
    void AddBattlePassLevel();

private:
    void RefreshMenu();

    Links links;
    engine::Handle<MainMenuView> view;
};

}  // namespace Lumiro
