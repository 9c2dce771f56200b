#pragma once

#include <functional>
#include <memory>

#include "engine/core/signal.h"
#include "publisher/features/rating/rate_popup_provider.h"

namespace engine {
class Preferences;
}

namespace Korrin::Features::RatePopup {

/// The state behind RatePopupController; one lives in each VantorelFeatures.
struct RatePopupState {
    std::shared_ptr<IRatePopupProvider> ratePopupProvider;  ///< None until Initialize.
    engine::Signal<> OnRatePopupShown;
};

/// Asks the player once per installation to rate the game, through the installed provider, and keeps
/// in the preference "RatePopupShown" whether it has been asked. The game reads IsRatePopupShown to
/// hold back the level-end and season-pass interstitials and the nickname popup until then.
///
/// Static entry points to the current VantorelFeatures; without one, nothing is shown and the prompt
/// counts as not shown. Main thread only.
class RatePopupController {
public:
    static constexpr const char* RatePopupShownKey = "RatePopupShown";

    RatePopupController() = delete;

    /// The run-on-load hook after the first scene: installs the game's own popup as the provider.
    static void Initialize();
    /// Installs a provider (tests, or another store's flow); null removes it.
    static void SetProvider(std::shared_ptr<IRatePopupProvider> provider);
    /// The preference "RatePopupShown" holds 1.
    [[nodiscard]] static bool IsRatePopupShown();
    /// Shows the prompt unless it has been shown on this installation or no provider is installed. A
    /// provider that fails is logged and leaves the prompt not shown.
    static void ShowRatePopup();
    /// Adds a listener of OnRatePopupShown, raised after the flag has been saved.
    static engine::Connection OnRatePopupShown(std::function<void()> listener);
    template <class Owner>
    static engine::Connection OnRatePopupShown(const Owner& owner, std::function<void()> listener) {
        RatePopupState* state = State();
        return state ? state->OnRatePopupShown.Connect(owner, std::move(listener)) : engine::Connection{};
    }

private:
    [[nodiscard]] static RatePopupState* State();
    [[nodiscard]] static engine::Preferences* Prefs();
};

}  // namespace Korrin::Features::RatePopup
