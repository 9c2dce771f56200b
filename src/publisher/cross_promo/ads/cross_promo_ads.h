#pragma once

#include <functional>
#include <string>

#include "publisher/cross_promo/ads/cross_promo_ads_data.h"

namespace Korrin::VantorelExternals::CrossPromoAds {

/// The one door to the cross-promotion ads. It keeps no state: every call goes to the current ads'
/// manager. Before the manager exists, availability answers false and shows do nothing. Main thread only.
class CrossPromoAds {
public:
    CrossPromoAds() = delete;

    /// The run-on-load hook: makes the manager (the features object does this).
    static void Initialize();
    /// The record in force (the build's own until the start-up has read the remote one).
    [[nodiscard]] static CrossPromoAdsData remoteData();
    [[nodiscard]] static bool Initialized();
    [[nodiscard]] static bool IsRewardedAdAvailable(const std::string& placement);
    /// Shows a rewarded ad when available; otherwise nothing happens and `callback` is never called.
    static void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback);
    [[nodiscard]] static bool IsInterstitialAdAvailable(const std::string& placement);
    static bool ShowInterstitialAd(const std::string& placement);
    /// `callback` runs when the ad closes, and not at all when the show is refused.
    static bool ShowInterstitialAd(const std::string& placement, std::function<void()> callback);
    static void ShowBanner();
    static void HideBanner();
};

}  // namespace Korrin::VantorelExternals::CrossPromoAds
