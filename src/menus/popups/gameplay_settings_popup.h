#pragma once

#include <memory>
#include <vector>

#include "engine/inject/injectable.h"
#include "menus/popups/menu_popup.h"
#include "menus/popups/menu_settings_popup.h"

namespace engine {
class Toggle;
}
namespace Brindle {
class MusicService;
class SceneData;
class SceneService;
}  // namespace Brindle
namespace Lumiro::LevelManagement {
class CheckpointLoader;
}

namespace Lumiro {

/// The race's settings: sound, music and vibration switches (the same keys as the menu's), back to the
/// menu, and a restart from the last checkpoint that leaves the popup open and the clock running. Sets
/// itself up when created.
class GameplaySettingsPopup final : public MenuPopup, public engine::Injectable {
public:
    struct Settings {
        SoundSwitches::Settings sound;
        std::shared_ptr<const Brindle::SceneData> mainMenuSceneData;  ///< Where the home button goes.
    };
    struct Parts {
        engine::Button* homeButton = nullptr;
        engine::Button* restartButton = nullptr;
        engine::Toggle* soundToggle = nullptr;
        engine::Toggle* musicToggle = nullptr;
        engine::Toggle* vibrationToggle = nullptr;
    };

    GameplaySettingsPopup() = default;
    explicit GameplaySettingsPopup(Settings settings) : settings(std::move(settings)) {}

    void SetParts(const Parts& parts) { this->parts = parts; }
    void Inject(engine::Resolver& resolver) override;
    void SetServices(LevelManagement::CheckpointLoader* checkpoints, Brindle::MusicService* music,
                     Brindle::SceneService* scenes);

    void ToggleSound(bool on);
    void ToggleMusic(bool on);
    void ToggleVibration(bool on);
    void SwitchSceneToMenu();
    /// Respawns the cat at its checkpoint; the popup stays open.
    void Reset();

protected:
    void OnCreate() override;

private:
    Settings settings;
    Parts parts;
    LevelManagement::CheckpointLoader* checkpointLoader = nullptr;
    Brindle::MusicService* musicService = nullptr;
    Brindle::SceneService* sceneService = nullptr;
    bool applyingPreferences = false;
    std::vector<engine::ScopedConnection> connections;
};

}  // namespace Lumiro
