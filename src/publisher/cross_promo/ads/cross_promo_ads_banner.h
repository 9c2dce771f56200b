#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace device {
class Platform;
}

namespace Korrin::VantorelExternals::CrossPromoAds {

struct CrossPromoAdsConfig;
struct CrossPromoAdsItem;
struct CrossPromoAdsItemsDatabase;
class CrossPromoAdsResourceLoader;
class WebViewPlayer;

/// Keeps a cross-promotion banner page open along the bottom of the screen while the game wants one:
/// draws a promoted app and one of its banners, opens the banner page with it and draws again every
/// `bannerRefreshRate` real seconds. Reports start, shown, click and close to analytics and opens the
/// store when the page asks. A component of the ads' manager; `player`, `loader` and `platform` must
/// outlive it.
class CrossPromoAdsBanner final : public engine::Component {
public:
    CrossPromoAdsBanner(WebViewPlayer& player, CrossPromoAdsResourceLoader& loader,
                        device::Platform& platform, std::string productName);

    /// Takes the database and the configuration (both must outlive the banner) and listens to the player.
    void Initialize(const CrossPromoAdsItemsDatabase& itemsDatabase, const CrossPromoAdsConfig& adsConfig);
    void ShowBannerAd();
    void HideBannerAd();

    // --- state --------------------------------------------------------------------------------------
    const CrossPromoAdsItem* _currentItem = nullptr;
    std::optional<std::string> _currentBanner;  ///< The context of every banner event.
    engine::RoutineHandle _refreshBannerRoutine;
    bool _isShowing = false;
    std::string _clickUrl;

    [[nodiscard]] static std::string ConstructDestinationUrl(const CrossPromoAdsConfig& config,
                                                             const std::string& banner);

private:
    engine::Task<> RefreshBannerRoutine();
    void RefreshBanner();
    void OnClicked(const std::string& message);
    [[nodiscard]] std::string Context() const { return _currentBanner.value_or(""); }

    WebViewPlayer& _webViewPlayer;
    CrossPromoAdsResourceLoader& loader;
    device::Platform& platform;
    std::string productName;
    const CrossPromoAdsItemsDatabase* _crossPromoAdsItemsDatabase = nullptr;
    const CrossPromoAdsConfig* _crossPromoAdsConfig = nullptr;
};

}  // namespace Korrin::VantorelExternals::CrossPromoAds
