#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "publisher/cross_promo/ads/cross_promo_ads_data.h"
#include "publisher/cross_promo/ads/cross_promo_ads_resource_loader.h"

namespace device {
class Platform;
class WebViews;
}  // namespace device
namespace engine {
class World;
}

namespace Korrin::VantorelExternals::CrossPromoAds {

class CrossPromoAdsBanner;
class CrossPromoAdsFullscreen;
class WebViewPlayer;

/// The cross-promotion ads of one run: the configuration and the promoted apps, the banner and the
/// full-screen player (each with its own web view), and the start-up that waits for the kit, reads the
/// remote record and copies the pages into the cache. A component on "[CrossPromoAdsManager]", kept
/// across scene changes; the devices must outlive it. Until its start-up has finished every
/// availability answers false and every show does nothing.
class CrossPromoAdsManager final : public engine::Component {
public:
    static constexpr const char* ObjectName = "[CrossPromoAdsManager]";

    struct Settings {
        std::string productName = "Lumiro";  ///< The campaign of the click addresses.
        float bannerSize = 0.14f;            ///< Fraction of the screen's height the banner covers.
        int kitChecks = 5;                   ///< Checks for the kit, a real second apart, before going on.
        float hostCloseAfter = 60.f;         ///< Real seconds before a full-screen ad gets the game's close.
    };

    CrossPromoAdsManager(CrossPromoAdsContent content, CrossPromoAdsResourceLoader loader,
                         device::Platform& platform, Settings settings);
    ~CrossPromoAdsManager() override;

    /// Makes "[CrossPromoAdsManager]" in the persistent scene with its banner and full-screen player.
    static CrossPromoAdsManager& Init(engine::World& world, CrossPromoAdsContent content,
                                      CrossPromoAdsResourceLoader loader, device::WebViews& webViews,
                                      device::Platform& platform, const Settings& settings);

    [[nodiscard]] bool Initialized() const { return initialized; }
    /// Fraction of the screen's height the banner covers, from the bottom edge.
    [[nodiscard]] float BannerSize() const { return settings.bannerSize; }
    /// The record in force: the build's own until the start-up stores the remote one.
    [[nodiscard]] const CrossPromoAdsData& RemoteData() const { return _crossPromoAdsConfig.remoteData; }

    [[nodiscard]] bool IsRewardedAdAvailable(const std::string& placement) const;
    /// Shows a rewarded ad when one is available; `callback` gets whether it was earned. When none is,
    /// nothing shows and the callback is not called.
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback);
    [[nodiscard]] bool IsInterstitialAdAvailable(const std::string& placement) const;
    /// True when an interstitial starts; `callback` then runs once when it ends (never when refused).
    bool ShowInterstitialAd(const std::string& placement, std::function<void()> callback = {});
    void ShowBanner();
    void HideBanner();

    /// Whether a web view of the ads is open (its page runs on real time).
    [[nodiscard]] bool AnyPageOpen() const;

    [[nodiscard]] CrossPromoAdsBanner& Banner() const { return *_crossPromoAdsBanner; }
    [[nodiscard]] CrossPromoAdsFullscreen& Fullscreen() const { return *_crossPromoAdsFullscreen; }
    [[nodiscard]] const CrossPromoAdsResourceLoader& Loader() const { return loader; }
    [[nodiscard]] const CrossPromoAdsConfig& Config() const { return _crossPromoAdsConfig; }
    [[nodiscard]] const CrossPromoAdsItemsDatabase& Database() const { return _crossPromoAdsItemsDatabase; }

protected:
    void OnStart() override;

private:
    engine::Task<> InitRoutine();
    void DownloadAdditionResources();

    CrossPromoAdsConfig _crossPromoAdsConfig;
    CrossPromoAdsItemsDatabase _crossPromoAdsItemsDatabase;
    CrossPromoAdsResourceLoader loader;
    device::Platform& platform;
    Settings settings;
    CrossPromoAdsBanner* _crossPromoAdsBanner = nullptr;
    CrossPromoAdsFullscreen* _crossPromoAdsFullscreen = nullptr;
    WebViewPlayer* bannerPlayer = nullptr;
    WebViewPlayer* fullscreenPlayer = nullptr;
    bool initialized = false;
};

}  // namespace Korrin::VantorelExternals::CrossPromoAds
