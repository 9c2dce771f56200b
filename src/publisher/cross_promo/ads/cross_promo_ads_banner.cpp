#include "publisher/cross_promo/ads/cross_promo_ads_banner.h"

#include <stdexcept>

#include "device/platform.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel.h"
#include "publisher/cross_promo/ads/cross_promo_ads_data.h"
#include "publisher/cross_promo/ads/cross_promo_ads_extensions.h"
#include "publisher/cross_promo/ads/cross_promo_ads_resource_loader.h"
#include "publisher/cross_promo/ads/web_view_player.h"

namespace Korrin::VantorelExternals::CrossPromoAds {

namespace Messages = CrossPromoAdsConstants::WebViewMessages;

CrossPromoAdsBanner::CrossPromoAdsBanner(WebViewPlayer& player, CrossPromoAdsResourceLoader& l,
                                         device::Platform& p, std::string product)
    : _webViewPlayer(player), loader(l), platform(p), productName(std::move(product)) {}

void CrossPromoAdsBanner::Initialize(const CrossPromoAdsItemsDatabase& database,
                                     const CrossPromoAdsConfig& config) {
    _crossPromoAdsItemsDatabase = &database;
    _crossPromoAdsConfig = &config;
    _webViewPlayer.OnStarted.Connect(
        *this, [this] { Vantorel::SendEvent("crosspromo_ad_banner_start", Context()); });
    _webViewPlayer.OnClosed.Connect(*this,
                                    [this] { Vantorel::SendEvent("crosspromo_ad_banner_close", Context()); });
    _webViewPlayer.OnClicked.Connect(*this, [this](const std::string& m) { OnClicked(m); });
}

std::string CrossPromoAdsBanner::ConstructDestinationUrl(const CrossPromoAdsConfig& config,
                                                         const std::string& banner) {
    return std::string("/") + CrossPromoAdsConstants::Path::MAIN_DIRECTORY + "/" +
           config.bannerWebViewPlayerUrl + "?banner=" + banner;
}

void CrossPromoAdsBanner::ShowBannerAd() {
    if (!_crossPromoAdsConfig || _isShowing || !_crossPromoAdsConfig->remoteData.bannerEnabled) return;
    _isShowing = true;
    if (!_refreshBannerRoutine.Running())
        _refreshBannerRoutine = StartRoutine(RefreshBannerRoutine(), "banner refresh");
}

void CrossPromoAdsBanner::HideBannerAd() {
    if (!_crossPromoAdsConfig || !_isShowing || !_crossPromoAdsConfig->remoteData.bannerEnabled) return;
    _isShowing = false;
    _refreshBannerRoutine.Stop();
    _refreshBannerRoutine = {};
    if (_currentItem) _webViewPlayer.Close();
}

engine::Task<> CrossPromoAdsBanner::RefreshBannerRoutine() {
    while (true) {
        try {
            RefreshBanner();
        } catch (const std::exception& e) {
            // A database without banners: the slot stays empty, and a later show tries again.
            engine::Log::Warning("[CrossPromoAds] no banner to show: {}", e.what());
            _isShowing = false;
            co_return;
        }
        auto wait =
            engine::RealSeconds(static_cast<float>(_crossPromoAdsConfig->remoteData.bannerRefreshRate));
        co_await wait;
        Vantorel::SendEvent("crosspromo_ad_banner_shown", Context());
    }
}

void CrossPromoAdsBanner::RefreshBanner() {
    engine::Random& random = GetEngine().GetRandom();
    const CrossPromoAdsItem& item =
        CrossPromoAdsExtensions::GetRandomUnique(_crossPromoAdsItemsDatabase->items, _currentItem, random);
    const std::string banner = CrossPromoAdsExtensions::GetRandomUnique(item.banners, _currentBanner, random);
    _clickUrl =
        CrossPromoAdsExtensions::ConstructClickUrl(item.androidClickUrl, productName, banner, "_banner");
    loader.LoadResource(banner, true);
    _webViewPlayer.Open(ConstructDestinationUrl(*_crossPromoAdsConfig, banner));
}

void CrossPromoAdsBanner::OnClicked(const std::string& message) {
    if (message == Messages::OPEN_STORE_BANNER) {
        Vantorel::SendEvent("crosspromo_ad_banner_click", Context());
        platform.OpenUrl(_clickUrl);
    } else if (message == Messages::OPEN_PRIVACY_POLICY) {
        platform.OpenUrl(_crossPromoAdsConfig->privacyPolicyUrl);
    }
}

}  // namespace Korrin::VantorelExternals::CrossPromoAds
