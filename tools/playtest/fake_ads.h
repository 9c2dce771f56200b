#pragma once

#include <functional>
#include <string>
#include <vector>

#include "publisher/core/vantorel_ads_port.h"

namespace playtest {

/// A stand-in for the ad networks: a rewarded ad is always there, "plays" for a moment of simulated
/// time and is always earned. Everything else (banner, interstitials, consent) goes to the wrapper it
/// replaces, so only the rewarded path changes.
class FakeAds final : public VantorelSpace::VantorelAdsPort {
public:
    static constexpr double PlaySeconds = 1.0;  ///< Simulated seconds a rewarded ad plays.

    explicit FakeAds(VantorelSpace::VantorelAdsPort& real) : real(real) {}

    /// Ends the ads whose time is up (earned). Call once a frame.
    void Update(double seconds);
    /// Rewarded ads shown so far.
    [[nodiscard]] int Shown() const { return shown; }

    void Init() override { real.Init(); }
    void ShowBanner() override { real.ShowBanner(); }
    void HideBanner() override { real.HideBanner(); }
    void StopBannerAutoRefresh() override { real.StopBannerAutoRefresh(); }
    void StartBannerAutoRefresh() override { real.StartBannerAutoRefresh(); }
    void InitInterstitial() override { real.InitInterstitial(); }
    void InitializeBanner() override { real.InitializeBanner(); }
    bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override {
        return real.ShowInterstitial(placement, std::move(onClosed));
    }
    bool InterstitialAvailable(const std::string& placement) override {
        return real.InterstitialAvailable(placement);
    }
    bool RewardedAvailable(const std::string&) override { return true; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewarded) override;
    bool ShowConsentFlowIfInRegion() override { return real.ShowConsentFlowIfInRegion(); }
    void SetHasUserConsent(bool consent) override { real.SetHasUserConsent(consent); }

private:
    struct Playing {
        std::string placement;
        double left = PlaySeconds;
        std::function<void(bool)> onRewarded;
    };
    VantorelSpace::VantorelAdsPort& real;
    std::vector<Playing> playing;
    int shown = 0;
};

}  // namespace playtest
