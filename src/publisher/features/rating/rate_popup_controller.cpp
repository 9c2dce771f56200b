/*
 * Decides whether the rating prompt may appear and records that it did. ShowRatePopup checks the
 * stored flag, calls the installed provider, and only after a normal return sets and saves the
 * flag and raises the signal. The provider and the signal live in the current VantorelFeatures,
 * the flag in its engine's preferences, so they are looked up on each call.
 */
#include "publisher/features/rating/rate_popup_controller.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/storage/preferences.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/features/rating/android_rate_popup_providers.h"
#include "publisher/features/vantorel_features.h"

namespace Korrin::Features::RatePopup {

RatePopupState* RatePopupController::State() {
    VantorelSpace::VantorelFeatures* features = VantorelSpace::VantorelFeatures::Current();
    return features ? &features->Rating() : nullptr;
}

engine::Preferences* RatePopupController::Prefs() {
    VantorelSpace::VantorelFeatures* features = VantorelSpace::VantorelFeatures::Current();
    return features ? &features->Kit().GetEngine().GetPreferences() : nullptr;
}

void RatePopupController::Initialize() {
    VantorelSpace::VantorelFeatures* features = VantorelSpace::VantorelFeatures::Current();
    if (!features) return;
    VantorelSpace::VantorelKit& kit = features->Kit();
    features->Rating().ratePopupProvider =
        std::make_shared<AndroidCustomRatePopupProvider>(kit.GetEngine().GetWorld(), kit.Devices().native);
}

void RatePopupController::SetProvider(std::shared_ptr<IRatePopupProvider> provider) {
    if (RatePopupState* state = State()) state->ratePopupProvider = std::move(provider);
}

bool RatePopupController::IsRatePopupShown() {
    engine::Preferences* prefs = Prefs();
    return prefs && prefs->GetInt(RatePopupShownKey, 0) == 1;
}

void RatePopupController::ShowRatePopup() {
    RatePopupState* state = State();
    if (!state || !state->ratePopupProvider || IsRatePopupShown()) return;
    engine::Log::Info("RatePopup: Showing Rate Popup window...");
    // Keep the provider alive through its own call, should it replace itself.
    std::shared_ptr<IRatePopupProvider> provider = state->ratePopupProvider;
    // A normal return counts as shown, whatever the player then does with the popup. An exception
    // leaves the flag unset, so a later call can try again.
    try {
        provider->ShowRatePopup();
    } catch (const std::exception& e) {
        engine::Log::Warning("RatePopup: the rating prompt could not be shown: {}", e.what());
        return;
    }
    engine::Preferences* prefs = Prefs();
    if (!prefs) return;
    prefs->SetInt(RatePopupShownKey, 1);
    // A failed save is only logged; the signal below is still raised.
    if (auto saved = prefs->Save(); !saved)
        engine::Log::Warning("RatePopup: saving the preferences: {}", saved.Error());
    // Looked up again rather than reusing state, because the provider's code has run in between
    // and the current features may have changed.
    if (RatePopupState* after = State()) after->OnRatePopupShown.Raise();
}

engine::Connection RatePopupController::OnRatePopupShown(std::function<void()> listener) {
    RatePopupState* state = State();
    // Without a current VantorelFeatures the listener is dropped, not attached later, and the
    // caller gets a default connection.
    return state ? state->OnRatePopupShown.Connect(std::move(listener)) : engine::Connection{};
}

}  // namespace Korrin::Features::RatePopup
