/*
 * Keeps three things in step: the scheme selected in the input provider, the saved preference and
 * the button colours. Clicks and the restore at start both go through Choose, which updates all
 * three, while Refresh only repaints from the current scheme.
 */
#include "menus/popups/controls_choice.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "gameplay/character/input/character_mobile_input_provider.h"
#include "menus/kit/kit_art.h"
#include "menus/kit/kit_builder.h"

namespace Lumiro::UI {

void ControlsChoice::OnCreate() {
    // The scheme name is copied into each handler, so a click doesn't depend on the loop's
    // variable.
    for (const Option& option : options)
        if (engine::Button* button = option.button.Get())
            button->OnClick.Connect(*this, [this, scheme = option.scheme] { Choose(scheme); });
}

void ControlsChoice::OnStart() {
    // The provider builds its schemes when it wakes; by the first frame they are there.
    auto* provider = GetScene().FindFirst<Character::CharacterMobileInputProvider>(true);
    current = provider ? provider->CurrentScheme() : std::string();
    const std::string saved = GetEngine().GetPreferences().GetString(PreferenceKey);
    // With "Buttons" active and "Joystick" saved, this selects "Joystick"; when nothing is saved,
    // the provider's own scheme stays and no preference is written.
    if (!saved.empty() && saved != current) Choose(saved);
    // Still needed after Choose, which isn't called when the schemes already agree and returns
    // without painting when there is no provider.
    Refresh();
}

void ControlsChoice::Choose(const std::string& scheme) {
    auto* provider = GetScene().FindFirst<Character::CharacterMobileInputProvider>(true);
    if (!provider) return;
    for (const auto& selector : provider->ControlsSelectors()) {
        if (selector.Name != scheme) continue;
        selector.Select();
        current = scheme;
        GetEngine().GetPreferences().SetString(PreferenceKey, scheme);
        break;
    }
    Refresh();
}

void ControlsChoice::Refresh() {
    for (const Option& option : options) {
        engine::Button* button = option.button.Get();
        if (!button) continue;
        const Kit::ButtonColor color =
            option.scheme == current ? Kit::ButtonColor::Green : Kit::ButtonColor::Violet;
        // A button's picture is made of two child images, so both halves must get the same colour.
        for (bool left : {true, false})
            if (engine::Object* half = Kit::FindPart(button->GetObject(), left ? "Left" : "Right"))
                if (auto* image = half->Get<engine::UiImage>())
                    image->SetSprite(Kit::ButtonHalfSprite(color, left));
    }
}

}  // namespace Lumiro::UI
