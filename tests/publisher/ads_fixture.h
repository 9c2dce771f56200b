/*
 * The test drives the wrapper, the wrapper calls the fakes through the device interfaces, and each
 * fake keeps what it got in public fields. Answers go back when the test raises a mediation event
 * or runs a stored callback, and they reach the wrapper inside that same call. Two pass-through
 * classes sit between the kit and the base fixture's fakes to catch ad revenue. The fixture owns
 * the fakes and hands them to the kit and the wrapper, so the wrapper has to end first, then the
 * kit, and only then the fakes. A test calls StartAds, or MakeAdsKit first when it changes the
 * configuration, and Restart between the cases of a table.
 */
#pragma once

// Scripted ad SDKs and a fixture that runs the kit with the ads wrapper plugged in, on a simulated
// clock. The fakes record every call and let a test play the SDK's side: an ad loads, fails, shows,
// pays, rewards and closes when the test says so.

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/ad_mediation_sdk.h"
#include "device/ad_quality_sdk.h"
#include "device/header_bidding_sdk.h"
#include "kit_fixture.h"
#include "publisher/core/cross_promo_ads_port.h"
#include "publisher/core/vantorel_ads.h"

namespace ads_test {

using device::AdFormat;
using namespace kit_test;

/// A mediation SDK whose answers the test gives.
class FakeMediationSdk final : public device::AdMediationSdk {
public:
    // One recorded ShowAd call. ShowAd fills it by position, so the order of the fields has to
    // follow format, unit, placement.
    struct Show {
        AdFormat format;
        std::string adUnit, placement;
    };

    // --- script ---
    bool initializeAtOnce = true;  ///< Raise Initialized from inside InitializeSdk.
    // Kept by format and not by unit: Load adds to it, and both FailLoad and ShowAd take the
    // format out again.
    std::set<AdFormat> ready;      ///< Formats that have an ad ready.
    bool tablet = false;
    std::vector<device::MediatedNetwork> networks;

    // --- what happened ---
    std::string sdkKey;
    // verbose starts true, unlike its neighbours, so that a call switching the logging off leaves
    // a visible change.
    bool started = false, initialized = false, verbose = true, debuggerShown = false;
    // In the order of the calls, repeats included, so a retry that asks for the same unit again
    // adds an entry.
    std::vector<std::pair<AdFormat, std::string>> loads;
    std::vector<Show> shows;
    std::map<std::string, std::any> extras;  ///< "adUnit/key".
    std::vector<std::string> bannerCalls;    ///< "create unit", "show unit", "color r,g,b,a", ...

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    // With initializeAtOnce the listeners run before this returns. Without it only started
    // changes, and the test calls Initialize itself to play a slow SDK.
    void InitializeSdk() override {
        started = true;
        if (initializeAtOnce) Initialize();
    }
    bool IsInitialized() override { return initialized; }
    void SetVerboseLogging(bool enabled) override { verbose = enabled; }
    void ShowMediationDebugger() override { debuggerShown = true; }
    std::vector<device::MediatedNetwork> AvailableMediatedNetworks() override { return networks; }
    bool IsTablet() override { return tablet; }
    bool ShowConsentFlowIfInRegion() override { return false; }
    void SetHasUserConsent(bool) override {}
    void LoadAd(AdFormat format, const std::string& unit) override { loads.emplace_back(format, unit); }
    // The unit is ignored: one ready ad answers for any unit of its format.
    bool IsAdReady(AdFormat format, const std::string&) override { return ready.contains(format); }
    // Uses up the ad, so a second show needs another Load. No event comes from here; the test
    // reports the display, the payment and the close through Raise. The call is recorded whether
    // or not an ad was ready.
    void ShowAd(AdFormat format, const std::string& unit, const std::string& placement) override {
        shows.push_back({format, unit, placement});
        ready.erase(format);
    }
    // A second value for the same unit and key replaces the first, and the format is not kept. To
    // read one back, std::any_cast needs the exact type the wrapper stored.
    void SetLocalExtraParameter(AdFormat, const std::string& unit, const std::string& key,
                                std::any value) override {
        extras[unit + "/" + key] = std::move(value);
    }
    void CreateBanner(const std::string& unit, device::BannerPosition) override {
        bannerCalls.push_back("create " + unit);
    }
    // Unlike the other banner calls, this one is recorded without its unit: only the four channels
    // are in the text.
    void SetBannerBackgroundColor(const std::string&, device::AdColor c) override {
        bannerCalls.push_back(fmt::format("color {},{},{},{}", c.r, c.g, c.b, c.a));
    }
    void ShowBanner(const std::string& unit) override { bannerCalls.push_back("show " + unit); }
    void HideBanner(const std::string& unit) override { bannerCalls.push_back("hide " + unit); }
    void StartBannerAutoRefresh(const std::string& unit) override {
        bannerCalls.push_back("start refresh " + unit);
    }
    void StopBannerAutoRefresh(const std::string& unit) override {
        bannerCalls.push_back("stop refresh " + unit);
    }

