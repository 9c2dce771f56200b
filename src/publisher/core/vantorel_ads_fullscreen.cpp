/*
 * Takes interstitial and rewarded ads through a cycle of load, show and reload. The show methods
 * prefer a loaded mediation ad and otherwise turn to the cross-promotion one. The fetching,
 * fetched and showing flags are shared state: the fetch and show methods and the SDK callbacks
 * move them on, and no load starts while one of them is set. For a mediation ad the caller's
 * callback waits in ShowRewardedCallback or CloseInterstitialCallback until the hidden or
 * display-failed handler takes it out; a cross-promotion ad carries it inside its own closing
 * function. After a mediation ad ends, a delay routine loops until the next load succeeds.
 */
#include <memory>
#include <type_traits>
#include <utility>

#include "device/ad_mediation_sdk.h"
#include "device/ad_quality_sdk.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel_ad_records.h"
#include "publisher/core/vantorel_ads.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"

// Interstitial and rewarded ads: availability, showing (the mediation ad, else the cross-promotion
// one), the mediation SDK's callbacks, and the fetching with its growing retry waits.

namespace VantorelSpace {

using device::AdFormat;

namespace {

/// Makes a callback run at most once, however often the one who holds it calls it.
template <class... Args>
std::function<void(Args...)> AtMostOnce(std::type_identity_t<std::function<void(Args...)>> f) {
    // Shared, because std::function can be copied and all copies must see the same flag. The flag
    // is set before `f` runs, so a call made from inside `f` is stopped as well.
    auto called = std::make_shared<bool>(false);
    return [called, f = std::move(f)](Args... args) {
        if (std::exchange(*called, true)) return;
        f(args...);
    };
}

}  // namespace

// --- rewarded ---------------------------------------------------------------------------------------------

bool VantorelAds::RewardedAvailable(const std::string& placement) {
    if (rewardedShowing) return false;
    if (RewardedReady(placement)) return true;
    return CrossPromoAds().IsRewardedAdAvailable(placement);
}

// More than a query: when the quality check blocks the loaded ad, the ad is given up and a new
// fetch starts, so merely asking for availability can trigger a load.
bool VantorelAds::RewardedReady(const std::string& placement) {
    if (!adsSdkInitialized) return false;
    if (DontShowAdsByPlacement(placement)) return false;
    if (rewardedFetching) return false;
    if (!devices.mediation.IsAdReady(AdFormat::Rewarded, _rewardedVideoAdUnits)) return false;
    if (_isAdQualityEnabled && kit.RemoteConfig().adsInternalSettings.appharbr_rewarded_watch &&
        devices.adQuality.IsAdBlocked(_rewardedVideoAdUnits)) {
        // Cleared before the routine starts, since FetchRewardedDelay ends at once and
        // FetchRewarded returns without loading while rewardedFetched is set.
        rewardedFetched = false;
        rewardedShowing = false;
        StartFetchRewardedDelay();
        return false;
    }
    return true;
}

void VantorelAds::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) {
    // One rewarded ad at a time: a second request while one is on screen gets "no reward" at once.
    if (!adsSdkInitialized || rewardedShowing) {
        RunCallback(onRewardedCallback, false);
        return;
    }
    const bool ready = RewardedReady(placement);
    if (CrossPromoAds().TestMode() || !ready) {
        ShowCrossPromoRewarded(placement, std::move(onRewardedCallback));
        return;
    }
    // Remembered because the later SDK callbacks report their events under this placement.
    rewarded_placement = placement;
    // Set before the older callback is answered below, so a rewarded ad requested from inside that
    // callback is refused instead of starting a nested show.
    rewardedShowing = true;
    SendAdEvent("rew_start", placement, placement, false);
    // A callback still held from an ad whose close never came is answered now, so it is not lost.
    RunCallback(std::exchange(ShowRewardedCallback, std::move(onRewardedCallback)), false);
    // Reset for this ad; without it, an ad closed early would pay out on the strength of the
    // previous one.
    rewarded = false;
    rewardedFetched = false;
    devices.mediation.ShowAd(AdFormat::Rewarded, _rewardedVideoAdUnits, placement);
    // Despite its name this holds a clock time, not a span: the pacing check subtracts it from
    // GameClock().
    timeSinceLastRewarded = GameClock();
}

