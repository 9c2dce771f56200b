#pragma once

#include <memory>

#include "app/app_settings.h"
#include "app/options.h"
#include "app/palette.h"
#include "engine/core/math.h"
#include "engine/host/engine.h"

namespace VantorelSpace {
class VantorelKit;
class VantorelAds;
class VantorelFeatures;
class CrossPromoFeatures;
}  // namespace VantorelSpace
namespace Corvel {
class PlayerPrefsStorage;
}
namespace engine {
class ApplicationContext;
}
namespace Lumiro::Character {
class ICharacterInputProvider;
class SteeringSlot;
}  // namespace Lumiro::Character
namespace Lumiro::LevelManagement {
class VantorelLevelAnalytics;
}

namespace app {

class GameMusic;
class GameSounds;

/// Everything a run is started with, resolved from the options.
struct GameConfig {
    engine::Folders::Settings folders;  ///< --data-dir; the assets beside the program.
    AppSettings settings;
    bool developer = false;
    bool offline = false;       ///< The network reads as unreachable (a tool's option).
    bool openAddresses = true;  ///< False: addresses are recorded and logged, never opened (tools).
    std::uint64_t seed = 1;
    engine::AudioOutput audio = engine::AudioOutput::Device;
};

/// Resolves the folders (creating the data and cache folders) and the settings named by `options`;
/// throws std::runtime_error (or SettingsError) with one line that names what is wrong and the fix.
GameConfig ResolveConfig(const Options& options);

struct GameServices;
struct DesktopDevices;
class LevelContent;

/// The game: one engine with the game's scenes, services and publisher kit. The player's program and
/// the playtest tool start it the same way; only the clock, the window and where input comes from
/// differ.
///
/// The road at start: the Boot scene shows the logo and the version while its GameStartup starts the
/// services in order (the save file is loaded on the way) and waits for the publisher kit; then the
/// first real scene loads through the empty scene with a fade: MainMenu once the guided level is done
/// (the preference "GuideLevelComplete"), else Level.
class Game {
public:
    /// The first scene, loaded by Start.
    static constexpr const char* FirstScene = "Boot";
    /// What the window shows where nothing is drawn (the first scene's camera clears to it).
    static constexpr engine::Color ClearColor = Palette::Sky;

    /// Makes the engine, the desktop devices, the publisher kit and the services. `clock` must outlive
    /// the game. Throws std::runtime_error naming the file when the game's data cannot be read.
    Game(const engine::Clock& clock, GameConfig config);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Registers the scenes and templates, has the publisher kit start before the first scene, and loads
    /// the first scene; it is active after the next frame.
    void Start();

    [[nodiscard]] engine::Engine& GetEngine() { return *engine; }
    [[nodiscard]] const GameConfig& Config() const { return config; }
    [[nodiscard]] GameServices& Services() { return *services; }
    /// The menu and race tunes.
    [[nodiscard]] const GameMusic& Music() const { return *music; }
    /// The interface's sounds ("button", "panel_open", ...) as AudioData, for the kit's buttons and views.
    [[nodiscard]] GameSounds& Sounds() { return *sounds; }
    /// The levels, the cat and the rivals every level scene shares.
    [[nodiscard]] const LevelContent& Levels() const { return *levels; }

    /// Steers the player's cat from `driver` as well as from the keys and the on-screen controls (a
    /// route, the rivals' recorder), in this level and the next ones; nullptr ends it. The driver must
    /// outlive its use.
    void SetInputOverride(Lumiro::Character::ICharacterInputProvider* driver);

private:
    GameConfig config;
    // The devices outlive everything that talks to them; the kit ends before the engine.
    std::unique_ptr<DesktopDevices> devices;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<VantorelSpace::VantorelKit> kit;
    std::unique_ptr<VantorelSpace::VantorelAds> ads;
    std::unique_ptr<VantorelSpace::VantorelFeatures> features;
    std::unique_ptr<VantorelSpace::CrossPromoFeatures> crossPromo;
    std::unique_ptr<Corvel::PlayerPrefsStorage> playerPrefs;
    std::unique_ptr<GameServices> services;
    std::unique_ptr<LevelContent> levels;  ///< Ends after the engine: the world's templates use it.
    std::unique_ptr<GameMusic> music;
    std::unique_ptr<GameSounds> sounds;
    std::unique_ptr<engine::ApplicationContext> application;
    std::unique_ptr<Lumiro::LevelManagement::VantorelLevelAnalytics> levelAnalytics;
    std::shared_ptr<Lumiro::Character::SteeringSlot> steering;
};

}  // namespace app
