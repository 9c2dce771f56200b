/*
 * Shows the rating prompt in two stages: the game's own popup is created from a template and
 * handed a second provider, which calls the native plugin when asked to show.
 */
#include "publisher/features/rating/android_rate_popup_providers.h"

#include <stdexcept>

#include "device/native_plugin.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Korrin::Features::RatePopup {

void AndroidCustomRatePopupProvider::ShowRatePopup() {
    engine::Object& popup = world.Instantiate(TemplateName);
    popup.SetName(TemplateName);
    world.KeepAcrossScenes(popup);
    IRateUsPopup* target = popup.GetInChildren<IRateUsPopup>(true);
    // RatePopupController::ShowRatePopup catches this, logs it and leaves the prompt unmarked.
    if (!target)
        throw std::invalid_argument(
            "the template \"RateUsPopup\" has no rating popup component: add the menus' "
            "RateUsPopup to it");
    target->Initialize(std::make_shared<AndroidRatePopupProvider>(native));
}

void AndroidRatePopupProvider::ShowRatePopup() {
    native.ShowRatePopup();
}

}  // namespace Korrin::Features::RatePopup
