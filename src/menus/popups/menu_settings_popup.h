#pragma once

#include <functional>
#include <string>

#include "engine/inject/injectable.h"
#include "engine/scene/handle.h"
#include "menus/popups/menu_popup.h"

namespace engine {
class TextField;
class Toggle;
}  // namespace engine
namespace Brindle {
class MusicService;
}
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro::UI {
class TooltipHint;
}

namespace Lumiro {

/// The preference keys of the menu's switches (int 1 on, 0 off) and of a chosen nickname.
namespace MenuPrefs {
inline constexpr const char* SoundOn = "SoundOn";
inline constexpr const char* MusicOn = "MusicOn";
inline constexpr const char* VibrationOn = "VibrationOn";
inline constexpr const char* HighFPSOn = "HighFPSOn";
inline constexpr const char* PlayerChooseNickname = "PlayerChooseNickname";
}  // namespace MenuPrefs

/// The switches both settings popups share: sound (the mixer's muted or unmuted snapshot over 0.2 s),
/// music (the music service's mute) and vibration (stored only). A switch reads on when its key holds
/// 1; sound and music read on while their key is missing, so a new player hears the game.
class SoundSwitches {
public:
    struct Settings {
        std::string unmutedSnapshot = "Unmuted";
        std::string mutedSnapshot = "Muted";
    };
    static void ToggleSound(engine::Engine& engine, const Settings& settings, bool on);
    static void ToggleMusic(engine::Engine& engine, Brindle::MusicService* musicService, bool on);
    static void ToggleVibration(engine::Engine& engine, bool on);
    [[nodiscard]] static bool IsOn(engine::Engine& engine, const char* key, bool whenMissing);
};

/// The main menu's settings: sound, music, vibration and high frame rate switches, and a nickname
/// field with its button. Switches keep their preference keys (MenuPrefs); the popup writes them and
/// never flushes the store. The nickname button refuses an empty field with a tooltip; any other text
/// (spaces too) becomes the nickname and the popup stays open.
class MenuSettingsPopup final : public MenuPopup, public engine::Injectable {
public:
    struct Settings {
        SoundSwitches::Settings sound;
        std::function<int()> refreshRate;             ///< The display's whole frames a second.
        std::function<void(int)> setTargetFrameRate;  ///< What the main loop aims for.
    };
    struct Parts {
        engine::TextField* nicknameField = nullptr;
        UI::TooltipHint* tooltipHint = nullptr;
        engine::Button* nicknameChangeButton = nullptr;
        engine::Toggle* soundToggle = nullptr;
        engine::Toggle* musicToggle = nullptr;
        engine::Toggle* vibrationToggle = nullptr;
        engine::Toggle* highFPSToggle = nullptr;
    };
    static constexpr int LowFrameRate = 30;
    static constexpr const char* EmptyNicknameMessage = "Nickname field is empty!";
    static constexpr const char* NicknameChangedMessage = "Nickname successfully changed!";

    MenuSettingsPopup() = default;
    explicit MenuSettingsPopup(Settings settings) : settings(std::move(settings)) {}

    void SetParts(const Parts& parts);
    void Inject(engine::Resolver& resolver) override;
    void SetServices(Corvel::Repository::UserRepository* repository, Brindle::MusicService* music);

    /// Binds the buttons and switches (once) and sets each switch from its preference.
    void Initialize();

    void ToggleSound(bool on);
    void ToggleMusic(bool on);
    void ToggleVibration(bool on);
    void ToggleFPS(bool on);
    void ChangeNickname();

protected:
    void OnEnable() override;

private:
    Settings settings;
    Parts parts;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    Brindle::MusicService* musicService = nullptr;
    bool bound = false;
    bool applyingPreferences = false;  ///< Switches set from the store make no sound.
    std::vector<engine::ScopedConnection> connections;
};

}  // namespace Lumiro
