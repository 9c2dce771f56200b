#pragma once

#include <functional>
#include <string>

namespace VantorelSpace {

/// The kit's own cross-promotion ads, the fallback of the ads wrapper when the mediation SDK has no
/// ad (and the only ads while their test mode is on). This base answers "not available" to every
/// question and shows nothing: the cross-promotion ads plug in here by overriding it. An override
/// must run each show's callback exactly once, when its ad closes.
class CrossPromoAdsPort {
public:
    virtual ~CrossPromoAdsPort() = default;

    /// The cross-promotion test mode of their remote record: while on, the wrapper shows only them.
    [[nodiscard]] virtual bool TestMode() const { return false; }

    [[nodiscard]] virtual bool IsRewardedAdAvailable(const std::string& /*placement*/) { return false; }
    /// `onClosed` gets whether the reward was earned.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink; overrides keep the callback.
    virtual void ShowRewardedAd(const std::string& /*placement*/, std::function<void(bool)> onClosed) {
        if (onClosed) onClosed(false);
    }
    [[nodiscard]] virtual bool IsInterstitialAdAvailable(const std::string& /*placement*/) { return false; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink; overrides keep the callback.
    virtual void ShowInterstitialAd(const std::string& /*placement*/, std::function<void()> onClosed) {
        if (onClosed) onClosed();
    }

    /// The cross-promotion banner, shown in place of the mediation banner.
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
};

}  // namespace VantorelSpace
