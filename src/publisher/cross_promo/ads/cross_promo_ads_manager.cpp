/*
 * Builds the objects of the cross-promotion ads and is the game's entry to them. Init creates a
 * persistent object with two children, each holding a web view player and the ad component that
 * drives it. On start a routine waits for the kit, reads the remote record, copies the pages and
 * initializes both components. `initialized` is set at its end, and the calls to show, hide or ask
 * for an ad depend on it. The manager owns the configuration, the database and the loader that the
 * components refer to.
 */
#include "publisher/cross_promo/ads/cross_promo_ads_manager.h"

#include "device/platform.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel.h"
#include "publisher/cross_promo/ads/cross_promo_ads_banner.h"
#include "publisher/cross_promo/ads/cross_promo_ads_fullscreen.h"
#include "publisher/cross_promo/ads/web_view_player.h"

namespace Korrin::VantorelExternals::CrossPromoAds {

CrossPromoAdsManager::CrossPromoAdsManager(CrossPromoAdsContent content, CrossPromoAdsResourceLoader l,
                                           device::Platform& p, Settings s)
    : _crossPromoAdsConfig(std::move(content.config)),
      _crossPromoAdsItemsDatabase(std::move(content.database)),
      loader(std::move(l)),
      platform(p),
      settings(std::move(s)) {}

CrossPromoAdsManager::~CrossPromoAdsManager() = default;

// In both children the player is added before the ad component, whose constructor takes a
// reference to it. The components also get `manager.loader`, the member itself, so the manager
// must outlive them.
CrossPromoAdsManager& CrossPromoAdsManager::Init(engine::World& world, CrossPromoAdsContent content,
                                                 CrossPromoAdsResourceLoader loader,
                                                 device::WebViews& webViews, device::Platform& platform,
                                                 const Settings& settings) {
    engine::World::BuildScope scope(world);
    engine::Object& o = world.PersistentScene().CreateObject(ObjectName);
    auto& manager = o.Add<CrossPromoAdsManager>(std::move(content), std::move(loader), platform, settings);
    // Asks the manager's loader, because the `loader` parameter has been moved from by now.
    const std::filesystem::path cache = manager.loader.CacheFolder();

    engine::Object& bannerObject = o.CreateChild("Banner");
    auto& bannerPlayer = bannerObject.Add<WebViewPlayer>(
        webViews, cache, WebViewPlayer::Settings{.size = settings.bannerSize, .sortingOrder = 800});
    manager.bannerPlayer = &bannerPlayer;
    manager._crossPromoAdsBanner =
        &bannerObject.Add<CrossPromoAdsBanner>(bannerPlayer, manager.loader, platform, settings.productName);

    engine::Object& fullscreenObject = o.CreateChild("Fullscreen");
    auto& fullscreenPlayer = fullscreenObject.Add<WebViewPlayer>(
        webViews, cache, WebViewPlayer::Settings{.size = 1.f, .sortingOrder = 1000});
    manager.fullscreenPlayer = &fullscreenPlayer;
    manager._crossPromoAdsFullscreen = &fullscreenObject.Add<CrossPromoAdsFullscreen>(
        fullscreenPlayer, manager.loader, platform, settings.productName,
        CrossPromoAdsFullscreen::Settings{.hostCloseAfter = settings.hostCloseAfter});
    return manager;
}

void CrossPromoAdsManager::OnStart() {
    StartRoutine(InitRoutine(), "cross-promotion ads start-up");
}

engine::Task<> CrossPromoAdsManager::InitRoutine() {
    // The kit gets a few real seconds; then the ads go on with whatever configuration is loaded.
    for (int check = 0; check < settings.kitChecks; ++check) {
        const bool ready = Vantorel::initialized();
        if (ready) break;
        auto second = engine::RealSeconds(1.f);
        co_await second;
    }
    const std::optional<std::string> text = Vantorel::remoteConfig().CrossPromoAdsData;
    std::string error;
    // A missing remote text becomes an empty one, which FromJson reads as the defaults, so the ads
    // go on without a remote record.
    std::optional<CrossPromoAdsData> data = CrossPromoAdsData::FromJson(text.value_or(""), &error);
    if (!data) {
        engine::Log::Warning("[CrossPromoAds] the remote record cannot be read ({}); the ads stay off",
                             error);
        co_return;
    }
    // Leaving here keeps `initialized` false, so the game's later requests find no ads.
    if (!data->enabled) co_return;
    // Replaces the whole record instead of merging it. A remote text that sets bannerRefreshRate
    // to 10 gives 10 and the struct's defaults for the rest, not the values shipped in the content
    // file.
    _crossPromoAdsConfig.remoteData = *data;
    // Runs before the components are initialized, so the pages have been requested from the loader
    // before an ad can open one.
    DownloadAdditionResources();
    // The components keep pointers to these two members, which therefore must stay in place while
    // the components live.
    _crossPromoAdsBanner->Initialize(_crossPromoAdsItemsDatabase, _crossPromoAdsConfig);
    _crossPromoAdsFullscreen->Initialize(_crossPromoAdsItemsDatabase, _crossPromoAdsConfig);
    // Set last, because it opens the public methods and these call straight into the components.
    initialized = true;
}

void CrossPromoAdsManager::DownloadAdditionResources() {
    // Pages are copied afresh at every start, so a new build's pages replace the old ones.
    for (const std::string& name : _crossPromoAdsConfig.additionalResources) loader.LoadResource(name, false);
    loader.LoadResource(_crossPromoAdsConfig.fullscreenWebViewPlayerUrl, false);
    loader.LoadResource(_crossPromoAdsConfig.bannerWebViewPlayerUrl, false);
}

// `initialized` is tested first, as the component has no configuration before that. A rewarded ad
// also needs a reachable network; the interstitial does not ask for one.
bool CrossPromoAdsManager::IsRewardedAdAvailable(const std::string& placement) const {
    return initialized && _crossPromoAdsFullscreen->IsRewardedAdAvailable(placement) &&
           platform.InternetReachable();
}

void CrossPromoAdsManager::ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) {
    if (IsRewardedAdAvailable(placement))
        _crossPromoAdsFullscreen->ShowRewardedAd(placement, std::move(callback));
}

bool CrossPromoAdsManager::IsInterstitialAdAvailable(const std::string& placement) const {
    return initialized && _crossPromoAdsFullscreen->IsInterstitialAdAvailable(placement);
}

// False means the callback was not taken and will not run, so the caller must carry on by itself.
// After true it runs when the ad ends.
bool CrossPromoAdsManager::ShowInterstitialAd(const std::string& placement, std::function<void()> callback) {
    if (!IsInterstitialAdAvailable(placement)) return false;
    _crossPromoAdsFullscreen->ShowInterstitialAd(placement, std::move(callback));
    return true;
}

// The player pointers are tested because they are set in Init, after the manager has been
// constructed. This does not depend on `initialized`.
bool CrossPromoAdsManager::AnyPageOpen() const {
    return (bannerPlayer && bannerPlayer->IsOpen()) || (fullscreenPlayer && fullscreenPlayer->IsOpen());
}

// A call before the start-up has finished is dropped, not remembered: the banner does not appear
// by itself later and the game has to ask again.
void CrossPromoAdsManager::ShowBanner() {
    if (initialized) _crossPromoAdsBanner->ShowBannerAd();
}

void CrossPromoAdsManager::HideBanner() {
    if (initialized) _crossPromoAdsBanner->HideBannerAd();
}

}  // namespace Korrin::VantorelExternals::CrossPromoAds
