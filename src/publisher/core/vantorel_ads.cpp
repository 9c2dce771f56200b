/*
 * Brings up the ad SDKs in a fixed order and sets up the ad formats that the remote configuration
 * allows. Init creates the scene object and starts InitRoutine, which waits in turn for the remote
 * configuration, the ad-quality SDK if enabled, the mediation SDK and the kit's manager before it
 * reaches the formats. SDK answers come back through signals tied to `life` or callbacks that
 * check it, and they set the flags the routine waits on. Each format has a once-only flag, because
 * both the routine and later outside calls can ask for its set-up.
 */
#include "publisher/core/vantorel_ads.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "device/ad_mediation_sdk.h"
#include "device/ad_quality_sdk.h"
#include "device/header_bidding_sdk.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"

// The wrapper's start-up: the SDKs in their order, then the formats that the remote document enables.

namespace VantorelSpace {

using device::AdFormat;

VantorelAdsSettings VantorelAdsSettings::FromSettingsJson(std::string_view json) {
    VantorelAdsSettings s;
    auto document = engine::ParseJson(json);
    // Unreadable text or a document that is not an object gives the default settings, not an
    // error.
    if (!document || !document->is_object()) return s;
    if (const engine::Json* keys = engine::FindMember(*document, "sdkKeys"))
        s.adQualityApiKey = engine::GetString(*keys, "adQuality", "");
    return s;
}

void VantorelAdsComponent::OnUpdate() {
    // The pointer is null after Detach, when the component may still get an update although the
    // wrapper has ended.
    if (ads) ads->devices.mediation.DeliverCallbacks();
}

VantorelAds::VantorelAds(VantorelKit& k, VantorelAdsDevices d, VantorelAdsSettings s)
    : kit(k), devices(d), settings(std::move(s)) {
    kit.SetAds(this);
}

VantorelAds::~VantorelAds() {
    // Unplugs the wrapper just when the kit still points at this one, so a wrapper plugged in
    // later stays in place.
    if (&kit.Ads() == this) kit.SetAds(nullptr);
    connections.clear();
    if (auto* component = adsInstance.Get()) {
        // The routines hold `this`, so they must stop before the members go; Detach then cuts the
        // component's own pointer back. Both come before the object is destroyed.
        component->StopRoutines();
        component->Detach();
    }
    if (auto* o = object.Get()) o->Destroy();
}

void VantorelAds::SetCrossPromoAds(CrossPromoAdsPort* value) {
    crossPromo = value;
}

CrossPromoAdsPort& VantorelAds::CrossPromoAds() const {
    // Callers get a usable port in either case and need no null check. The fallback is mutable so
    // that this const method can hand it out as a non-const reference.
    return crossPromo ? *crossPromo : noCrossPromo;
}

float VantorelAds::GameClock() const {
    return static_cast<float>(kit.GetEngine().GetTime().time);
}

void VantorelAds::SendAdEvent(std::string_view name, std::string_view placement, std::string_view context,
                              bool batch) {
    kit.Manager().SendAdEvent(name, placement, context, batch);
}

void VantorelAds::SendAdEvent(std::string_view name, std::string_view placement, const device::AdInfo& ad,
                              std::string_view context, bool batch) {
    // The network name, network placement and revenue travel as separate arguments beside the
    // context text, so they are sent even when the context does not contain them.
    kit.Manager().SendAdEvent(name, placement, ad.networkName, ad.networkPlacement, ad.revenue, context,
                              batch);
}

void VantorelAds::SendEventAfterInit(std::string name, std::string context) {
    kit.Manager().SendEventAfterInit(std::move(name), std::move(context));
}

void VantorelAds::RunCallback(const std::function<void()>& callback) {
    // Calling an empty std::function would throw, and callers may pass none.
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        engine::Log::Exception("an ad's close callback");
    }
}

void VantorelAds::RunCallback(const std::function<void(bool)>& callback, bool value) {
    if (!callback) return;
    try {
        callback(value);
    } catch (...) {
        engine::Log::Exception("a rewarded ad's callback");
    }
}

// --- start-up ----------------------------------------------------------------------------------------------

