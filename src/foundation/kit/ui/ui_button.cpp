/*
 * Keeps a button's label and icon in step with its interactable flag and plays its press and click
 * sounds. ApplyState reads the flag afresh on each run, so nothing has to tell this component when
 * it changes.
 */
#include "foundation/kit/ui/ui_button.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/audio/sound_service.h"

namespace Brindle {

void UIButton::OnCreate() {
    // Only fills an empty handle, so a button given in the settings wins over the search.
    if (!settings.button) settings.button = GetObject().GetInChildren<engine::Button>(true);
}

void UIButton::ApplyState() {
    engine::Button* button = settings.button.Get();
    if (!button) return;
    bool interactable = button->Interactable();
    if (engine::Label* label = settings.text.Get())
        label->SetColor(interactable ? settings.activeTextColor : settings.inactiveTextColor);
    engine::UiImage* icon = settings.iconImage.Get();
    if (icon) icon->SetColor(interactable ? settings.activeIconColor : settings.inactiveIconColor);
    // Once inactiveIcon is set, activeIcon is applied as well, so give both names.
    if (icon && !settings.inactiveIcon.empty())
        icon->SetSprite(interactable ? settings.activeIcon : settings.inactiveIcon);
}

void UIButton::Play(const std::shared_ptr<AudioData>& sound) const {
    // Checked before the service, so a button with no sounds needs none.
    if (!sound) return;
    if (!settings.soundService)
        throw std::logic_error("UIButton " + GetObject().Name() +
                               " has a sound but no sound service: set its soundService");
    settings.soundService->PlaySound(sound);
}

void UIButton::OnPointerDown(engine::PointerEvent&) {
    Play(settings.pointerDownSound);
}

void UIButton::OnPointerClick(engine::PointerEvent&) {
    Play(settings.pointerClickSound);
}

}  // namespace Brindle
