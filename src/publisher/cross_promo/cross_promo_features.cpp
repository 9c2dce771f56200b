/*
 * Starts and ends the cross-promotion features and links them to the ads wrapper. The constructor
 * plugs a port into the wrapper but builds no manager; the first loaded scene runs
 * OnFirstSceneLoaded, which creates the ads' manager, the window, the community offer and, for
 * developers, the keys, in that order. The port asks for the ads' manager on each call, so it can
 * be used before that manager exists and when its content failed to load. The destructor goes the
 * other way: it first makes the object unreachable, then destroys what the hooks built.
 */
#include "publisher/cross_promo/cross_promo_features.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "publisher/core/cross_promo_ads_port.h"
#include "publisher/core/vantorel.h"
#include "publisher/core/vantorel_ads.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/cross_promo/ads/cross_promo_ads_manager.h"
#include "publisher/cross_promo/cross_promo_developer_keys.h"
#include "publisher/cross_promo/window/cross_promo_events.h"
#include "publisher/cross_promo/window/cross_promo_manager.h"
#include "publisher/cross_promo/window/cross_promo_ui.h"
#include "publisher/discord/discord_manager.h"
#include "publisher/discord/discord_ui.h"

namespace VantorelSpace {

using Korrin::VantorelExternals::CrossPromoAds::CrossPromoAdsContent;
using Korrin::VantorelExternals::CrossPromoAds::CrossPromoAdsManager;
using Korrin::VantorelExternals::CrossPromoAds::CrossPromoAdsResourceLoader;

namespace {

// In order of construction, newest last. Instances are erased by pointer, so they may end in any
// order: with A and then B live, Current gives B, and gives A again once B has ended.
std::vector<CrossPromoFeatures*>& LiveFeatures() {
    static std::vector<CrossPromoFeatures*> live;
    return live;
}

/// The ads wrapper's view of the cross-promotion ads. Every show's callback runs exactly once: a show
/// that the ads refuse is answered at once.
class CrossPromoPort final : public CrossPromoAdsPort {
public:
    explicit CrossPromoPort(CrossPromoFeatures& f) : features(f) {}

    // Without a manager this reports false, as the two availability queries do.
    bool TestMode() const override {
        auto* m = features.AdsManager();
        return m && m->RemoteData().testMode;
    }
    bool IsRewardedAdAvailable(const std::string& placement) override {
        auto* m = features.AdsManager();
        return m && m->IsRewardedAdAvailable(placement);
    }
    // Availability is asked first because the manager's own show gives no answer that is looked at
    // here. A refusal is reported as false, meaning no reward; otherwise the callback belongs to
    // the manager.
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> onClosed) override {
        auto* m = features.AdsManager();
        if (!m || !m->IsRewardedAdAvailable(placement)) {
            if (onClosed) onClosed(false);
            return;
        }
        m->ShowRewardedAd(placement, std::move(onClosed));
    }
    bool IsInterstitialAdAvailable(const std::string& placement) override {
        auto* m = features.AdsManager();
        return m && m->IsInterstitialAdAvailable(placement);
    }
    void ShowInterstitialAd(const std::string& placement, std::function<void()> onClosed) override {
        auto* m = features.AdsManager();
        // The manager's result tells whether it took the show. The callback is passed without a
        // move because it is still needed here after a refusal.
        if (!m || !m->ShowInterstitialAd(placement, onClosed)) {
            if (onClosed) onClosed();
        }
    }
    void ShowBanner() override {
        auto* m = features.AdsManager();
        // The scene and no-ads rule is applied here, so a caller in the wrong scene gets no banner
        // and no error. Hiding has no such condition.
        if (m && features.BannerAllowed()) m->ShowBanner();
    }
    void HideBanner() override {
        if (auto* m = features.AdsManager()) m->HideBanner();
    }

private:
    CrossPromoFeatures& features;
};

// Destroys the whole object, so the components added beside this one go with it. An empty handle
// is normal: the hooks may not have run, or that feature may have stayed off.
template <class T>
void End(engine::Handle<T>& handle) {
    if (T* component = handle.Get()) {
        component->StopRoutines();
        component->GetObject().Destroy();
    }
    handle = {};
}

}  // namespace

// The port only stores the reference to this object, so it can be made before the body runs.
CrossPromoFeatures::CrossPromoFeatures(VantorelKit& k, VantorelAds& a, CrossPromoDevices d,
                                       CrossPromoSettings s)
    : kit(k),
      ads(a),
      devices(d),
      settings(std::move(s)),
      port(std::make_unique<CrossPromoPort>(*this)),
      crossPromoEvents(std::make_unique<Korrin::VantorelExternals::CrossPromo::CrossPromoEvents>()),
      discordEvents(std::make_unique<Korrin::VantorelExternals::Discord::DiscordEvents>()) {
    LiveFeatures().push_back(this);
    // The wrapper gets a bare pointer while this object keeps ownership, hence the destructor has
    // to take it back before the port goes.
    ads.SetCrossPromoAds(port.get());
    sceneLoaded = kit.GetEngine().GetWorld().SceneLoaded.Connect(
        life, [this](engine::Scene&) { OnFirstSceneLoaded(); });
    // Stays connected for the object's life, unlike the connection above. It only hides: a banner
    // left on from a banner scene goes when another scene loads, and showing it again takes a new
    // ShowBanner.
    bannerScene = kit.GetEngine().GetWorld().SceneLoaded.Connect(life, [this](engine::Scene&) {
        if (auto* m = AdsManager(); m && !BannerAllowed()) m->HideBanner();
    });
}

