/*
 * Loads and shows app-open ads through the mediation SDK, as a remote record directs. OnStart runs
 * InitRoutine, which waits for the kit, reads the record, connects the ad events, waits for the
 * SDK and then starts the routine for the start-up ad. After that, events drive the work: a failed
 * load schedules a retry, a closed ad fetches the next, and a return to the foreground or a closed
 * interstitial may show one. Calls to the ads wrapper go through Ads(), which gives null once the
 * wrapper has ended.
 */
#include "publisher/core/app_open_ads.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "device/ad_mediation_sdk.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel_ad_records.h"
#include "publisher/core/vantorel_ads.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"

namespace VantorelSpace {

using device::AdFormat;

// One known key with a value of the wrong type rejects the whole record, so the caller never gets
// a half-read one.
std::optional<AppOpenAdsData> AppOpenAdsData::FromJson(std::string_view text, std::string* error) {
    engine::JsonError parseError;
    auto document = engine::ParseJson(text, &parseError);
    auto fail = [&](std::string reason) -> std::optional<AppOpenAdsData> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (!document) return fail("not JSON");
    if (!document->is_object()) return fail("expected an object");
    AppOpenAdsData data;
    for (auto& item : document->items()) {
        const std::string& key = item.key();
        const engine::Json& value = item.value();
        auto wrong = [&](std::string_view expected) {
            return fail(key + ": expected " + std::string(expected) + ", found " +
                        std::string(engine::JsonTypeName(value)));
        };
        if (key == "enabled" || key == "onPauseEnabled" || key == "afterInterstitial") {
            if (!value.is_boolean()) return wrong("true or false");
            bool flag = value.get<bool>();
            if (key == "enabled") data.enabled = flag;
            if (key == "onPauseEnabled") data.onPauseEnabled = flag;
            if (key == "afterInterstitial") data.afterInterstitial = flag;
        } else if (key == "adUnitId") {
            if (!value.is_string()) return wrong("a text");
            data.adUnitId = value.get<std::string>();
        } else if (key == "onPauseDelay") {
            // A number written as 2.0 is refused too, since the JSON library holds it as
            // floating-point.
            if (!value.is_number_integer()) return wrong("a whole number");
            data.onPauseDelay = static_cast<int>(value.get<std::int64_t>());
        }
    }
    return data;
}

// The watch is taken together with the pointer, because Ads() hands the pointer out only while the
// watch reports the wrapper alive.
AppOpenAds::AppOpenAds(VantorelAds& a) : ads(&a), adsAlive(a.Watch()) {}

AppOpenAds& AppOpenAds::Initialize(VantorelAds& ads) {
    engine::Object& o = ads.Kit().GetEngine().GetWorld().PersistentScene().CreateObject(ObjectName);
    return o.Add<AppOpenAds>(ads);
}

bool AppOpenAds::KitReady() const {
    VantorelAds* a = Ads();
    return a && a->Kit().Manager().initialized;
}

// A wrapper that has ended counts as no ads, so nothing is shown after it.
bool AppOpenAds::NoAds() const {
    VantorelAds* a = Ads();
    return !a || a->Kit().Manager().noAds;
}

void AppOpenAds::OnCreate() {
    GetEngine().Paused.Connect(*this, [this](bool paused) {
        if (!paused) OnApplicationResumed();
    });
}

void AppOpenAds::OnStart() {
    initRoutine = StartRoutine(InitRoutine(), "app-open start-up");
}

engine::Task<> AppOpenAds::InitRoutine() {
    VantorelAds* a = Ads();
    if (!a) co_return;
    device::AdMediationSdk& mediation = a->Devices().mediation;
    // Connected before the check below, so a start is seen whichever comes first. The handler only
    // sets a flag, so running it twice does no harm.
    mediation.Initialized.Connect(*this, [this] { OnMediationSdkInitialized(); });
    // The wrapper may have started the SDK before this feature was made.
    if (mediation.IsInitialized()) OnMediationSdkInitialized();

    // Runs beside the wait below and checks at about 0, 1 and 2 s; if the kit isn't ready by then,
    // the start-up ad is marked as skipped at about 3 s.
    StartRoutine(WaitForConditionOrStopRoutine([this] { return KitReady(); }, WatchdogAttempts),
                 "app-open watchdog");
    auto ready = engine::WaitUntil([this] { return KitReady(); });
    co_await ready;

    // Asked for again, because the wrapper may have ended while this routine was suspended.
    a = Ads();
    if (!a) co_return;
    const std::string text = a->Kit().Manager().remoteConfig.AppOpenAdsData;
    if (text.empty()) co_return;
    std::string error;
    std::optional<AppOpenAdsData> data = AppOpenAdsData::FromJson(text, &error);
    if (!data) {
        engine::Log::Warning("[AppOpenAds] the remote record cannot be read ({}); app-open ads stay off",
                             error);
        co_return;
    }
    appOpenAdsEnabled = data->enabled;
    appOpenAdUnits = data->adUnitId;
    appOpenAdsOnPauseEnabled = data->onPauseEnabled;
    appOpenAdsOnPauseDelay = data->onPauseDelay;
    appOpenAdsAfterInterstitial = data->afterInterstitial;
    // Returns before any ad event is connected or ad requested; the flag tells whoever reads it
    // that no start-up ad will come.
    if (NoAds() || !data->enabled) {
        AppOpenAdShownOrSkipped = true;
        co_return;
    }
    // The events are connected before the first fetch, so that its Loaded or LoadFailed finds a
    // handler.
    InitAppOpen();
    auto sdk = engine::WaitUntil([this] { return adsSdkInitialized; });
    co_await sdk;
    waitAndShowAppOpenAd = StartRoutine(WaitAndShowAppOpenAd(), "app-open start-up ad");
}

engine::Task<> AppOpenAds::WaitAndShowAppOpenAd() {
    FetchAppOpenAd();
    StartRoutine(WaitForConditionOrStopRoutine([this] { return appOpenAdLoaded; }, WatchdogAttempts),
                 "app-open watchdog");
    // A failed load doesn't end this wait: the LoadFailed handler keeps retrying, and the first
    // load that succeeds lets it go on.
    auto loaded = engine::WaitUntil([this] { return appOpenAdLoaded; });
    co_await loaded;
    TryShowAppOpenAd("app_start");
    AppOpenAdShownOrSkipped = true;
}

// `predicate` is taken by value, so the coroutine keeps its own copy across the waits.
engine::Task<> AppOpenAds::WaitForConditionOrStopRoutine(std::function<bool()> predicate, int attempts) {
    int counter = 0;
    while (counter < attempts) {
        const bool holds = predicate();
        if (holds) co_return;
        auto second = engine::RealSeconds(1.f);
        co_await second;
        ++counter;
    }
    AppOpenAdShownOrSkipped = true;
}

engine::Task<> AppOpenAds::FetchAppOpenAdRoutine(float delay) {
    auto wait = engine::RealSeconds(delay);
    co_await wait;
    FetchAppOpenAd();
}

bool AppOpenAds::TryShowAppOpenAd(const std::string& placement) {
    VantorelAds* a = Ads();
    if (!a || NoAds()) return false;
    device::AdMediationSdk& mediation = a->Devices().mediation;
    // Asks the SDK itself and not appOpenAdLoaded. Refusals return before the placement is
    // changed, so an attempt that shows nothing leaves the last one's name in place.
    if (!mediation.IsAdReady(AdFormat::AppOpen, appOpenAdUnits)) return false;
    // Stored before ShowAd, because the Displayed, Hidden and RevenuePaid handlers read it for
    // their records.
    appopen_placement = placement;
    a->Kit().Manager().SendAdEvent("appopen_start", placement, placement, false);
    mediation.ShowAd(AdFormat::AppOpen, appOpenAdUnits, "");
    return true;
}

void AppOpenAds::FetchAppOpenAd() {
    VantorelAds* a = Ads();
    if (!a) return;
    a->Devices().mediation.LoadAd(AdFormat::AppOpen, appOpenAdUnits);
    a->Kit().Manager().SendAdEvent("appopen_fetch", "", "", true);
}

void AppOpenAds::OnMediationSdkInitialized() {
    adsSdkInitialized = true;
}

void AppOpenAds::OnApplicationResumed() {
    VantorelAds* a = Ads();
    if (!a || !adsSdkInitialized || !appOpenAdsEnabled || !appOpenAdsOnPauseEnabled || !appOpenAdsCanShow)
        return;
    const float now = a->GameClock();
    // With a delay of 30, an attempt at 100 s moves the next time to 130, so a return at 120 or at
    // exactly 130 does nothing.
    if (!(now > appOpenAdsOnPauseNextTime)) return;
    // The next time moves even when no ad is ready.
    appOpenAdsOnPauseNextTime = now + static_cast<float>(appOpenAdsOnPauseDelay);
    TryShowAppOpenAd("app_pause");
}

void AppOpenAds::InitAppOpen() {
    VantorelAds* a = Ads();
    // Connects once only; a second round of handlers would send each event twice.
    if (!a || appOpenInit) return;
    appOpenInit = true;
    device::AdMediationSdk& mediation = a->Devices().mediation;
    using Info = const device::AdInfo&;
    using Unit = const std::string&;
    // The handlers below hold copies of this, so it looks the wrapper up at each call and sends
    // nothing once that has ended.
    auto send = [this](std::string_view name, std::string_view placement, Info ad, std::string_view context) {
        if (VantorelAds* w = Ads())
            w->Kit().Manager().SendAdEvent(name, placement, ad.networkName, ad.networkPlacement, ad.revenue,
                                           context, false);
    };

    device::AdFormatEvents& appOpen = mediation.Events(AdFormat::AppOpen);
    appOpen.Loaded.Connect(*this, [this, send](Unit, Info ad) {
        send("appopen_loaded", "", ad, VantorelAdRecords::AppOpenLoadedForm(ad));
        if (VantorelAds* w = Ads()) w->SendWaterfallInfo("waterfall_info_appopen_loaded", ad);
        // The next failure starts again from the shortest wait.
        appOpenRetryAttempt = 0;
        appOpenAdLoaded = true;
    });
    appOpen.LoadFailed.Connect(*this, [this](Unit, const device::AdErrorInfo& error) {
        VantorelAds* w = Ads();
        if (!w) return;
        w->Kit().Manager().SendAdEvent("appopen_not_loaded", "",
                                       VantorelAdRecords::AppOpenFormattedError(error), false);
        w->SendWaterfallErrorInfo("waterfall_info_appopen_not_loaded", error);
        appopen_placement.clear();
        ++appOpenRetryAttempt;
        // The count is raised first, so the waits are 2, 4, 8, 16 and 32 s, then 64 s from the
        // sixth failure in a row onwards.
        const float delay = std::pow(2.f, static_cast<float>(std::min(6, appOpenRetryAttempt)));
        StartRoutine(FetchAppOpenAdRoutine(delay), "app-open fetch");
        appOpenAdLoaded = false;
    });
    appOpen.Displayed.Connect(*this, [this, send](Unit, Info ad) {
        send("appopen_shown", appopen_placement, ad, appopen_placement);
    });
    appOpen.Hidden.Connect(*this, [this, send](Unit, Info ad) {
        send("appopen_closed", "", ad, VantorelAdRecords::AppOpenCloseForm(appopen_placement, ad));
        // Fetches the next ad as soon as this one closes, so that a later placement can find one
        // ready.
        FetchAppOpenAd();
    });
    appOpen.RevenuePaid.Connect(*this, [this, send](Unit, Info ad) {
        send("appopen_paid", appopen_placement, ad,
             VantorelAdRecords::AppOpenCloseForm(appopen_placement, ad));
        if (VantorelAds* w = Ads()) w->SendAppOpenAdRevenueInfo(ad);
    });

    // The revenue notification is what marks an interstitial or rewarded ad as on screen.
    device::AdFormatEvents& interstitial = mediation.Events(AdFormat::Interstitial);
    interstitial.RevenuePaid.Connect(*this, [this](Unit, Info) { appOpenAdsCanShow = false; });
    interstitial.Hidden.Connect(*this, [this](Unit, Info) {
        // Lifts the block that the revenue event set, so returns to the foreground may show an ad
        // again.
        appOpenAdsCanShow = true;
        if (appOpenAdsAfterInterstitial) TryShowAppOpenAd("after_interstitial");
    });
    device::AdFormatEvents& rewardedAds = mediation.Events(AdFormat::Rewarded);
    rewardedAds.RevenuePaid.Connect(*this, [this](Unit, Info) { appOpenAdsCanShow = false; });
    // A closed rewarded ad only lifts the block; unlike an interstitial, it doesn't try an
    // app-open ad.
    rewardedAds.Hidden.Connect(*this, [this](Unit, Info) { appOpenAdsCanShow = true; });
}

}  // namespace VantorelSpace