void VantorelAds::Init() {
    if (initStarted) return;
    // Set before anything else, so a repeated call can't create a second "[Ads]" object or a
    // second routine.
    initStarted = true;
    engine::Object& o = kit.GetEngine().GetWorld().PersistentScene().CreateObject("[Ads]");
    object = &o;
    adsInstance = &o.Add<VantorelAdsComponent>(*this);
    const float now = GameClock();
    // These hold readings of the game clock, not durations; an elapsed time is GameClock() minus
    // the field. Starting all three at the same moment makes intervals count from here: with a
    // start at 12, a clock of 42 means 30 seconds have passed.
    gameStartTime = now;
    timeSinceLastInterstitial = now;
    timeSinceLastRewarded = now;
    adsInstance->StartRoutine(InitRoutine(), "ads start-up");
}

engine::Task<> VantorelAds::InitRoutine() {
    // The unit ids and the switches read below come from the remote configuration, so nothing may
    // be read before it has arrived.
    auto configured = engine::WaitUntil([this] { return kit.RemoteConfig().initialized; });
    co_await configured;

    const VantorelAdsInternals& units = kit.RemoteConfig().adsInternalSettings;
    // Copied into members, not just read: RequestHeaderBid keeps references to these strings until
    // a bid is answered.
    _bannerAdUnits = units.banner_id;
    _interstitialAdUnits = units.interstitial_id;
    _rewardedVideoAdUnits = units.rewarded_id;

    InitializeHeaderBidding();
    InitializeAdQuality();
    // Waits just when ad quality is enabled, since otherwise nothing would set the flag. A failed
    // initialisation sets it too, so an error does not hold back mediation.
    if (_isAdQualityEnabled) {
        auto quality = engine::WaitUntil([this] { return _isAdQualityInitialized; });
        co_await quality;
    }

    device::AdMediationSdk& mediation = devices.mediation;
    // Connected before InitializeSdk, so the announcement can't arrive while nobody listens.
    connections.emplace_back(mediation.Initialized.Connect(life, [this] { OnMediationSdkInitialized(); }));
    mediation.SetSdkKey(kit.Settings().mediationSdkKey);
    mediation.InitializeSdk();
    mediation.SetVerboseLogging(false);
    // Both conditions are needed: the first shows that our own handler has run and registered the
    // units to watch, the second is the SDK's own word.
    auto sdk = engine::WaitUntil([this] { return adsSdkInitialized && devices.mediation.IsInitialized(); });
    co_await sdk;
    kit.Manager().CrashReportCustomKey("applovin_init", "");

    // The steps below send events and read noAds through the manager, so they must follow its
    // start-up.
    auto ready = engine::WaitUntil([this] { return kit.Manager().initialized; });
    co_await ready;
    ShowMediationDebugger();
    SendNetworkSdkInfo();

    // From here on InitInterstitial and InitializeBanner act on outside calls. The routine does
    // not suspend again after this point, so no such call can slip in between the steps below.
    formatsSetUp = true;
    const VantorelGameInternals& internals = kit.RemoteConfig().gameInternalSettings;
    const bool noAds = kit.Manager().noAds;
    // The no-ads state holds back interstitials and the banner, while rewarded ads are set up
    // regardless of it.
    if (internals.interstitial_enabled && !noAds) SetUpInterstitial();
    if (internals.rewarded_enabled) InitRewarded();
    // This branch is also taken when the banner is enabled but noAds is set. The method checks the
    // remote switch itself, so in that case no "banner_disabled" event is sent.
    if (!IsBannerEnabled() || noAds)
        SendBannerRemoteDisabledEvent();
    else
        SetUpBanner();
    betweenInterstitialArray = kit.RemoteConfig().adsConfig.between_interstitial_array;
}

void VantorelAds::OnMediationSdkInitialized() {
    // Ends one half of the wait in InitRoutine. The unit ids used below were filled in by that
    // routine before it started the SDK.
    adsSdkInitialized = true;
    const VantorelAdsInternals& units = kit.RemoteConfig().adsInternalSettings;
    device::AdQualitySdk& quality = devices.adQuality;
    if (_isAdQualityEnabled && units.appharbr_rewarded_watch)
        quality.WatchAdUnit(AdFormat::Rewarded, _rewardedVideoAdUnits);
    // Rewarded units are registered above this check because rewarded ads run even with noAds;
    // interstitial and banner units are skipped then.
    if (kit.Manager().noAds) return;
    if (_isAdQualityEnabled && units.appharbr_interstitial_watch)
        quality.WatchAdUnit(AdFormat::Interstitial, _interstitialAdUnits);
    if (_isAdQualityEnabled && units.appharbr_banner_watch)
        quality.WatchAdUnit(AdFormat::Banner, _bannerAdUnits, "BottomCenter");
}

