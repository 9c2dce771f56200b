#include "gameplay/level/installers/level_essentials_installer.h"

#include "engine/inject/container.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/states/level_states_behaviours.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/level/switching/checkpoint_loader.h"
#include "gameplay/level/switching/level_switch_behaviour.h"

namespace Lumiro::Installers {

using namespace LevelManagement;

void LevelEssentialsInstaller::InstallBindings(engine::Container& container) {
    container.BindInterfacesAndSelfTo<DefaultLevelSwitchBehaviour, ILevelSwitchBehaviour>().AsSingle();
    container
        .BindInterfacesAndSelfTo<LevelSwitcher, Character::IStartPointProvider, Character::ILevelRooms,
                                 Lumiro::IRecordingLevel>()
        .AsSingle()
        .WithArguments(levelSwitcherSettings);
    container
        // Disposed with the scene without a contract of its own: only one binding of a container may
        // take a type as a contract, and every disposable is driven anyway.
        .BindInterfacesAndSelfTo<CheckpointLoader, Character::FSM::ICheckpointLoader,
                                 Room::ICheckpointEvents>()
        .AsSingle();
    if (Corvel::PlayerPrefsStorage::IsGuideLevelComplete())
        container.BindInterfacesAndSelfTo<DefaultLevelStatesBehaviour, ILevelStatesBehaviour>().AsSingle();
    else
        container.BindInterfacesAndSelfTo<GuideLevelStatesBehaviour, ILevelStatesBehaviour>().AsSingle();
    if (levelStatesHandler) {
        container.Bind<LevelStatesHandler>().FromInstance(*levelStatesHandler);
        // The rivals and the recorder follow the level's life through these.
        container.Bind<RaceEvents>().FromInstance(levelStatesHandler->GetRaceEvents());
    }
}

}  // namespace Lumiro::Installers
