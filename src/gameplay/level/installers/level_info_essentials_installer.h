#pragma once

#include "engine/inject/installer.h"

namespace Lumiro::LevelManagement {
class LevelInfo;
}

namespace Lumiro::Installers {

/// In each level's own context: the level, its rooms and room graph, and what switches the rooms'
/// objects on while the player is inside.
class LevelInfoEssentialsInstaller final : public engine::Installer {
public:
    explicit LevelInfoEssentialsInstaller(LevelManagement::LevelInfo& levelInfo) : levelInfo(levelInfo) {}
    void InstallBindings(engine::Container& container) override;

private:
    LevelManagement::LevelInfo& levelInfo;
};

}  // namespace Lumiro::Installers
