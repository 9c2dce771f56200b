/*
 * Switches one banner slot between the mediation SDK and the cross-promotion ads. Load events,
 * scene changes, SetShowBanners and the polling in StatusLoop update flags and then call
 * UpdateBannerVisibility, which decides afresh from the current state. FirstBanner stands apart: a
 * single delayed request through Vantorel. Both paths ask BannersAllowedHere first.
 */
#include "publisher/cross_promo/banner/banner_manager.h"

#include <algorithm>

#include "device/ad_mediation_sdk.h"
#include "device/platform.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "publisher/core/vantorel.h"
#include "publisher/core/vantorel_ads.h"
#include "publisher/cross_promo/ads/cross_promo_ads.h"
#include "publisher/cross_promo/cross_promo_features.h"

namespace Lumiro {

using Korrin::VantorelExternals::CrossPromoAds::CrossPromoAds;

BannerManager::BannerManager(device::AdMediationSdk& m, device::Platform& p, Settings s)
    : checkInterval(s.checkInterval), mediation(m), platform(p), settings(std::move(s)) {}

BannerManager* BannerManager::AddTo(engine::Object& object, Settings settings) {
    auto* features = VantorelSpace::CrossPromoFeatures::Current();
    if (!features) return nullptr;
    // On an object of its own: the run keeps the first one across scenes and a later menu's copy
    // destroys its object, which must not take the menu's other components with it.
    engine::Object& own = object.GetScene().CreateObject("BannerManager");
    return &own.Add<BannerManager>(features->Ads().Devices().mediation, features->Devices().platform,
                                   std::move(settings));
}

BannerManager* BannerManager::AddTo(engine::Object& object) {
    return AddTo(object, Settings{});
}

void BannerManager::OnCreate() {
    PersistentSingleton::OnCreate();
    // Returning here leaves a duplicate with no connections and no routines, so it cannot steer
    // the slot before it goes.
    if (GetObject().IsDestroyed()) return;  // a duplicate of the run's instance
    device::AdFormatEvents& banner = mediation.Events(device::AdFormat::Banner);
    banner.Loaded.Connect(*this, [this](const std::string&, const device::AdInfo&) { OnBannerAdLoaded(); });
    banner.LoadFailed.Connect(
        *this, [this](const std::string&, const device::AdErrorInfo&) { OnBannerAdLoadFailed(); });
    GetWorld().SceneLoaded.Connect(*this, [this](engine::Scene&) { UpdateBannerVisibility(); });
    // When a match is to start straight away, the delayed first banner and its signal are left
    // out; the polling runs either way.
    if (!Corvel::AppRuntimeData::Instance(GetWorld()).StartNextMatch)
        StartRoutine(FirstBanner(), "first banner");
    StartRoutine(StatusLoop(), "banner status");
}

// Asked anew each time, so a no-ads purchase counts from the next call. Scene names must match
// exactly, and an empty list allows no scene.
bool BannerManager::BannersAllowedHere() const {
    if (Vantorel::noAds()) return false;
    const std::string& scene = GetWorld().ActiveScene().Name();
    return std::find(settings.bannerScenes.begin(), settings.bannerScenes.end(), scene) !=
           settings.bannerScenes.end();
}

engine::Task<> BannerManager::FirstBanner() {
    auto wait = engine::Seconds(settings.firstBannerDelay);
    co_await wait;
    // Tested after the wait, as the scene or the no-ads state may have changed during the delay.
    if (BannersAllowedHere()) Vantorel::ShowBanner();
    auto& runtime = Corvel::AppRuntimeData::Instance(GetWorld());
    if (!runtime.OnBannerWasShownFirstTime.Empty()) runtime.OnBannerWasShownFirstTime.Raise();
    banerWasShownFirstTime = true;
}

engine::Task<> BannerManager::StatusLoop() {
    while (true) {
        const bool before = hasInternet;
        hasInternet = platform.InternetReachable();
        if (before != hasInternet) UpdateBannerVisibility();
        // `hasInternet` starts false, so a first pass that finds a network already counts as a
        // change. While online without a loaded main banner, the rule is applied again on each
        // pass, which repeats the request for the cross-promotion banner.
        if (!mainBannerReady && hasInternet) UpdateBannerVisibility();
        // No-ads bought meanwhile, or a scene without banners: the slot empties.
        if (slotFilled && !BannersAllowedHere()) UpdateBannerVisibility();
        auto wait = engine::Seconds(checkInterval);
        co_await wait;
    }
}

void BannerManager::SetShowBanners(bool show) {
    if (show == isShowBanners) return;
    isShowBanners = show;
    UpdateBannerVisibility();
}

void BannerManager::UpdateBannerVisibility() {
    // Remembered for StatusLoop, which empties a filled slot once banners are no longer allowed
    // and then leaves it alone.
    slotFilled = isShowBanners && BannersAllowedHere();
    if (!slotFilled) {
        Vantorel::HideBanner();
        CrossPromoAds::HideBanner();
        return;
    }
    // One banner is hidden before the other is asked to show, so they do not compete for the slot.
    // If the network drops, `mainBannerReady` stays true: the cross-promotion banner steps in, and
    // the main one returns with the network without waiting for a new load event.
    if (hasInternet && mainBannerReady) {
        CrossPromoAds::HideBanner();
        mediation.ShowBanner(BannerAdUnitId);
    } else {
        mediation.HideBanner(BannerAdUnitId);
        CrossPromoAds::ShowBanner();
    }
}

void BannerManager::OnBannerAdLoaded() {
    mainBannerReady = true;
    UpdateBannerVisibility();
}

void BannerManager::OnBannerAdLoadFailed() {
    mainBannerReady = false;
    UpdateBannerVisibility();
}

}  // namespace Lumiro
