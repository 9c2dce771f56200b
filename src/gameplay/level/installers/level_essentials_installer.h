#pragma once

#include "engine/inject/installer.h"
#include "gameplay/level/switching/level_switcher.h"

namespace Lumiro::LevelManagement {
class LevelStatesHandler;
}

namespace Lumiro::Installers {

/// In the level scene's context: the level switcher (also the cat's start point, the room tracker's
/// rooms and the recorder's level name) with its switch behaviour, the checkpoint loader (also what the
/// cat's death and the rooms' passages use), the level-states behaviour, and the scene's
/// LevelStatesHandler with the race events it raises for the rivals. The behaviour is chosen once, as the
/// context is built: the regular one when the guided level has been finished, the guided one otherwise.
class LevelEssentialsInstaller final : public engine::Installer {
public:
    LevelEssentialsInstaller(LevelManagement::LevelSwitcher::Settings levelSwitcherSettings,
                             LevelManagement::LevelStatesHandler* levelStatesHandler)
        : levelSwitcherSettings(levelSwitcherSettings), levelStatesHandler(levelStatesHandler) {}
    void InstallBindings(engine::Container& container) override;

private:
    LevelManagement::LevelSwitcher::Settings levelSwitcherSettings;
    LevelManagement::LevelStatesHandler* levelStatesHandler;
};

}  // namespace Lumiro::Installers
