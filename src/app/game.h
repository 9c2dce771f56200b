#pragma once

#include <memory>

#include "app/app_settings.h"
#include "app/options.h"
#include "engine/core/math.h"
#include "engine/host/engine.h"

namespace app {

/// Everything a run is started with, resolved from the options.
struct GameConfig {
    engine::Folders::Settings folders;  ///< --data-dir; the assets beside the program.
    AppSettings settings;
    bool developer = false;
    bool offline = false;  ///< The network reads as unreachable (a tool's option).
    std::uint64_t seed = 1;
    engine::AudioOutput audio = engine::AudioOutput::Device;
};

/// Resolves the folders (creating the data and cache folders) and the settings named by `options`;
/// throws std::runtime_error (or SettingsError) with one line that names what is wrong and the fix.
GameConfig ResolveConfig(const Options& options);

/// The game: one engine with the game's scenes and services. The player's program and the playtest
/// tool start it the same way; only the clock, the window and where input comes from differ.
class Game {
public:
    /// The first scene, loaded by Start.
    static constexpr const char* FirstScene = "Boot";
    /// What the window shows where nothing is drawn (the first scene's camera clears to it).
    static constexpr engine::Color ClearColor = engine::Color::Hex(0x5ec4eeff);

    /// `clock` must outlive the game.
    Game(const engine::Clock& clock, GameConfig config);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Registers the scenes and loads the first; it is active after the next frame.
    void Start();

    [[nodiscard]] engine::Engine& GetEngine() { return *engine; }
    [[nodiscard]] const GameConfig& Config() const { return config; }

private:
    GameConfig config;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace app