void VantorelAds::InitializeHeaderBidding() {
    const std::string& appId = kit.RemoteConfig().adsInternalSettings.amazon_app_id;
    // An empty app id is the off switch. SetUpInterstitial and InitRewarded read this flag later
    // to decide whether to ask for a bid before fetching, so it must be settled before the formats
    // are set up.
    _isHeaderBiddingEnabled = !appId.empty();
    if (!_isHeaderBiddingEnabled) return;
    device::HeaderBiddingSdk& bidding = devices.headerBidding;
    bidding.Initialize(appId);
    bidding.SetMediationNetwork();
    bidding.SetMraidSupportedVersions({"1.0", "2.0", "3.0"});
    bidding.SetMraidPolicyCustom();
    // InitRoutine has not yet waited for the manager at this point, hence the sending that is put
    // off until after its initialisation.
    SendEventAfterInit("amazon_init", "");
}

void VantorelAds::InitializeAdQuality() {
    const VantorelGameInternals& internals = kit.RemoteConfig().gameInternalSettings;
    const VantorelAdsInternals& units = kit.RemoteConfig().adsInternalSettings;
    // One remote switch picks which of two settings counts. With use_appharbr_version_settings
    // true and units.appharbr_enabled false, ad quality is off even if internals.appharbr_enabled
    // is true.
    _isAdQualityEnabled =
        internals.use_appharbr_version_settings ? units.appharbr_enabled : internals.appharbr_enabled;
    if (!_isAdQualityEnabled) {
        SendEventAfterInit("appharbr_disabled", "");
        return;
    }
    device::AdQualitySdk& quality = devices.adQuality;
    // Both handlers are connected before Initialize, so incidents reported right after the start
    // are not lost.
    connections.emplace_back(quality.AdBlocked.Connect(
        life, [this](const device::AdQualityIncident& incident) { OnAdBlockedEventHandler(incident); }));
    connections.emplace_back(quality.AdAnalyzed.Connect(
        life, [this](const device::AdQualityIncident& incident) { OnAdAnalyzedEventHandler(incident); }));
    device::AdQualityStart start;
    start.apiKey = settings.adQualityApiKey;
    start.interstitialTimeLimitSeconds = units.appharbr_inter_ad_time_limit;
    // This is a plain callback, not a signal connection guarded by `life`, so it carries its own
    // watch and drops an answer that comes after the wrapper has ended.
    quality.Initialize(start, [this, alive = life.Watch()](const std::optional<std::string>& error) {
        if (alive.Alive()) OnAdQualityInitializationComplete(error);
    });
}

void VantorelAds::OnAdQualityInitializationComplete(const std::optional<std::string>& error) {
    // Set on failure as well as success, because InitRoutine waits for it; the two outcomes differ
    // just in the event that is sent.
    _isAdQualityInitialized = true;
    if (error)
        SendEventAfterInit("appharbr_init_error", *error);
    else
        SendEventAfterInit("appharbr_init", "");
}

void VantorelAds::OnAdBlockedEventHandler(const device::AdQualityIncident& incident) {
    if (!_isAdQualityEnabled) return;
    VantorelManager& manager = kit.Manager();
    // A blocked interstitial or rewarded ad counts as neither loaded nor showing any more: its
    // flags are cleared first and then a new fetch is started. A blocked banner is reported
    // without touching any state.
    switch (incident.adFormat) {
        case AdFormat::Banner:
            manager.SendEvent("appharbr_banner_blocked", "");
            break;
        case AdFormat::Interstitial:
            manager.SendEvent("appharbr_int_blocked", "");
            interstitialFetching = false;
            interstitialFetched = false;
            interstitialShowing = false;
            StartFetchInterstitialDelay();
            break;
        case AdFormat::Rewarded:
            manager.SendEvent("appharbr_rew_blocked", "");
            rewardedFetched = false;
            rewardedShowing = false;
            StartFetchRewardedDelay();
            break;
        case AdFormat::AppOpen:
            break;
    }
}

