/*
 * Connects the race's settings popup to the sound switches, the scene service and the checkpoint
 * loader. OnCreate binds the buttons and toggles first, then sets the toggles from the saved
 * preferences, so a change raised while setting them passes through the same handlers as a
 * player's tap. A missing button, toggle or service is skipped, except that the music service is
 * handed on as it is.
 */
#include "menus/popups/gameplay_settings_popup.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/kit/scenes/scene_data.h"
#include "foundation/kit/scenes/scene_service.h"
#include "gameplay/level/switching/checkpoint_loader.h"
#include "menus/kit/ui_sound.h"

namespace Lumiro {

void GameplaySettingsPopup::Inject(engine::Resolver& resolver) {
    // Fills only the services still null, so those passed to SetServices before injection win.
    if (!checkpointLoader) checkpointLoader = resolver.TryGet<LevelManagement::CheckpointLoader>();
    if (!musicService) musicService = resolver.TryGet<Brindle::MusicService>();
    if (!sceneService) sceneService = resolver.TryGet<Brindle::SceneService>();
}

void GameplaySettingsPopup::SetServices(LevelManagement::CheckpointLoader* checkpoints,
                                        Brindle::MusicService* music, Brindle::SceneService* scenes) {
    // Overwrites all three, null included; a null can still be filled by a later Inject.
    checkpointLoader = checkpoints;
    musicService = music;
    sceneService = scenes;
}

void GameplaySettingsPopup::OnCreate() {
    BindClose();
    // Takes the handler as a member pointer, so both buttons share the null check, the click sound
    // and the connection's storage.
    auto button = [this](engine::Button* b, void (GameplaySettingsPopup::*handler)()) {
        if (!b) return;
        connections.emplace_back(b->OnClick.Connect(*this, [this, handler] {
            UI::Kit::PlayUiSound(GetEngine(), "button");
            (this->*handler)();
        }));
    };
    button(parts.homeButton, &GameplaySettingsPopup::SwitchSceneToMenu);
    button(parts.restartButton, &GameplaySettingsPopup::Reset);
    auto toggle = [this](engine::Toggle* t, void (GameplaySettingsPopup::*handler)(bool)) {
        if (!t) return;
        connections.emplace_back(t->OnValueChanged.Connect(*this, [this, handler](bool on) {
            // Only the sound is held back while preferences are applied; the handler below still
            // runs, so the setting takes effect.
            if (!applyingPreferences) UI::Kit::PlayUiSound(GetEngine(), "toggle");
            (this->*handler)(on);
        }));
    };
    toggle(parts.soundToggle, &GameplaySettingsPopup::ToggleSound);
    toggle(parts.musicToggle, &GameplaySettingsPopup::ToggleMusic);
    toggle(parts.vibrationToggle, &GameplaySettingsPopup::ToggleVibration);

    engine::Engine& e = GetEngine();
    // Must be raised before the first SetIsOn and lowered after the last, or opening the race
    // could play toggle sounds and later taps would stay silent.
    applyingPreferences = true;
    if (parts.soundToggle) parts.soundToggle->SetIsOn(SoundSwitches::IsOn(e, MenuPrefs::SoundOn, true));
    if (parts.musicToggle) parts.musicToggle->SetIsOn(SoundSwitches::IsOn(e, MenuPrefs::MusicOn, true));
    if (parts.vibrationToggle)
        parts.vibrationToggle->SetIsOn(SoundSwitches::IsOn(e, MenuPrefs::VibrationOn, false));
    applyingPreferences = false;
}

void GameplaySettingsPopup::ToggleSound(bool on) {
    SoundSwitches::ToggleSound(GetEngine(), settings.sound, on);
}
void GameplaySettingsPopup::ToggleMusic(bool on) {
    SoundSwitches::ToggleMusic(GetEngine(), musicService, on);
}
void GameplaySettingsPopup::ToggleVibration(bool on) {
    SoundSwitches::ToggleVibration(GetEngine(), on);
}

void GameplaySettingsPopup::SwitchSceneToMenu() {
    // Needs both the service and a scene to go to; otherwise the home button does nothing beyond
    // its sound.
    if (sceneService && settings.mainMenuSceneData) sceneService->LoadScene(settings.mainMenuSceneData);
}

void GameplaySettingsPopup::Reset() {
    if (checkpointLoader) checkpointLoader->LoadFromCheckpoint();
}

}  // namespace Lumiro