bool VantorelAds::ShowCrossPromoRewarded(const std::string& placement,
                                         std::function<void(bool)> onRewardedCallback) {
    CrossPromoAdsPort& crossPromoAds = CrossPromoAds();
    if (!crossPromoAds.IsRewardedAdAvailable(placement)) {
        RunCallback(onRewardedCallback, false);
        return false;
    }
    rewarded_placement = placement;
    rewardedShowing = true;
    rewarded = false;
    timeSinceLastRewarded = GameClock();
    // Read before HideBanner, which clears bannerShowing; the other way round the banner would not
    // come back after the ad.
    shouldShowBanner = bannerShowing;
    HideBanner();
    crossPromoAds.ShowRewardedAd(
        placement,
        AtMostOnce<bool>([this, alive = life.Watch(), callback = std::move(onRewardedCallback)](bool earned) {
            if (!alive.Alive()) return;
            // State and banner are restored before the callback runs, so the caller may ask for
            // another rewarded ad from inside it. With a mediation ad, OnRewardedHidden answers
            // while rewardedShowing is still set.
            rewardedShowing = false;
            rewarded = earned;
            timeSinceLastRewarded = GameClock();
            if (shouldShowBanner) ShowBanner();
            RunCallback(callback, earned);
        }));
    return true;
}

// Setting rewardedFetched ends the loop in FetchRewardedDelay, and the zeroed count makes a later
// series of retries count from the start.
void VantorelAds::OnRewardedLoaded(const device::AdInfo& ad) {
    rewardedFetching = false;
    rewardedFetched = true;
    rewardedFetchCount = 0.f;
    SendAdEvent("rew_loaded", "", ad, VantorelAdRecords::LoadedForm(ad), false);
    SendWaterfallInfo("waterfall_info_rew_loaded", ad);
}

void VantorelAds::OnRewardedLoadFailed(const device::AdErrorInfo& error) {
    // Has to be cleared, or FetchRewarded would return early on each later pass of the retry loop.
    rewardedFetching = false;
    rewardedFetched = false;
    SendAdEvent("rew_not_loaded", "", VantorelAdRecords::FormattedError(error), false);
    SendWaterfallErrorInfo("waterfall_info_rew_not_loaded", error);
    rewarded_placement.clear();
    // The retry routine that made the load is still running and tries again.
}

void VantorelAds::OnRewardedDisplayFailed() {
    // The callback is moved out of the member before it runs, so a close event that follows finds
    // nothing to answer a second time.
    RunCallback(std::exchange(ShowRewardedCallback, {}), false);
    rewardedFetched = false;
    rewardedShowing = false;
    StartFetchRewardedDelay();
}

// Records the reward without telling the caller; OnRewardedHidden passes the flag on when the ad
// closes.
void VantorelAds::OnRewardReceived(const device::AdInfo& ad) {
    rewarded = true;
    SendAdEvent("rew_shown", rewarded_placement, ad, rewarded_placement, false);
}

void VantorelAds::OnRewardedHidden(const device::AdInfo& ad) {
    // The caller hears first, while the ad still counts as showing.
    RunCallback(std::exchange(ShowRewardedCallback, {}), rewarded);
    SendAdEvent("rew_closed", "", ad, VantorelAdRecords::CloseForm(rewarded_placement, ad), false);
    const float now = GameClock();
    // Ends the start delay early when the gap after this ad would outlast it. With a game start at
    // 0, a start delay of 60 and after_rewarded of 30, closing at 40 gives 70 > 60: the delay is
    // dropped and the next interstitial comes no sooner than 70, not at 60. Closing at 20 gives
    // 50, so the start delay stays in force.
    if (now + static_cast<float>(kit.RemoteConfig().adsConfig.after_rewarded) >
        static_cast<float>(TimeAfterStart())) {
        _skipStartInterstitialAds = true;
        // A stored 1 means the first start is over: IsFirstGameInstallation looks for 0, so
        // TimeAfterStart returns after_start from now on.
        kit.Manager().Prefs().SetInt("firstInstallation", 1);
    }
    timeSinceLastRewarded = now;
    // Cleared before the fetch routine starts, as FetchRewarded does not load while an ad counts
    // as showing.
    rewardedShowing = false;
    StartFetchRewardedDelay();
}

void VantorelAds::OnRewardedRevenuePaid(const device::AdInfo& ad) {
    SendAdEvent("rew_paid", rewarded_placement, ad, VantorelAdRecords::CloseForm(rewarded_placement, ad),
                false);
    SendAdRevenueInfo(ad);
}

void VantorelAds::OnRewardedClicked(const device::AdInfo& ad) {
    SendAdEvent("rew_clicked", "", ad, VantorelAdRecords::CloseForm(rewarded_placement, ad), false);
}

// --- interstitial -----------------------------------------------------------------------------------------

bool VantorelAds::InterstitialAvailable(const std::string& placement) {
    if (!adsSdkInitialized || interstitialShowing) return false;
    // Pacing comes first and so holds back the cross-promotion ad below as well.
    if (!ShouldShowinterstitial(placement)) return false;
    if (InterstitialReady(placement)) return true;
    return CrossPromoAds().IsInterstitialAdAvailable(placement);
}

