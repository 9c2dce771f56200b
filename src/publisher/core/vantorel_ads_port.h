#pragma once

#include <functional>
#include <string>

namespace VantorelSpace {

/// Where the kit's facade meets the ads wrapper. The kit answers with this base class until an ads
/// wrapper is plugged in (VantorelKit::SetAds): no ad is ever available, nothing shows, and each
/// caller's callback runs exactly once, at once, with "no ad". An ads wrapper overrides what it offers;
/// every override must keep that promise: a callback runs exactly once on every path.
class VantorelAdsPort {
public:
    virtual ~VantorelAdsPort() = default;

    /// Called once by the kit's start-up, just before the kit reports ready; the wrapper goes on by itself.
    virtual void Init() {}

    /// The banner. Before it is set up, ShowBanner only remembers the wish.
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void StopBannerAutoRefresh() {}
    virtual void StartBannerAutoRefresh() {}
    /// Sets up the interstitial and the banner again after no-ads was turned off (each at most once a run).
    virtual void InitInterstitial() {}
    virtual void InitializeBanner() {}

    /// Starts an interstitial for `placement`: true when an ad starts. `onClosed` (may be empty) runs
    /// exactly once: when the ad closes, or at once when none starts. The no-ads rule is the facade's.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink; overrides keep the callback.
    virtual bool ShowInterstitial(const std::string& /*placement*/, std::function<void()> onClosed) {
        if (onClosed) onClosed();
        return false;
    }
    /// Whether ShowInterstitial would show an ad for `placement` now.
    virtual bool InterstitialAvailable(const std::string& /*placement*/) { return false; }
    virtual bool RewardedAvailable(const std::string& /*placement*/) { return false; }
    /// Shows a rewarded ad; `onRewarded` (may be empty) runs exactly once with whether it was earned.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink; overrides keep the callback.
    virtual void ShowRewarded(const std::string& /*placement*/, std::function<void(bool)> onRewarded) {
        if (onRewarded) onRewarded(false);
    }

    /// The mediation SDK's consent flow: when its configuration places the user in the consent region,
    /// shows its dialog and answers true; otherwise false and the kit shows its own popup.
    virtual bool ShowConsentFlowIfInRegion() { return false; }
    /// Tells the mediation SDK that the user consents.
    virtual void SetHasUserConsent(bool /*consent*/) {}
};

}  // namespace VantorelSpace
