#pragma once

#include <functional>

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "gameplay/level/bootstrap/scene_sound_settings.h"

namespace Brindle {
class MusicService;
}

namespace Lumiro::LevelManagement {
class GlobalLevelsData;
class LevelSwitcher;
}  // namespace Lumiro::LevelManagement

namespace Lumiro::Multiplayer {
class CharacterSpawner;
}

namespace Lumiro::Bootstrap {

/// The level scene's start-up, at its creation: builds the current level with the player in it, equips
/// the default graffiti, applies the sound switches, reports the game's load time on a run that begins
/// in the guided level, and handles the run's first banner (requested 5 s in and withdrawn at once: no
/// banner during play). It must be the scene's first component to be created: everything that reads
/// the level instance comes after it.
class GameLevelSceneBootstrapper final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        SceneSoundSettings sound;
        float firstBannerDelay = 5.f;  ///< Seconds of scaled time.
        /// Equips the default graffiti when the player has none (the graffiti catalogue's set-up).
        std::function<void()> setDefaultGraffiti;
    };

    GameLevelSceneBootstrapper() = default;
    explicit GameLevelSceneBootstrapper(Settings settings) : settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;

protected:
    void OnCreate() override;

private:
    engine::Task<> ShowFirstBanner(float delay);

    Settings settings;
    LevelManagement::GlobalLevelsData* levelData = nullptr;
    LevelManagement::LevelSwitcher* levelSwitcher = nullptr;
    Multiplayer::CharacterSpawner* characterSpawner = nullptr;
    Brindle::MusicService* musicService = nullptr;
};

}  // namespace Lumiro::Bootstrap