    /// Back to a fresh SDK (listeners stay; the wrapper's end with it).
    void Reset() {
        // Each field goes back to its initial value by hand, so a field added to the script or the
        // records needs a line here too, or one case of a table leaks into the next.
        initializeAtOnce = true;
        ready.clear();
        tablet = false;
        networks.clear();
        sdkKey.clear();
        started = initialized = debuggerShown = false;
        verbose = true;
        loads.clear();
        shows.clear();
        extras.clear();
        bannerCalls.clear();
    }

    // --- the SDK's side ---
    void Initialize() {
        // Set before the event, so that a listener asking IsInitialized from inside it gets true.
        initialized = true;
        Initialized.Raise();
    }
    // Counts the requests made through LoadAd, not the ads that arrived: Load and FailLoad leave
    // the number alone.
    [[nodiscard]] size_t Loads(AdFormat format) const {
        size_t n = 0;
        for (const auto& [f, unit] : loads)
            if (f == format) ++n;
        return n;
    }
    /// An ad of the format loads: it is ready and the SDK says so.
    void Load(AdFormat format, const device::AdInfo& info) {
        // Marked ready before the event, because a listener may ask IsAdReady or show the ad
        // straight from its handler. The unit in the event is the one in info, so info has to name
        // the unit the test means.
        ready.insert(format);
        Events(format).Loaded.Raise(info.adUnitIdentifier, info);
    }
    // The error carries no unit of its own, hence the extra parameter. The default is none of the
    // units MakeAdsKit configures, so pass the real one where the unit matters.
    void FailLoad(AdFormat format, const device::AdErrorInfo& error, const std::string& unit = "unit") {
        ready.erase(format);
        Events(format).LoadFailed.Raise(unit, error);
    }
    // The text picks the event by exact match, and a text that matches none raises nothing. The
    // ready set is not touched here: a test that wants another ad after "hidden" still has to call
    // Load.
    void Raise(AdFormat format, const char* which, const device::AdInfo& info) {
        device::AdFormatEvents& e = Events(format);
        std::string what = which;
        if (what == "displayed") e.Displayed.Raise(info.adUnitIdentifier, info);
        if (what == "hidden") e.Hidden.Raise(info.adUnitIdentifier, info);
        if (what == "paid") e.RevenuePaid.Raise(info.adUnitIdentifier, info);
        if (what == "clicked") e.Clicked.Raise(info.adUnitIdentifier, info);
        if (what == "reward") e.RewardReceived.Raise(info.adUnitIdentifier, info);
        if (what == "display failed")
            e.DisplayFailed.Raise(info.adUnitIdentifier, device::AdErrorInfo{"display", {}}, info);
    }
};

// A bidding SDK that answers inside the request itself, by the answer the test has set, and logs
// its set-up calls in order.
class FakeHeaderBidding final : public device::HeaderBiddingSdk {
public:
    // Never records the request and drops both callbacks, so no answer can be given later; it
    // plays a bidder that stays silent.
    enum class Answer { Success, Failure, Never };
    Answer answer = Answer::Success;
    std::string appId;
    std::vector<std::string> calls;
    std::vector<device::BidRequest> requests;