// Ignores placement and pacing; InterstitialAvailable and ShowInterstitial check those through
// ShouldShowinterstitial before calling. Like RewardedReady, it discards a blocked ad and starts a
// new fetch.
bool VantorelAds::InterstitialReady(const std::string& /*placement*/) {
    if (!adsSdkInitialized || !devices.mediation.IsAdReady(AdFormat::Interstitial, _interstitialAdUnits))
        return false;
    if (_isAdQualityEnabled && kit.RemoteConfig().adsInternalSettings.appharbr_interstitial_watch &&
        devices.adQuality.IsAdBlocked(_interstitialAdUnits)) {
        interstitialFetching = false;
        interstitialFetched = false;
        interstitialShowing = false;
        StartFetchInterstitialDelay();
        return false;
    }
    return true;
}

bool VantorelAds::ShowInterstitial(const std::string& placement,
                                   std::function<void()> onCloseInterstitialCallback) {
    // Holds the callback by reference, so it may be used only on paths that have not moved the
    // callback into one of the show methods.
    auto refuse = [&] {
        RunCallback(onCloseInterstitialCallback);
        return false;
    };
    // One interstitial at a time.
    if (!adsSdkInitialized || kit.Manager().noAds || interstitialShowing) return refuse();
    if (kit.RemoteConfig().adsConfig.disabel_interstitial) return refuse();
    const bool testMode = CrossPromoAds().TestMode();
    // False for a load in flight, a placement switched off or a gap not yet over. The fallback
    // further down tests the last two again, which leaves the load in flight as the case it lets
    // through.
    const bool paced = ShouldShowinterstitial(placement);
    if (!testMode && paced) {
        if (InterstitialReady(placement)) {
            ShowMediationInterstitial(placement, std::move(onCloseInterstitialCallback));
            return true;
        }
        return ShowCrossPromoInterstitial(placement, std::move(onCloseInterstitialCallback));
    }
    // The test mode, or only a load in flight held the mediation ad back: the kit's own ad may show.
    if (!DontShowAdsByPlacement(placement) && CheckingInterstitalTimeIntervals())
        return ShowCrossPromoInterstitial(placement, std::move(onCloseInterstitialCallback));
    return refuse();
}

void VantorelAds::ShowMediationInterstitial(const std::string& placement, std::function<void()> onClose) {
    // Answers a callback still held from an earlier interstitial, which storing the new one would
    // otherwise lose.
    RunCallback(std::exchange(CloseInterstitialCallback, std::move(onClose)));
    interstitial_placement = placement;
    SendAdEvent("int_start", placement, placement, false);
    _skipStartInterstitialAds = true;
    kit.Manager().Prefs().SetInt("firstInstallation", 1);
    interstitialFetched = false;
    interstitialShowing = true;
    devices.mediation.ShowAd(AdFormat::Interstitial, _interstitialAdUnits, placement);
    timeSinceLastInterstitial = GameClock();
    // Selects the next gap. With betweenInterstitialArray {30, 60}, the first ad makes the counter
    // 1 and the gap 30, the second makes it 2 and the gap 60; at 3 the array is exhausted and
    // between_interstitial applies.
    ++interstitalCounter;
}

bool VantorelAds::ShowCrossPromoInterstitial(const std::string& placement, std::function<void()> onClose) {
    CrossPromoAdsPort& crossPromoAds = CrossPromoAds();
    if (!crossPromoAds.IsInterstitialAdAvailable(placement)) {
        RunCallback(onClose);
        return false;
    }
    interstitial_placement = placement;
    _skipStartInterstitialAds = true;
    timeSinceLastInterstitial = GameClock();
    interstitialShowing = true;
    ++interstitalCounter;
    shouldShowBanner = bannerShowing;
    HideBanner();
    std::function<void()> shown = [this, alive = life.Watch(), callback = std::move(onClose)] {
        if (!alive.Alive()) return;
        interstitialShowing = false;
        if (shouldShowBanner) ShowBanner();
        // Stamped again at closing, so the gap runs from the end of the ad. It precedes the
        // callback, which therefore already sees the new gap running.
        timeSinceLastInterstitial = GameClock();
        RunCallback(callback);
    };
    crossPromoAds.ShowInterstitialAd(placement, AtMostOnce<>(std::move(shown)));
    return true;
}

void VantorelAds::OnInterstitialLoaded(const device::AdInfo& ad) {
    interstitialFetching = false;
    interstitialFetched = true;
    interstitialFetchCount = 0.f;
    SendAdEvent("int_loaded", "", ad, VantorelAdRecords::LoadedForm(ad), false);
    SendWaterfallInfo("waterfall_info_int_loaded", ad);
}

