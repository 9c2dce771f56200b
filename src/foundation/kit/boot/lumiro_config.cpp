/*
 * Replaces the base sequence with one that also waits for the publisher kit and picks between two
 * first scenes. The services come first, then the readiness poll, then the choice of scene.
 */
#include "foundation/kit/boot/lumiro_config.h"

#include "engine/tasks/waits.h"
#include "foundation/kit/scenes/scene_service.h"
#include "foundation/template/flags/player_prefs_storage.h"

namespace Lumiro {

LumiroConfig::LumiroConfig(GameConfig::Settings base, Settings settings)
    : GameConfig(std::move(base)),
      levelScene(std::move(settings.levelScene)),
      publisherReady(std::move(settings.publisherReady)),
      guideLevelComplete(std::move(settings.guideLevelComplete)) {}

bool LumiroConfig::IsGuideLevelComplete() const {
    // A function handed in takes precedence over the stored flag.
    if (guideLevelComplete) return guideLevelComplete();
    return Corvel::PlayerPrefsStorage::IsGuideLevelComplete();
}

engine::Task<> LumiroConfig::Start() {
    engine::Task<> init = InitializeAsync();
    co_await init;
    // The engine's tweener runs with its defaults from the engine's start: nothing to set up here.
    if (publisherReady) {
        auto wait = engine::WaitUntil(publisherReady);
        co_await wait;
    }
    Brindle::SceneService& scenes = RequireSceneService();
    // Read after both waits, so a flag that changes during them still counts. True loads
    // startScene, false levelScene.
    bool guideDone = IsGuideLevelComplete();
    std::shared_ptr<const Brindle::SceneData> first = guideDone ? startScene : levelScene;
    engine::Task<> load = scenes.LoadSceneAsync(first, true);
    co_await load;
}

}  // namespace Lumiro