    void Initialize(const std::string& id) override {
        appId = id;
        calls.push_back("init " + id);
    }
    void SetMediationNetwork() override { calls.push_back("mediation network"); }
    void SetMraidSupportedVersions(const std::vector<std::string>& v) override {
        calls.push_back("mraid " + fmt::format("{}", fmt::join(v, ",")));
    }
    void SetMraidPolicyCustom() override { calls.push_back("mraid custom"); }
    // The request is recorded before the callback runs, so code reached from the callback already
    // finds it. The bid names its slot, which lets a test match the two: slot "s1" gets
    // "bid-for-s1", held in the std::any as a std::string.
    void RequestBid(const device::BidRequest& r, std::function<void(std::any)> ok,
                    std::function<void(const device::BidError&)> fail) override {
        requests.push_back(r);
        if (answer == Answer::Success) ok(std::string("bid-for-" + r.slotId));
        if (answer == Answer::Failure) fail(device::BidError{7, "no demand"});
    }
};

// An ad-quality SDK whose start can be answered at once or held back until the test calls
// Complete.
class FakeAdQuality final : public device::AdQualitySdk {
public:
    bool answerAtOnce = true;
    // Read when Complete runs, not when Initialize is called, so with a held answer it can still
    // be set in between. Left empty, the callback gets no error.
    std::optional<std::string> initError;
    std::optional<device::AdQualityStart> start;
    std::function<void(const std::optional<std::string>&)> pending;
    std::vector<std::string> watches;  ///< "format unit position".
    std::set<std::string> blocked;

    // The callback is stored even for an immediate answer, because Complete takes it from pending.
    void Initialize(const device::AdQualityStart& s,
                    std::function<void(const std::optional<std::string>&)> done) override {
        start = s;
        pending = std::move(done);
        if (answerAtOnce) Complete();
    }
    void Complete() {
        // pending is emptied before the callback runs. A second Complete therefore does nothing,
        // and a callback that starts the SDK again does not lose its new pending answer.
        if (auto done = std::exchange(pending, {})) done(initError);
    }
    // The format is written as the number of its enumerator, so an expected text has to be built
    // with the same cast.
    void WatchAdUnit(AdFormat f, const std::string& unit, const std::string& position) override {
        watches.push_back(fmt::format("{} {} {}", static_cast<int>(f), unit, position));
    }
    bool IsAdBlocked(const std::string& unit) override { return blocked.contains(unit); }
    void Reset() {
        answerAtOnce = true;
        initError.reset();
        start.reset();
        pending = {};
        watches.clear();
        blocked.clear();
    }
};

/// The cross-promotion ads as the test wants them; shows wait for the test to close them.
class FakeCrossPromo final : public VantorelSpace::CrossPromoAdsPort {
public:
    bool testMode = false;
    bool rewardedAvailable = false, interstitialAvailable = false;
    std::vector<std::string> calls;
    // Filled by the show call and run by the test to close the ad. It is not cleared after that,
    // and the next show replaces it.
    std::function<void(bool)> rewardedOpen;
    std::function<void()> interstitialOpen;

    bool TestMode() const override { return testMode; }
    bool IsRewardedAdAvailable(const std::string&) override { return rewardedAvailable; }
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> closed) override {
        calls.push_back("rewarded " + placement);
        rewardedOpen = std::move(closed);
    }
    bool IsInterstitialAdAvailable(const std::string&) override { return interstitialAvailable; }
    void ShowInterstitialAd(const std::string& placement, std::function<void()> closed) override {
        calls.push_back("interstitial " + placement);
        interstitialOpen = std::move(closed);
    }
    void ShowBanner() override { calls.push_back("show banner"); }
    void HideBanner() override { calls.push_back("hide banner"); }
};

/// Passes every call to the kit fixture's native plugin and records the ad-revenue calls.
class RevenueNative final : public device::NativePlugin {
public:
    // Keeps a reference, so the inner plugin has to outlive this object.
    explicit RevenueNative(FakeNativePlugin& inner) : inner(inner) {}
    std::vector<std::string> revenue;  ///< "format revenue network unit".

    void SetMessageHandler(MessageHandler h) override { inner.SetMessageHandler(std::move(h)); }
    void Init(std::string_view t, std::string_view g) override { inner.Init(t, g); }
    std::string GetSessionId() override { return inner.GetSessionId(); }
    std::string GetInstallStore() override { return inner.GetInstallStore(); }
    void SendEvent(std::string_view n, std::string_view r, std::string_view f) override {
        inner.SendEvent(n, r, f);
    }
    void ShowRatePopup() override { inner.ShowRatePopup(); }
    void ShowGoogleCMPPopup() override { inner.ShowGoogleCMPPopup(); }
    void InitializeFB() override { inner.InitializeFB(); }
    void DetermineAdvertisingInfo() override { inner.DetermineAdvertisingInfo(); }
    bool CheckIdfa() override { return inner.CheckIdfa(); }
    std::string Idfa() override { return inner.Idfa(); }
    std::int64_t GetApplicationStartTimestamp() override { return inner.GetApplicationStartTimestamp(); }
    void FirebaseNotifications() override { inner.FirebaseNotifications(); }
    void FirebaseLevelEnd(int level) override { inner.FirebaseLevelEnd(level); }
    void CrashlyticsCustomKey(std::string_view k, std::string_view v) override {
        inner.CrashlyticsCustomKey(k, v);
    }
    std::string GetFcmTokeForVantorelAnalytic() override { return inner.GetFcmTokeForVantorelAnalytic(); }
    // Stops here and is not passed on, so a test looks for it in revenue and not in the inner
    // plugin. fmt prints the shortest form of the value: 0.0042 for unit "int-unit" of NetA in
    // format "INTER" becomes "INTER 0.0042 NetA int-unit".
    void FirebaseAdRevenue(std::string_view format, double value, std::string_view network,
                           std::string_view unit) override {
        revenue.push_back(fmt::format("{} {} {} {}", format, value, network, unit));
    }

private:
    FakeNativePlugin& inner;
};

