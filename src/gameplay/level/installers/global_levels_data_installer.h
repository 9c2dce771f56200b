#pragma once

#include <memory>

#include "engine/inject/installer.h"

namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro::LevelManagement {
class LevelsPack;
}

namespace Lumiro::Installers {

/// In the application's context: the one GlobalLevelsData of the run, made on first request over the
/// level pack and the player's record. Without a pack it logs an error and binds nothing.
class GlobalLevelsDataInstaller final : public engine::Installer {
public:
    GlobalLevelsDataInstaller(std::shared_ptr<Corvel::Repository::UserRepository> userRepository,
                              std::shared_ptr<LevelManagement::LevelsPack> levelPack)
        : userRepository(std::move(userRepository)), levelPack(std::move(levelPack)) {}
    void InstallBindings(engine::Container& container) override;

private:
    std::shared_ptr<Corvel::Repository::UserRepository> userRepository;
    std::shared_ptr<LevelManagement::LevelsPack> levelPack;
};

}  // namespace Lumiro::Installers
