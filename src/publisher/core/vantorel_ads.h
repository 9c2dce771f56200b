#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "publisher/core/cross_promo_ads_port.h"
#include "publisher/core/vantorel_ads_port.h"

namespace device {
class AdMediationSdk;
class HeaderBiddingSdk;
class AdQualitySdk;
struct AdInfo;
struct AdErrorInfo;
struct AdQualityIncident;
enum class AdFormat;
}  // namespace device
namespace engine {
class Object;
}

namespace VantorelSpace {

class VantorelKit;
class VantorelAds;
struct VantorelAdsPlacments;

/// The ad SDKs the wrapper drives. They must outlive it.
struct VantorelAdsDevices {
    device::AdMediationSdk& mediation;
    device::HeaderBiddingSdk& headerBidding;
    device::AdQualitySdk& adQuality;
};

/// The ads wrapper's settings of one build (the mediation SDK's key is the kit's VantorelSettings).
struct VantorelAdsSettings {
    std::string adQualityApiKey;  ///< The ad-quality SDK's API key, a UUID text.

    /// Reads "sdkKeys": {"adQuality"} from the game's merged settings JSON; missing values stay empty.
    [[nodiscard]] static VantorelAdsSettings FromSettingsJson(std::string_view json);
};

/// The component on "[Ads]" (kept across scene changes) that runs the wrapper's routines and hands
/// the mediation SDK's answers to the main thread once a frame.
class VantorelAdsComponent final : public engine::Component {
public:
    explicit VantorelAdsComponent(VantorelAds& ads) : ads(&ads) {}
    /// Called when the wrapper ends before the object is gone.
    void Detach() { ads = nullptr; }

protected:
    void OnUpdate() override;

private:
    VantorelAds* ads;
};

/// The publisher kit's ads wrapper: it starts the ad SDKs once the kit's start-up hands over
/// (VantorelKit calls Init just before it reports ready), keeps one interstitial and one rewarded ad
/// loaded with growing retry waits, paces interstitials by the remote timings, shows the banner, and
/// falls back to the kit's cross-promotion ads when the mediation SDK has none. Every step of an ad's
/// life becomes an analytics event, and every paid impression is reported for attribution.
///
/// The app makes one after the kit and plugs it in (the constructor calls kit.SetAds); it must end
/// before the kit, the engine and the SDKs. Main thread only; the SDKs' callbacks arrive there.
///
/// Times: the game clock is the engine's scaled time since start (seconds; it stands still while the
/// time scale is 0), the clock of pacing; retry waits count real time.
///
/// A caller's callback runs exactly once on every path: when its ad closes or fails to show, or at
/// once when no ad starts.
class VantorelAds final : public VantorelAdsPort {
public:
    static constexpr float DefaultTimeBetweenFetch = 35.f;

    enum class remotePlacmentStatus { on = 0, off = 1 };

    VantorelAds(VantorelKit& kit, VantorelAdsDevices devices, VantorelAdsSettings settings = {});
    ~VantorelAds() override;
    VantorelAds(const VantorelAds&) = delete;
    VantorelAds& operator=(const VantorelAds&) = delete;

    /// The kit's cross-promotion ads; null goes back to the base that has none. It must outlive its use.
    void SetCrossPromoAds(CrossPromoAdsPort* crossPromo);
    [[nodiscard]] CrossPromoAdsPort& CrossPromoAds() const;