// Leaving the live list and unplugging the port come first, so neither Current nor the ads wrapper
// leads to this object while its managers are being destroyed.
CrossPromoFeatures::~CrossPromoFeatures() {
    std::erase(LiveFeatures(), this);
    ads.SetCrossPromoAds(nullptr);
    End(adsManager);
    End(developerKeys);
    End(windowManager);
    End(discordManager);
}

// An exception from reading the content or building the window is logged and ends here, so the
// community offer and the developer keys still start.
void CrossPromoFeatures::StartWindow() {
    namespace cp = Korrin::VantorelExternals::CrossPromo;
    if (settings.windowContent.empty()) return;
    try {
        cp::CrossPromoManager::Settings window{
            .crossPromoDatabase = cp::CrossPromoItemsDatabase::Load(settings.windowContent),
            .dataFolder = settings.dataFolder,
            .productName = settings.productName,
            .playerDataReady = settings.playerDataReady,
            .developer = settings.developer};
        engine::World& world = kit.GetEngine().GetWorld();
        engine::World::BuildScope scope(world);
        auto& manager =
            cp::CrossPromoManager::Init(world, std::move(window), devices.packages, devices.platform);
        engine::Object& o = manager.GetObject();
        o.Add<cp::CrossPromoResourcesSetter>(settings.assetFolder);
        o.Add<cp::CrossPromoRewardHandler>(settings.creditGems);
        cp::CrossPromoUI::Build(o, settings.assetFolder, settings.assetFolder / "offer_window",
                                devices.videos);
        // Set last, so that WindowManager stays null when any step above throws.
        windowManager = &manager;
    } catch (const std::exception& e) {
        engine::Log::Error("[CrossPromo] the window stays off: {}", e.what());
    }
}

// Needs no content file, so it has no condition to stay off. Its rewards go through the same
// creditGems as the window's.
void CrossPromoFeatures::StartDiscord() {
    namespace dc = Korrin::VantorelExternals::Discord;
    engine::World& world = kit.GetEngine().GetWorld();
    engine::World::BuildScope scope(world);
    auto& manager =
        dc::DiscordManager::Init(world,
                                 dc::DiscordManager::Settings{.dataFolder = settings.dataFolder,
                                                              .playerDataReady = settings.playerDataReady,
                                                              .developer = settings.developer},
                                 devices.platform);
    manager.GetObject().Add<dc::DiscordRewardHandler>(settings.creditGems);
    dc::DiscordUI::Build(manager.GetObject(), settings.assetFolder / "offer_window", devices.videos);
    discordManager = &manager;
}

// Judged anew on each call from the active scene. Names must match exactly: with the default list,
// "MainMenu" passes and "MainMenu2" does not, and an empty list allows no scene.
bool CrossPromoFeatures::BannerAllowed() const {
    if (Vantorel::noAds()) return false;
    const std::string& scene = kit.GetEngine().GetWorld().ActiveScene().Name();
    return std::find(settings.bannerScenes.begin(), settings.bannerScenes.end(), scene) !=
           settings.bannerScenes.end();
}

CrossPromoFeatures* CrossPromoFeatures::Current() {
    auto& live = LiveFeatures();
    return live.empty() ? nullptr : live.back();
}

void CrossPromoFeatures::OnFirstSceneLoaded() {
    if (hooksRun) return;
    // Set before the work, so a call made during the start does nothing, and a start that failed
    // is not tried again.
    hooksRun = true;
    sceneLoaded.Disconnect();
    // On failure adsManager stays empty and the port answers each show at once as refused; the
    // other features go on.
    try {
        CrossPromoAdsContent content = CrossPromoAdsContent::Load(settings.adsContent);
        adsManager = &CrossPromoAdsManager::Init(
            kit.GetEngine().GetWorld(), std::move(content),
            CrossPromoAdsResourceLoader(settings.assetFolder, settings.cacheFolder), devices.webViews,
            devices.platform, CrossPromoAdsManager::Settings{.productName = settings.productName});
    } catch (const std::exception& e) {
        engine::Log::Error("[CrossPromoAds] the ads stay off: {}", e.what());
    }
    StartWindow();
    StartDiscord();
    if (settings.developer) {
        engine::World& world = kit.GetEngine().GetWorld();
        // The persistent scene is not left on a scene change, so this object goes only when the
        // destructor ends it.
        developerKeys = &world.PersistentScene()
                             .CreateObject(CrossPromoDeveloperKeys::ObjectName)
                             .Add<CrossPromoDeveloperKeys>();
    }
}

}  // namespace VantorelSpace
