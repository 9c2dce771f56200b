/*
 * Starts the level scene from the services that Inject has gathered, so injection has to come
 * before OnCreate. The level data and the switcher are required, while the spawner and the music
 * service may be null. The flags in the runtime data are shared with the main menu and decide
 * which scene reports the load time and deals with the first banner.
 */
#include "gameplay/level/bootstrap/game_level_scene_bootstrapper.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/tasks/waits.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "gameplay/character/character_spawner.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/switching/level_switcher.h"
#include "publisher/core/vantorel.h"

namespace Lumiro::Bootstrap {

void GameLevelSceneBootstrapper::Inject(engine::Resolver& resolver) {
    levelData = &resolver.Get<LevelManagement::GlobalLevelsData>();
    levelSwitcher = &resolver.Get<LevelManagement::LevelSwitcher>();
    characterSpawner = resolver.TryGet<Multiplayer::CharacterSpawner>();
    musicService = resolver.TryGet<Brindle::MusicService>();
}

void GameLevelSceneBootstrapper::OnCreate() {
    // Handed over before SwitchTo, which already needs the spawner to put the player in the level.
    levelSwitcher->SetCharacterSpawner(characterSpawner);
    levelSwitcher->SwitchTo(levelData->CurrentLevelIndex());
    if (settings.setDefaultGraffiti) settings.setDefaultGraffiti();
    settings.sound.Apply(GetEngine().GetPreferences(), musicService, &GetEngine().GetAudio().Mixer());
    auto& runtime = Corvel::AppRuntimeData::Instance(GetWorld());
    if (!Corvel::PlayerPrefsStorage::IsGuideLevelComplete()) {
        Vantorel::LogGameLoadTime();
        // While this flag is set, the main menu skips its own load time report.
        runtime.IsFirstGameEnter = true;
    }
    if (!runtime.IsWasBannerShownFirstTime)
        StartRoutine(ShowFirstBanner(settings.firstBannerDelay), "first banner");
    Vantorel::HideBanner();
}

engine::Task<> GameLevelSceneBootstrapper::ShowFirstBanner(float delay) {
    co_await engine::Seconds(delay);
    Vantorel::ShowBanner();
    auto& runtime = Corvel::AppRuntimeData::Instance(GetWorld());
    // Raised before the flag is set, so a listener that reads the flag during the event still
    // finds it false.
    runtime.OnBannerWasShownFirstTime.Raise();
    runtime.IsWasBannerShownFirstTime = true;
    Vantorel::HideBanner();
}

}  // namespace Lumiro::Bootstrap
