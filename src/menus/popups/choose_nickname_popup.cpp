/*
 * Decides on a menu entry whether to ask for a nickname, and stores the answer. Initialize binds
 * the buttons, checks IsDue and opens the popup; ChangNickname takes the field's text, sets the
 * preference key that makes IsDue false from then on, and hides the popup.
 */
#include "menus/popups/choose_nickname_popup.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/repository/user_repository.h"
#include "menus/kit/ui_sound.h"
#include "menus/popups/menu_settings_popup.h"
#include "menus/widgets/tooltip_hint.h"
#include "publisher/features/rating/rate_popup_controller.h"

namespace Lumiro {

void ChooseNicknamePopup::Inject(engine::Resolver& resolver) {
    // A repository given earlier through SetUserRepository is kept; the resolver only fills an
    // empty pointer.
    if (!userRepository) userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

bool ChooseNicknamePopup::IsDue(engine::Engine& engine) {
    // The key's presence counts, not its value, so closing the popup without a name leaves it due.
    return Corvel::PlayerPrefsStorage::IsGuideComplete() &&
           Korrin::Features::RatePopup::RatePopupController::IsRatePopupShown() &&
           !engine.GetPreferences().HasKey(MenuPrefs::PlayerChooseNickname);
}

void ChooseNicknamePopup::Initialize() {
    // Initialize may run again on a later entry; without this flag each run would add another
    // click handler to the change button.
    if (!bound) {
        bound = true;
        BindClose();
        if (parts.nicknameChangeButton)
            connections.emplace_back(parts.nicknameChangeButton->OnClick.Connect(*this, [this] {
                UI::Kit::PlayUiSound(GetEngine(), "button");
                ChangNickname();
            }));
    }
    if (IsDue(GetEngine())) {
        if (parts.nicknameField && userRepository && userRepository->HasData())
            parts.nicknameField->SetTextWithoutNotify(userRepository->Profile().Name());
        Show();
    }
}

void ChooseNicknamePopup::ChangNickname() {
    std::string text = parts.nicknameField ? parts.nicknameField->Text() : std::string();
    // Returns before the key is written, so a refused empty name leaves the popup open and still
    // due.
    if (text.empty()) {
        if (parts.tooltipHint) parts.tooltipHint->Show(MenuSettingsPopup::EmptyNicknameMessage);
        return;
    }
    if (userRepository) userRepository->Profile().SetName(text);
    GetEngine().GetPreferences().SetInt(MenuPrefs::PlayerChooseNickname, 1);
    if (parts.tooltipHint) parts.tooltipHint->Show(MenuSettingsPopup::NicknameChangedMessage);
    Hide();
}

}  // namespace Lumiro