    // --- state (fields of the run; never saved) ---------------------------------------------------------
    engine::Handle<VantorelAdsComponent> adsInstance;
    bool adsSdkInitialized = false;
    bool interstitialInit = false, bannerInit = false;
    bool interstitialFetching = false, interstitialFetched = false, interstitialShowing = false;
    bool rewardedFetching = false, rewardedFetched = false, rewardedShowing = false, rewarded = false;
    bool _skipStartInterstitialAds = false;
    float fetchInterstitialDelay = 0.f, fetchRewardDelay = 0.f;  ///< Real seconds; never reset.
    float interstitialFetchCount = 0.f, rewardedFetchCount = 0.f;
    float timeBetweenFetch = DefaultTimeBetweenFetch;
    float gameStartTime = 0.f, timeSinceLastInterstitial = 0.f, timeSinceLastRewarded = 0.f;
    std::optional<std::vector<int>> betweenInterstitialArray;
    int interstitalCounter = 0;
    int watchedAdsCounter = 0;
    std::function<void()> CloseInterstitialCallback;
    std::function<void(bool)> ShowRewardedCallback;
    std::string interstitial_placement, rewarded_placement;
    std::string _bannerAdUnits, _interstitialAdUnits, _rewardedVideoAdUnits;
    bool showBannerWhenReady = false, bannerInitialized = false, bannerShowing = false;
    bool shouldShowBanner = false, crossPromoBannerShowing = false;
    bool _isHeaderBiddingEnabled = false, _isAdQualityEnabled = false, _isAdQualityInitialized = false;

    // --- start-up -----------------------------------------------------------------------------------
    /// Creates "[Ads]" and starts the start-up routine; only the first call does anything.
    void Init() override;
    /// Interstitial set-up, once a run. From the facade (no-ads turned off) it waits for the start-up
    /// to reach its format step and honours the remote switch.
    void InitInterstitial() override;
    void InitRewarded();
    void InitializeBanner() override;
    [[nodiscard]] bool IsBannerEnabled() const;
    void SendBannerRemoteDisabledEvent();
    void ShowMediationDebugger();
    void InitializeHeaderBidding();
    void InitializeAdQuality();
    void OnAdQualityInitializationComplete(const std::optional<std::string>& error);
    void OnAdBlockedEventHandler(const device::AdQualityIncident& incident);
    void OnAdAnalyzedEventHandler(const device::AdQualityIncident& incident);
    /// True once the start-up routine has set up the formats the remote document enables.
    [[nodiscard]] bool FormatsSetUp() const { return formatsSetUp; }

    // --- pacing -------------------------------------------------------------------------------------
    [[nodiscard]] bool ShouldShowinterstitial(const std::string& placement) const;
    [[nodiscard]] bool DontShowAdsByPlacement(const std::string& placement) const;
    [[nodiscard]] const VantorelAdsPlacments* FindAdsPlacement(const std::string& placement) const;
    [[nodiscard]] bool CheckingInterstitalTimeIntervals() const;
    /// The start delay in seconds.
    [[nodiscard]] int TimeAfterStart() const;
    [[nodiscard]] bool IsFirstGameInstallation() const;
    [[nodiscard]] int BetweenInterstitials(int adsCounter, int timeBetweenInterstitial) const;

    // --- interstitial and rewarded ----------------------------------------------------------------------
    [[nodiscard]] bool RewardedAvailable(const std::string& placement) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) override;
    [[nodiscard]] bool InterstitialAvailable(const std::string& placement) override;
    bool ShowInterstitial(const std::string& placement,
                          std::function<void()> onCloseInterstitialCallback) override;
    [[nodiscard]] bool RewardedReady(const std::string& placement);
    [[nodiscard]] bool InterstitialReady(const std::string& placement = {});
    void FetchRewarded();
    void FetchInterstitial();

    // --- banner -------------------------------------------------------------------------------------
    void ShowBanner() override;
    void HideBanner() override;
    void StopBannerAutoRefresh() override;
    void StartBannerAutoRefresh() override;
    void CreateBannerAd();

    // --- consent, through the mediation SDK ---------------------------------------------------------
    bool ShowConsentFlowIfInRegion() override;
    void SetHasUserConsent(bool consent) override;

