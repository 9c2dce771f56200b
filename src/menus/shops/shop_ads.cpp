/*
 * Binds the ad callbacks used by shop screens to the publisher layer, so a screen can be given
 * other callbacks instead.
 */
#include "menus/shops/shop_ads.h"

#include <string>

#include "publisher/core/vantorel.h"
#include "publisher/features/rating/rate_popup_controller.h"

namespace Lumiro::UI {

// The lambdas capture nothing and only forward. Completion callbacks are moved on, so the
// publisher call receives them and nothing is kept here.
ShopAds ShopAds::Publisher() {
    ShopAds ads;
    ads.rewardedAvailable = [](std::string_view placement) { return Vantorel::RewardedAvailable(placement); };
    ads.showRewarded = [](std::string_view placement, std::function<void(bool)> onRewarded) {
        Vantorel::ShowRewarded(placement, std::move(onRewarded));
    };
    ads.interstitialAvailable = [](std::string_view placement) {
        return Vantorel::InterstitialAvailable(placement);
    };
    ads.showInterstitial = [](std::string_view placement, std::function<void()> onClosed) {
        Vantorel::ShowInterstitial(placement, std::move(onClosed));
    };
    ads.noAds = [] { Vantorel::NoAds(); };
    ads.ratePopupShown = [] { return Korrin::Features::RatePopup::RatePopupController::IsRatePopupShown(); };
    return ads;
}

}  // namespace Lumiro::UI