// Leaves interstitialFetchCount alone, so the waits between retries keep growing until a load
// succeeds.
void VantorelAds::OnInterstitialLoadFailed(const device::AdErrorInfo& error) {
    interstitialFetching = false;
    interstitialFetched = false;
    SendAdEvent("int_not_loaded", "", VantorelAdRecords::SerializeErrorData(error), false);
    SendWaterfallErrorInfo("waterfall_info_int_not_loaded", error);
    interstitial_placement.clear();
}

void VantorelAds::OnInterstitialDisplayFailed() {
    RunCallback(std::exchange(CloseInterstitialCallback, {}));
    interstitialFetching = false;
    interstitialFetched = false;
    interstitialShowing = false;
    StartFetchInterstitialDelay();
}

void VantorelAds::OnInterstitialDisplayed(const device::AdInfo& ad) {
    timeSinceLastInterstitial = GameClock();
    SendAdEvent("int_shown", interstitial_placement, ad, interstitial_placement, false);
}

void VantorelAds::OnInterstitialHidden(const device::AdInfo& ad) {
    // Runs while interstitialShowing is still true, so an interstitial requested from inside the
    // callback is refused.
    RunCallback(std::exchange(CloseInterstitialCallback, {}));
    SendAdEvent("int_closed", "", ad, VantorelAdRecords::CloseForm(interstitial_placement, ad), false);
    timeSinceLastInterstitial = GameClock();
    // All three flags must be down before the routine starts, because FetchInterstitial returns
    // without loading while one of them is set.
    interstitialFetching = false;
    interstitialFetched = false;
    interstitialShowing = false;
    StartFetchInterstitialDelay();
}

void VantorelAds::OnInterstitialRevenuePaid(const device::AdInfo& ad) {
    SendAdEvent("int_paid", interstitial_placement, ad,
                VantorelAdRecords::CloseForm(interstitial_placement, ad), false);
    SendAdRevenueInfo(ad);
}

void VantorelAds::OnInterstitialClicked(const device::AdInfo& ad) {
    SendAdEvent("int_clicked", "", ad, VantorelAdRecords::CloseForm(interstitial_placement, ad), false);
}

// --- fetching ---------------------------------------------------------------------------------------------

void VantorelAds::FetchRewarded() {
    if (_rewardedVideoAdUnits.empty() || rewardedFetched || rewardedFetching || rewardedShowing) return;
    SendAdEvent("rew_fetch", "", "", true);
    // Raised before LoadAd, so a result delivered during that call is not overwritten afterwards.
    rewardedFetching = true;
    rewardedFetched = false;
    // Counts loads actually started, not passes of the retry loop, since the guard above returns
    // first.
    rewardedFetchCount += 1.f;
    devices.mediation.LoadAd(AdFormat::Rewarded, _rewardedVideoAdUnits);
}

void VantorelAds::FetchInterstitial() {
    if (_interstitialAdUnits.empty() || interstitialFetched || interstitialFetching || interstitialShowing)
        return;
    interstitialFetching = true;
    interstitialFetchCount += 1.f;
    devices.mediation.LoadAd(AdFormat::Interstitial, _interstitialAdUnits);
    SendAdEvent("int_fetch", "", "", true);
}

// Loops until an ad is loaded. A pass that finds a load still in flight starts nothing and waits
// again.
engine::Task<> VantorelAds::FetchInterstitialDelay() {
    while (!interstitialFetched) {
        // The wait grows by 5 seconds per load until it reaches timeBetweenFetch, then stays as it
        // is. Starting from zero with a limit of 12, the waits run 0, 5, 10, 15 and then 15 again,
        // because 15 is no longer below 12.
        if (fetchInterstitialDelay < timeBetweenFetch) fetchInterstitialDelay = interstitialFetchCount * 5.f;
        auto wait = engine::RealSeconds(fetchInterstitialDelay);
        co_await wait;
        FetchInterstitial();
    }
}

engine::Task<> VantorelAds::FetchRewardedDelay() {
    while (!rewardedFetched) {
        // Same growth as for interstitials, driven by the rewarded count, so failures of one
        // format do not slow down the other.
        if (fetchRewardDelay < timeBetweenFetch) fetchRewardDelay = rewardedFetchCount * 5.f;
        auto wait = engine::RealSeconds(fetchRewardDelay);
        co_await wait;
        FetchRewarded();
    }
}

void VantorelAds::StartFetchInterstitialDelay() {
    // The routine runs on the component; once that is gone, nothing is started and no further load
    // is scheduled from here.
    if (auto* component = adsInstance.Get())
        component->StartRoutine(FetchInterstitialDelay(), "interstitial fetch");
}

void VantorelAds::StartFetchRewardedDelay() {
    if (auto* component = adsInstance.Get()) component->StartRoutine(FetchRewardedDelay(), "rewarded fetch");
}

}  // namespace VantorelSpace
