#pragma once

#include <functional>
#include <string_view>

namespace Lumiro::UI {

/// What the shops and the season pass ask of the ads and the rating prompt. The defaults go through the
/// publisher kit; tests and journeys hand in their own. A rewarded ad's callback runs once, with
/// whether the reward was earned; an interstitial's once, when it closes.
struct ShopAds {
    std::function<bool(std::string_view placement)> rewardedAvailable;
    std::function<void(std::string_view placement, std::function<void(bool)> onRewarded)> showRewarded;
    std::function<bool(std::string_view placement)> interstitialAvailable;
    std::function<void(std::string_view placement, std::function<void()> onClosed)> showInterstitial;
    /// Turns the kit's no-ads state on.
    std::function<void()> noAds;
    /// Whether the rating prompt has been shown once (interstitials wait for it).
    std::function<bool()> ratePopupShown;

    /// Everything through the publisher kit.
    [[nodiscard]] static ShopAds Publisher();
};

/// The refusal every rewarded-ad button shows when no ad can be had.
inline constexpr const char* RewardNotAvailableText = "Reward is not available at the moment";

}  // namespace Lumiro::UI