void VantorelAds::OnAdAnalyzedEventHandler(const device::AdQualityIncident& incident) {
    if (!_isAdQualityEnabled) return;
    VantorelManager& manager = kit.Manager();
    // Analysis results are reported as events and change no fetch or show state, unlike blocked
    // ads.
    switch (incident.adFormat) {
        case AdFormat::Banner:
            manager.SendEvent("appharbr_banner_analyzed", "");
            break;
        case AdFormat::Interstitial:
            manager.SendEvent("appharbr_int_analyzed", "");
            break;
        case AdFormat::Rewarded:
            manager.SendEvent("appharbr_rew_analyzed", "");
            break;
        case AdFormat::AppOpen:
            break;
    }
}

// --- the formats' set-up
// ------------------------------------------------------------------------------------

void VantorelAds::InitInterstitial() {
    // Before the start-up reaches its format step, that step decides with the no-ads state of then.
    if (!formatsSetUp || !kit.RemoteConfig().gameInternalSettings.interstitial_enabled) return;
    SetUpInterstitial();
}

void VantorelAds::SetUpInterstitial() {
    // Both InitRoutine and InitInterstitial can get here. A second pass would connect the handlers
    // again, and each ad event would then be handled twice.
    if (interstitialInit) return;
    interstitialInit = true;
    device::AdFormatEvents& events = devices.mediation.Events(AdFormat::Interstitial);
    using Info = const device::AdInfo&;
    using Error = const device::AdErrorInfo&;
    using Unit = const std::string&;
    // All handlers are connected before the first fetch is started below, so no load result can be
    // missed.
    connections.emplace_back(
        events.Loaded.Connect(life, [this](Unit, Info ad) { OnInterstitialLoaded(ad); }));
    connections.emplace_back(
        events.LoadFailed.Connect(life, [this](Unit, Error error) { OnInterstitialLoadFailed(error); }));
    connections.emplace_back(
        events.DisplayFailed.Connect(life, [this](Unit, Error, Info) { OnInterstitialDisplayFailed(); }));
    connections.emplace_back(
        events.Displayed.Connect(life, [this](Unit, Info ad) { OnInterstitialDisplayed(ad); }));
    connections.emplace_back(
        events.Hidden.Connect(life, [this](Unit, Info ad) { OnInterstitialHidden(ad); }));
    connections.emplace_back(
        events.RevenuePaid.Connect(life, [this](Unit, Info ad) { OnInterstitialRevenuePaid(ad); }));
    connections.emplace_back(
        events.Clicked.Connect(life, [this](Unit, Info ad) { OnInterstitialClicked(ad); }));

    const std::string& slot = kit.RemoteConfig().adsInternalSettings.amazon_interstital_id;
    // Without header bidding or without a slot for this format, the fetch starts at once.
    if (!_isHeaderBiddingEnabled || slot.empty()) {
        StartFetchInterstitialDelay();
        return;
    }
    // The fetch waits for the bid's answer, so the bid is already with the mediation SDK when the
    // ad is requested.
    RequestHeaderBid(AdFormat::Interstitial, slot, _interstitialAdUnits, "amazon_int",
                     [this] { StartFetchInterstitialDelay(); });
}

void VantorelAds::InitRewarded() {
    // This method checks neither the remote switch nor formatsSetUp; InitRoutine tests
    // rewarded_enabled before calling it. The flag keeps a repeated call from connecting the
    // handlers twice.
    if (rewardedInit) return;
    rewardedInit = true;
    device::AdFormatEvents& events = devices.mediation.Events(AdFormat::Rewarded);
    using Info = const device::AdInfo&;
    using Error = const device::AdErrorInfo&;
    using Unit = const std::string&;
    connections.emplace_back(events.Loaded.Connect(life, [this](Unit, Info ad) { OnRewardedLoaded(ad); }));
    connections.emplace_back(
        events.LoadFailed.Connect(life, [this](Unit, Error error) { OnRewardedLoadFailed(error); }));
    connections.emplace_back(
        events.DisplayFailed.Connect(life, [this](Unit, Error, Info) { OnRewardedDisplayFailed(); }));
    connections.emplace_back(
        events.RewardReceived.Connect(life, [this](Unit, Info ad) { OnRewardReceived(ad); }));
    connections.emplace_back(events.Hidden.Connect(life, [this](Unit, Info ad) { OnRewardedHidden(ad); }));
    connections.emplace_back(
        events.RevenuePaid.Connect(life, [this](Unit, Info ad) { OnRewardedRevenuePaid(ad); }));
    connections.emplace_back(events.Clicked.Connect(life, [this](Unit, Info ad) { OnRewardedClicked(ad); }));

    const std::string& slot = kit.RemoteConfig().adsInternalSettings.amazon_rewarded_id;
    // Same choice as for interstitials: fetch directly, or let the bid's answer start the fetch.
    if (!_isHeaderBiddingEnabled || slot.empty()) {
        StartFetchRewardedDelay();
        return;
    }
    RequestHeaderBid(AdFormat::Rewarded, slot, _rewardedVideoAdUnits, "amazon_rew",
                     [this] { StartFetchRewardedDelay(); });
}