/// Passes every call to the kit fixture's attribution SDK and records the revenue reports.
class RevenueAttribution final : public device::AttributionSdk {
public:
    // Holds the inner SDK by reference, under the same lifetime rule as RevenueNative.
    explicit RevenueAttribution(FakeAttributionSdk& inner) : inner(inner) {}
    std::vector<device::AttributionAdRevenue> revenue;

    void AddGlobalCallbackParameter(const std::string& k, const std::string& v) override {
        inner.AddGlobalCallbackParameter(k, v);
    }
    void Start(const device::AttributionStart& s) override { inner.Start(s); }
    void GetAdid(std::function<void(const std::string&)> a) override { inner.GetAdid(std::move(a)); }
    void GetAttribution(std::function<void(const std::optional<device::AttributionAnswer>&)> a) override {
        inner.GetAttribution(std::move(a));
    }
    void TrackEvent(const std::string& t, const std::map<std::string, std::string>& p) override {
        inner.TrackEvent(t, p);
    }
    // Kept here as a whole record and not forwarded, so the inner fake sees no revenue.
    void TrackAdRevenue(const device::AttributionAdRevenue& r) override { revenue.push_back(r); }

private:
    FakeAttributionSdk& inner;
};

/// An ad as the fake SDK reports it.
inline device::AdInfo Ad(std::string unit, std::string placement = "", double revenue = 0.0042) {
    // The format text below is "INTER" whatever the unit, so a test for another format changes
    // adFormat in the result.
    device::AdInfo a;
    a.networkName = "NetA";
    a.networkPlacement = "np-1";
    a.revenue = revenue;
    a.adUnitIdentifier = std::move(unit);
    a.creativeIdentifier = "cr-9";
    a.placement = std::move(placement);
    a.adFormat = "INTER";
    a.waterfall.name = "Default";
    // The sum of the two responses below, 80 + 40. One loaded and has no error, the other failed
    // and has one, so a single ad covers both shapes of a response.
    a.waterfall.latencyMillis = 120;
    a.waterfall.networkResponses.push_back({"NetA", "AD_LOADED", 80, std::nullopt});
    a.waterfall.networkResponses.push_back(
        {"NetB", "FAILED_TO_LOAD", 40, device::MediatedNetworkError{"NO_FILL", "No fill"}});
    return a;
}

// A failed load whose waterfall has a name and a latency but no network responses, the empty list
// that Ad does not cover.
inline device::AdErrorInfo NoFill() {
    device::AdErrorInfo e;
    e.text = "MediationError(no fill)";
    e.waterfall.name = "Default";
    e.waterfall.latencyMillis = 300;
    return e;
}

/// The kit with the ads wrapper, its SDKs scripted. Ad units "int-unit", "rew-unit" and "ban-unit"
/// are configured unless a test changes Remote() before StartAds.
class AdsFixture : public KitFixture {
protected:
    // Set in the constructor because MakeAdsKit hands the settings to the kit when it builds it.
    AdsFixture() { settings.mediationSdkKey = std::string(86, 'k'); }
    // The wrapper was built on the kit, so it goes first. The kit is held by the base class and
    // would outlive this class's fakes if left to the member order, so it has to be ended here,
    // while they still exist.
    ~AdsFixture() override {
        ads.reset();
        EndKit();
    }

