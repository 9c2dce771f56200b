#include "publisher/cross_promo/ads/cross_promo_ads.h"

#include "publisher/cross_promo/ads/cross_promo_ads_manager.h"
#include "publisher/cross_promo/cross_promo_features.h"

namespace Korrin::VantorelExternals::CrossPromoAds {
namespace {

CrossPromoAdsManager* Manager() {
    auto* features = VantorelSpace::CrossPromoFeatures::Current();
    return features ? features->AdsManager() : nullptr;
}

}  // namespace

void CrossPromoAds::Initialize() {
    if (auto* features = VantorelSpace::CrossPromoFeatures::Current()) features->OnFirstSceneLoaded();
}

CrossPromoAdsData CrossPromoAds::remoteData() {
    auto* m = Manager();
    return m ? m->RemoteData() : CrossPromoAdsData{};
}

bool CrossPromoAds::Initialized() {
    auto* m = Manager();
    return m && m->Initialized();
}

bool CrossPromoAds::IsRewardedAdAvailable(const std::string& placement) {
    auto* m = Manager();
    return m && m->IsRewardedAdAvailable(placement);
}

void CrossPromoAds::ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) {
    if (auto* m = Manager()) m->ShowRewardedAd(placement, std::move(callback));
}

bool CrossPromoAds::IsInterstitialAdAvailable(const std::string& placement) {
    auto* m = Manager();
    return m && m->IsInterstitialAdAvailable(placement);
}

bool CrossPromoAds::ShowInterstitialAd(const std::string& placement) {
    return ShowInterstitialAd(placement, {});
}

bool CrossPromoAds::ShowInterstitialAd(const std::string& placement, std::function<void()> callback) {
    auto* m = Manager();
    return m && m->ShowInterstitialAd(placement, std::move(callback));
}

void CrossPromoAds::ShowBanner() {
    if (auto* m = Manager()) m->ShowBanner();
}

void CrossPromoAds::HideBanner() {
    if (auto* m = Manager()) m->HideBanner();
}

}  // namespace Korrin::VantorelExternals::CrossPromoAds