    // --- records and revenue ---------------------------------------------------------------------------
    void SendWaterfallInfo(std::string_view eventName, const device::AdInfo& adInfo);
    void SendWaterfallErrorInfo(std::string_view eventName, const device::AdErrorInfo& error);
    void SendNetworkSdkInfo();
    /// Reports a paid impression for attribution (counting watched ads), then to the native plugin.
    void SendAdRevenueInfo(const device::AdInfo& adInfo);
    /// App-open revenue: attribution only, never counted.
    void SendAppOpenAdRevenueInfo(const device::AdInfo& adInfo);
    bool CountWatchedAds(std::string_view placment);
    int IncreaseWatchedAdsCounter(std::string_view counterName);
    [[nodiscard]] static bool FindAdsWatchedCounter(std::string_view keyword, std::string_view data);

    /// The game clock: scaled seconds since the engine started.
    [[nodiscard]] float GameClock() const;
    [[nodiscard]] VantorelKit& Kit() const { return kit; }
    [[nodiscard]] const VantorelAdsDevices& Devices() const { return devices; }
    /// Reads as dead once the wrapper has ended.
    [[nodiscard]] engine::LifeWatch Watch() const { return life.Watch(); }

private:
    friend class VantorelAdsComponent;

    engine::Task<> InitRoutine();
    engine::Task<> BannerRoutine();
    engine::Task<> FetchInterstitialDelay();
    engine::Task<> FetchRewardedDelay();
    void StartFetchInterstitialDelay();
    void StartFetchRewardedDelay();
    void RequestHeaderBid(device::AdFormat format, const std::string& slot, const std::string& adUnits,
                          std::string_view eventPrefix, const std::function<void()>& next);
    void OnMediationSdkInitialized();
    void SetUpInterstitial();
    void SetUpBanner();

    bool ShowCrossPromoRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback);
    bool ShowCrossPromoInterstitial(const std::string& placement, std::function<void()> onClose);
    void ShowMediationInterstitial(const std::string& placement, std::function<void()> onClose);

    void OnInterstitialLoaded(const device::AdInfo& ad);
    void OnInterstitialLoadFailed(const device::AdErrorInfo& error);
    void OnInterstitialDisplayFailed();
    void OnInterstitialDisplayed(const device::AdInfo& ad);
    void OnInterstitialHidden(const device::AdInfo& ad);
    void OnInterstitialRevenuePaid(const device::AdInfo& ad);
    void OnInterstitialClicked(const device::AdInfo& ad);
    void OnRewardedLoaded(const device::AdInfo& ad);
    void OnRewardedLoadFailed(const device::AdErrorInfo& error);
    void OnRewardedDisplayFailed();
    void OnRewardReceived(const device::AdInfo& ad);
    void OnRewardedHidden(const device::AdInfo& ad);
    void OnRewardedRevenuePaid(const device::AdInfo& ad);
    void OnRewardedClicked(const device::AdInfo& ad);
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const device::AdErrorInfo& error);
    void OnBannerAdClickedEvent(const device::AdInfo& ad);
    void OnBannerAdRevenuePaidEvent(const device::AdInfo& ad);

    /// Sends with the stored level and stage; errors of the sending are the kit's to log.
    void SendAdEvent(std::string_view name, std::string_view placement, std::string_view context, bool batch);
    void SendAdEvent(std::string_view name, std::string_view placement, const device::AdInfo& ad,
                     std::string_view context, bool batch);
    void SendEventAfterInit(std::string name, std::string context);
    /// Runs a caller's callback; what it throws is logged, so the wrapper's own steps still follow.
    static void RunCallback(const std::function<void()>& callback);
    static void RunCallback(const std::function<void(bool)>& callback, bool value);

    VantorelKit& kit;
    VantorelAdsDevices devices;
    VantorelAdsSettings settings;
    mutable CrossPromoAdsPort noCrossPromo;
    CrossPromoAdsPort* crossPromo = nullptr;
    engine::Handle<engine::Object> object;
    bool initStarted = false;
    bool formatsSetUp = false;
    bool rewardedInit = false;
    std::vector<engine::ScopedConnection> connections;
    engine::LifeToken life;  ///< Guards the SDKs' answers against a wrapper that has ended.
};

}  // namespace VantorelSpace
