#include "app/game.h"

#include "engine/scene/world.h"

namespace app {

GameConfig ResolveConfig(const Options& options) {
    GameConfig config;
    config.folders = PrepareFolders(options.dataDir);
    config.settings = LoadAppSettings(config.folders.assets / "data" / "settings.json", options.settingsFile);
    config.developer = options.developer;
    return config;
}

Game::Game(const engine::Clock& clock, GameConfig c, engine::EngineSettings engineSettings)
    : config(std::move(c)), engine(std::make_unique<engine::Engine>(clock, engineSettings)) {}

Game::~Game() = default;

void Game::Start() {
    engine::World& world = engine->GetWorld();
    // The scenes fill in as the game grows; for now they are empty.
    world.RegisterScene(FirstScene, [](engine::Scene&) {});
    world.RegisterScene("EmptyScene", [](engine::Scene&) {});
    world.LoadScene(FirstScene);
}

}  // namespace app
