#include "foundation/kit/boot/lumiro_config.h"

#include "engine/host/engine.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweener.h"
#include "foundation/kit/scenes/scene_service.h"

namespace Lumiro {

LumiroConfig::LumiroConfig(engine::Engine& engine, GameConfig::Settings base, Settings settings)
    : GameConfig(std::move(base)),
      engine(engine),
      levelScene(std::move(settings.levelScene)),
      publisherReady(std::move(settings.publisherReady)),
      guideLevelComplete(std::move(settings.guideLevelComplete)) {}

bool LumiroConfig::IsGuideLevelComplete() const {
    if (guideLevelComplete) return guideLevelComplete();
    return engine.GetPreferences().HasKey(GuideLevelCompleteKey);
}

engine::Task<> LumiroConfig::Start() {
    engine::Task<> init = InitializeAsync();
    co_await init;
    // The engine's tweener runs with its defaults from the engine's start; it only has to be there
    // before the first scene's tweens.
    (void)engine.GetTweens();
    if (publisherReady) {
        auto wait = engine::WaitUntil(publisherReady);
        co_await wait;
    }
    Brindle::SceneService& scenes = RequireSceneService();
    bool guideDone = IsGuideLevelComplete();
    std::shared_ptr<const Brindle::SceneData> first = guideDone ? startScene : levelScene;
    engine::Task<> load = scenes.LoadSceneAsync(first, true);
    co_await load;
}

}  // namespace Lumiro
