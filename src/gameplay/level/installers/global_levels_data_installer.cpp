#include "gameplay/level/installers/global_levels_data_installer.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "gameplay/level/data/global_levels_data.h"

namespace Lumiro::Installers {

void GlobalLevelsDataInstaller::InstallBindings(engine::Container& container) {
    if (!levelPack) {
        engine::Log::Error("Chapters List in GlobalLevelDataInstaller is empty");
        return;
    }
    // Not disposed with a context: it lives to the end of the run. The rivals' profiles read the
    // current index through their own contract.
    container.BindInterfacesAndSelfTo<LevelManagement::GlobalLevelsData, Lumiro::ICurrentLevelIndex>()
        .AsSingle()
        .WithArguments(levelPack, userRepository);
}

}  // namespace Lumiro::Installers