/// Asks the header-bidding SDK for a bid on `slot`, hands its answer (or error) to the mediation SDK as the
/// format's extra parameter, reports it as "<eventPrefix>_loaded" or "_error", then goes on with `next`.
void VantorelAds::RequestHeaderBid(AdFormat format, const std::string& slot, const std::string& adUnits,
                                   std::string_view eventPrefix, const std::function<void()>& next) {
    auto alive = life.Watch();
    // The answer may come after this call has returned, when the caller's text behind the view
    // could be gone, so the callbacks capture their own copy.
    std::string prefix(eventPrefix);
    devices.headerBidding.RequestBid(
        device::BidRequest{slot, 320, 480, true},
        [this, alive, format, &adUnits, prefix, next](std::any response) {
            // Must stay the first statement: `this` and adUnits, which is a reference to one of
            // the wrapper's members, are valid just while the wrapper lives.
            if (!alive.Alive()) return;
            SendEventAfterInit(prefix + "_loaded", "");
            devices.mediation.SetLocalExtraParameter(format, adUnits, "amazon_ad_response",
                                                     std::move(response));
            next();
        },
        [this, alive, format, &adUnits, prefix, next](const device::BidError& error) {
            if (!alive.Alive()) return;
            // Code and message are joined into one context: code 3 with the message "no fill"
            // becomes "3: no fill".
            SendEventAfterInit(prefix + "_error", fmt::format("{}: {}", error.code, error.message));
            devices.mediation.SetLocalExtraParameter(format, adUnits, "amazon_ad_error", error);
            // Called after an error too, so a failed bid does not keep the format from fetching
            // its ad. It comes after the extra parameter is set, which the fetch should find in
            // place.
            next();
        });
}

void VantorelAds::InitializeBanner() {
    // A call before the format step does nothing, as InitRoutine will decide about the banner
    // itself. Later calls still honour the remote switch.
    if (!formatsSetUp || !IsBannerEnabled()) return;
    SetUpBanner();
}

void VantorelAds::SetUpBanner() {
    if (bannerInit) return;
    bannerInit = true;
    // The routine runs on the "[Ads]" component, which lets the destructor stop it; if the
    // component is gone, nothing is started.
    if (auto* component = adsInstance.Get()) component->StartRoutine(BannerRoutine(), "banner set-up");
}

bool VantorelAds::IsBannerEnabled() const {
    const VantorelGameInternals& internals = kit.RemoteConfig().gameInternalSettings;
    // Picks the source of the switch as InitializeAdQuality does. With use_banner_version_settings
    // false, internals.banner_enabled decides and the value in adsInternalSettings is ignored.
    return internals.use_banner_version_settings ? kit.RemoteConfig().adsInternalSettings.banner_enabled
                                                 : internals.banner_enabled;
}

void VantorelAds::SendBannerRemoteDisabledEvent() {
    // Checks the switch again because InitRoutine also comes here when just noAds stopped the
    // banner, and the event text would be untrue then.
    if (!IsBannerEnabled()) kit.Manager().SendEvent("banner_disabled", "Banner disabled in remote config.");
}

void VantorelAds::ShowMediationDebugger() {
    if (kit.RemoteConfig().mediation_debugger) devices.mediation.ShowMediationDebugger();
}

bool VantorelAds::ShowConsentFlowIfInRegion() {
    return devices.mediation.ShowConsentFlowIfInRegion();
}

void VantorelAds::SetHasUserConsent(bool consent) {
    devices.mediation.SetHasUserConsent(consent);
}

}  // namespace VantorelSpace
