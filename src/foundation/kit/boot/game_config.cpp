/*
 * Runs the default boot as a chain of coroutines: Start awaits the container's start-up, then asks
 * the scene service from that same container to load the start scene. Each step is awaited before
 * the next begins, so the scene service is looked up only after InitializeAsync has completed.
 */
#include "foundation/kit/boot/game_config.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/kit/scenes/scene_service.h"

namespace Brindle {

GameConfig::GameConfig(Settings settings)
    : serviceContainer(std::move(settings.serviceContainer)),
      startScene(std::move(settings.startScene)),
      productName(std::move(settings.productName)) {}

GameConfig::~GameConfig() = default;

SceneService& GameConfig::RequireSceneService() const {
    SceneService* scenes = GetService<SceneService>();
    // GetService also gives nullptr when there is no container, so a configuration without
    // services gets through InitializeAsync and fails here.
    if (!scenes) throw std::runtime_error("No SceneService was started: add one to the service list");
    return *scenes;
}

engine::Task<> GameConfig::Start() {
    engine::Task<> init = InitializeAsync();
    co_await init;
    engine::Task<> load = RequireSceneService().LoadSceneAsync(startScene, true);
    co_await load;
}

engine::Task<> GameConfig::InitializeAsync() {
    engine::Log::Info("<color=#00FF00>{}</color> Initialization Started", productName);
    if (serviceContainer) {
        engine::Task<> start = serviceContainer->InitializeAsync();
        co_await start;
    }
    engine::Log::Info("<color=#00FF00>{}</color> Initialization Completed", productName);
}

engine::Task<> GameConfig::ShutdownAsync() {
    if (serviceContainer) {
        engine::Task<> stop = serviceContainer->ShutdownAsync();
        co_await stop;
    }
}

}  // namespace Brindle