    /// Makes the engine and the kit (once), the wrapper with the fakes, and sets the ad units.
    void MakeAdsKit() {
        // Skipped when an engine is there already, which also keeps the log listener from being
        // added twice.
        if (!engine) {
            engine::EngineSettings es;
            es.folders.dataDir = data.path;
            engine = std::make_unique<engine::Engine>(clock, es);
            engine->GetLog().SetEchoLevel(engine::LogKind::Exception);
            engine->GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
                // messages gets every line that reaches the listener, problems only those above
                // plain information, so a test can demand that problems is empty.
                if (kind != engine::LogKind::Info) problems.emplace_back(message);
                messages.emplace_back(message);
            });
        }
        // The two revenue classes take the place of the base fixture's plugin and attribution SDK.
        // The kit comes before the wrapper, whose constructor needs it.
        kit = std::make_unique<VantorelSpace::VantorelKit>(
            *engine, settings, VantorelSpace::VantorelDevices{revenueNative, revenueAttribution, platform});
        ads = std::make_unique<VantorelSpace::VantorelAds>(
            *kit, VantorelSpace::VantorelAdsDevices{mediation, bidding, quality}, adsSettings);
        ads->SetCrossPromoAds(&crossPromo);
        // Written last, so a test that wants other units calls MakeAdsKit, changes Remote() and
        // then calls StartAds, which keeps the kit it finds.
        auto& units = Remote().adsInternalSettings;
        units.interstitial_id = "int-unit";
        units.rewarded_id = "rew-unit";
        units.banner_id = "ban-unit";
    }
    /// Starts the kit, then runs frames until the wrapper has set up its formats.
    void StartAds() {
        if (!kit) MakeAdsKit();
        StartKit();
        // Waits on the simulated clock with a limit of 5.0, so a start-up that hangs becomes the
        // failure below. ASSERT_TRUE leaves only this helper: the test that called it goes on.
        RunUntil([this] { return ads->FormatsSetUp(); }, 5.0);
        ASSERT_TRUE(ads->FormatsSetUp()) << "the ads start-up did not reach its formats";
        Frame();
        Frame();
    }
    /// Ends the wrapper, the kit and the engine, empties the data folder and resets every fake, so
    /// that a table of cases can start afresh.
    void Restart() {
        // Wrapper, kit, folder, fakes, in that order: whatever is saved while the kit ends is then
        // deleted with the rest, and no fake is reset while its user still runs. The body does not
        // touch settings or adsSettings, so a case that changes them has to set them back.
        ads.reset();
        EndKit();
        for (const auto& entry : fs::directory_iterator(data.path)) fs::remove_all(entry.path());
        // Assigned in place, not replaced, so the references held by revenueNative and
        // revenueAttribution stay good.
        native = {};
        attribution = {};
        mediation.Reset();
        bidding = {};
        quality.Reset();
        crossPromo = {};
        revenueNative.revenue.clear();
        revenueAttribution.revenue.clear();
        problems.clear();
        messages.clear();
    }
    /// The events of that name.
    [[nodiscard]] std::vector<FakeNativePlugin::Event> Sent(std::string_view name) const {
        return native.Named(name);
    }
    /// The record's value of a text key ("context") of the last event of that name.
    [[nodiscard]] std::string Field(std::string_view name, std::string_view key) const {
        // Each way to fail has its own text in place of an exception, so a failed comparison shows
        // how far the search came. A value that is not a string comes back as JSON text, the
        // number 3 as "3". value points into record, which has to live until the return.
        auto sent = native.Named(name);
        if (sent.empty()) return "<not sent>";
        auto record = engine::ParseJson(sent.back().record);
        if (!record) return "<bad record>";
        const engine::Json* value = engine::FindMember(*record, key);
        if (!value) return "<no key>";
        return value->is_string() ? value->get<std::string>() : engine::DumpJson(*value);
    }
    // In the order they were sent, for tests that check a sequence and not just one event.
    [[nodiscard]] std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : native.events) names.push_back(e.name);
        return names;
    }

    FakeMediationSdk mediation;
    FakeHeaderBidding bidding;
    FakeAdQuality quality;
    FakeCrossPromo crossPromo;
    // Binding to native and attribution is sound here because the base class, which holds them, is
    // built before these members.
    RevenueNative revenueNative{native};
    RevenueAttribution revenueAttribution{attribution};
    VantorelSpace::VantorelAdsSettings adsSettings{"0f8fad5b-d9cb-469f-a165-70867728950e"};
    // Declared after the fakes it uses, so by member order too it would be destroyed before them.
    std::unique_ptr<VantorelSpace::VantorelAds> ads;
};

}  // namespace ads_test
