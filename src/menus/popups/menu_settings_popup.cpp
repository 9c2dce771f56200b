/*
 * Keeps four on/off switches in the preferences as 1 or 0, passes sound, music and frame rate
 * changes on to what they control, and lets the player rename the profile. Initialize connects the
 * controls and then loads each stored state into its toggle; from there a change runs from the
 * toggle through the popup's handler to SoundSwitches or, for the frame rate, to the callback in
 * the settings. The nickname takes its own path: OnEnable fills the field from the repository and
 * the button writes it back. Parts have to be set before the first Initialize, since controls are
 * connected only then.
 */
#include "menus/popups/menu_settings_popup.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/template/repository/user_repository.h"
#include "menus/kit/ui_sound.h"
#include "menus/widgets/tooltip_hint.h"

namespace Lumiro {

bool SoundSwitches::IsOn(engine::Engine& engine, const char* key, bool whenMissing) {
    engine::Preferences& prefs = engine.GetPreferences();
    // The fallback counts only while the key is absent. Once a value is stored, 1 reads as on and
    // any other number, such as 0 or 2, as off.
    if (!prefs.HasKey(key)) return whenMissing;
    return prefs.GetInt(key) == 1;
}

void SoundSwitches::ToggleSound(engine::Engine& engine, const Settings& settings, bool on) {
    engine.GetPreferences().SetInt(MenuPrefs::SoundOn, on ? 1 : 0);
    engine.GetAudio().Mixer().TransitionTo(on ? settings.unmutedSnapshot : settings.mutedSnapshot, 0.2f);
}

void SoundSwitches::ToggleMusic(engine::Engine& engine, Brindle::MusicService* musicService, bool on) {
    engine.GetPreferences().SetInt(MenuPrefs::MusicOn, on ? 1 : 0);
    // The service takes a mute flag, the reverse of the switch: on = true gives SetMute(false).
    // Without a service the choice is still stored.
    if (musicService) musicService->SetMute(!on);
}

void SoundSwitches::ToggleVibration(engine::Engine& engine, bool on) {
    engine.GetPreferences().SetInt(MenuPrefs::VibrationOn, on ? 1 : 0);
}

void MenuSettingsPopup::SetParts(const Parts& p) {
    parts = p;
}

void MenuSettingsPopup::Inject(engine::Resolver& resolver) {
    // Only empty pointers are filled, so services given earlier through SetServices win over the
    // container's. TryGet may find nothing, which is why the users of both pointers test them for
    // null.
    if (!userRepository) userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
    if (!musicService) musicService = resolver.TryGet<Brindle::MusicService>();
}

void MenuSettingsPopup::SetServices(Corvel::Repository::UserRepository* repository,
                                    Brindle::MusicService* music) {
    userRepository = repository;
    musicService = music;
}

void MenuSettingsPopup::Initialize() {
    // A second call skips the connecting, so one press never runs a handler twice, but it still
    // reloads the switches below.
    if (!bound) {
        bound = true;
        BindClose();
        if (parts.nicknameChangeButton)
            connections.emplace_back(parts.nicknameChangeButton->OnClick.Connect(*this, [this] {
                UI::Kit::PlayUiSound(GetEngine(), "button");
                ChangeNickname();
            }));
        // The handler is a member pointer captured by value, which lets one lambda serve the four
        // toggles. A toggle that is null is skipped, so a layout may leave it out.
        auto bind = [this](engine::Toggle* toggle, void (MenuSettingsPopup::*handler)(bool)) {
            if (!toggle) return;
            connections.emplace_back(toggle->OnValueChanged.Connect(*this, [this, handler](bool on) {
                if (!applyingPreferences) UI::Kit::PlayUiSound(GetEngine(), "toggle");
                (this->*handler)(on);
            }));
        };
        bind(parts.soundToggle, &MenuSettingsPopup::ToggleSound);
        bind(parts.musicToggle, &MenuSettingsPopup::ToggleMusic);
        bind(parts.vibrationToggle, &MenuSettingsPopup::ToggleVibration);
        bind(parts.highFPSToggle, &MenuSettingsPopup::ToggleFPS);
    }
    engine::Engine& e = GetEngine();
    // The flag has to cover all the SetIsOn calls and drop straight after them. Otherwise loading
    // the stored states would click like a player's tap, or real taps would stay silent.
    applyingPreferences = true;
    // A switch set to a new state runs its handler, which stores the value again and applies it.
    if (parts.soundToggle) parts.soundToggle->SetIsOn(SoundSwitches::IsOn(e, MenuPrefs::SoundOn, true));
    if (parts.musicToggle) parts.musicToggle->SetIsOn(SoundSwitches::IsOn(e, MenuPrefs::MusicOn, true));
    // Vibration is the one switch that reads off while its key is missing.
    if (parts.vibrationToggle)
        parts.vibrationToggle->SetIsOn(SoundSwitches::IsOn(e, MenuPrefs::VibrationOn, false));
    if (parts.highFPSToggle) parts.highFPSToggle->SetIsOn(SoundSwitches::IsOn(e, MenuPrefs::HighFPSOn, true));
    applyingPreferences = false;
}

void MenuSettingsPopup::OnEnable() {
    // The name is read again at each enabling, so text typed but not confirmed is replaced by the
    // profile's name. HasData is asked before Profile is touched.
    if (parts.nicknameField && userRepository && userRepository->HasData())
        parts.nicknameField->SetTextWithoutNotify(userRepository->Profile().Name());
}

void MenuSettingsPopup::ToggleSound(bool on) {
    SoundSwitches::ToggleSound(GetEngine(), settings.sound, on);
}
void MenuSettingsPopup::ToggleMusic(bool on) {
    SoundSwitches::ToggleMusic(GetEngine(), musicService, on);
}
void MenuSettingsPopup::ToggleVibration(bool on) {
    SoundSwitches::ToggleVibration(GetEngine(), on);
}

void MenuSettingsPopup::ToggleFPS(bool on) {
    GetEngine().GetPreferences().SetInt(MenuPrefs::HighFPSOn, on ? 1 : 0);
    // Off gives 30. On gives what refreshRate returns, for example 120 on a 120 Hz display, or 60
    // when no callback was supplied.
    int rate = LowFrameRate;
    if (on) rate = settings.refreshRate ? settings.refreshRate() : 60;
    if (settings.setTargetFrameRate) settings.setTargetFrameRate(rate);
}

void MenuSettingsPopup::ChangeNickname() {
    // A missing field counts as empty text, so it ends in the same refusal and nothing is stored.
    std::string text = parts.nicknameField ? parts.nicknameField->Text() : std::string();
    if (text.empty()) {
        if (parts.tooltipHint) parts.tooltipHint->Show(EmptyNicknameMessage);
        return;
    }
    if (userRepository) userRepository->Profile().SetName(text);
    GetEngine().GetPreferences().SetInt(MenuPrefs::PlayerChooseNickname, 1);
    if (parts.tooltipHint) parts.tooltipHint->Show(NicknameChangedMessage);
}

}  // namespace Lumiro
