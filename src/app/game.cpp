#include "app/game.h"

#include <system_error>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace app {
namespace {

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error(
            fmt::format("cannot create the folder {}: {}; pass --data-dir with a writable folder",
                        folder.string(), error ? error.message() : "a file is in the way"));
    }
}

}  // namespace

GameConfig ResolveConfig(const Options& options) {
    GameConfig config;
    config.folders.dataDir = options.dataDir;
    engine::Folders folders(config.folders);
    std::filesystem::path defaults = folders.Assets() / "data" / "settings.json";
    if (!std::filesystem::is_regular_file(defaults)) {
        throw std::runtime_error(
            fmt::format("the game's assets are missing (no {}); build it with ./play", defaults.string()));
    }
    CreateFolder(folders.Data());
    CreateFolder(folders.Cache());
    config.settings = LoadAppSettings(defaults, options.settingsFile);
    config.developer = options.developer;
    return config;
}

Game::Game(const engine::Clock& clock, GameConfig c) : config(std::move(c)) {
    engine::EngineSettings settings;
    settings.seed = config.seed;
    settings.folders = config.folders;
    settings.audioOutput = config.audio;
    engine = std::make_unique<engine::Engine>(clock, settings);
}

Game::~Game() = default;

void Game::Start() {
    engine::World& world = engine->GetWorld();
    // The scenes fill in as the game grows; for now the first one is a camera showing the clear colour.
    world.RegisterScene(FirstScene, [](engine::Scene& scene) {
        scene.CreateObject("MainCamera")
            .Add<engine::Camera>(engine::Camera::Settings{.clearColor = ClearColor});
    });
    world.RegisterScene("EmptyScene", [](engine::Scene&) {});
    world.LoadScene(FirstScene);
}

}  // namespace app
