// Interstitial and rewarded ads: the roads of an ad, the callbacks, the fallback and the retry waits.

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "publisher/core/vantorel_ad_records.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"

namespace ads_test {
namespace {

using VantorelSpace::VantorelAdRecords;

// Plays the ad SDK by hand: a test loads or fails an ad through the mediation fake, requests a
// show, and raises the events that follow, such as displayed, paid, reward and hidden. It then
// compares the caller's callback, the wrapper's flags and the events sent. Interstitials need more
// preparation than rewarded ads, because the start delay and the gaps since the last ads can
// refuse them. Tests therefore let time pass or move the wrapper's time fields back. The
// cross-promotion fake keeps the close callback it was given, and the test calls it to end that
// ad.
class VantorelAdsFullscreenTest : public AdsFixture {
protected:
    /// Runs the game clock past the 30 s start delay.
    void PastStartDelay() { RunFor(31.0, 0.25); }
};

// Follows one rewarded ad through its whole life. The reward event only marks the reward as
// earned; the caller hears of it when the ad is hidden, and the next fetch comes after that.
TEST_F(VantorelAdsFullscreenTest, ARewardedAdShowsRewardsClosesAndFetchesTheNext) {
    StartAds();
    const device::AdInfo ad = Ad("rew-unit", "rew_shop_reward");
    mediation.Load(AdFormat::Rewarded, ad);
    EXPECT_EQ(Field("rew_loaded", "context"), VantorelAdRecords::LoadedForm(ad));
    EXPECT_EQ(Field("rew_loaded", "ad_network"), "NetA");
    EXPECT_EQ(Field("rew_loaded", "batch_mode"), "false");
    EXPECT_EQ(Field("waterfall_info_rew_loaded", "context"),
              VantorelAdRecords::WaterfallRecord(ad.waterfall));
    ASSERT_TRUE(Vantorel::RewardedAvailable("rew_shop_reward"));

    int calls = 0;
    bool earned = false, showingDuringCallback = false;
    // Reads rewardedShowing from inside the callback, as the flag is already false again once the
    // hidden event has been handled.
    Vantorel::ShowRewarded("rew_shop_reward", [&](bool e) {
        ++calls;
        earned = e;
        showingDuringCallback = ads->rewardedShowing;
    });
    ASSERT_EQ(mediation.shows.size(), 1u);
    EXPECT_EQ(mediation.shows[0].adUnit, "rew-unit");
    EXPECT_EQ(mediation.shows[0].placement, "rew_shop_reward");
    EXPECT_EQ(Field("rew_start", "placement"), "rew_shop_reward");
    EXPECT_EQ(Field("rew_start", "context"), "rew_shop_reward");
    EXPECT_FALSE(Vantorel::RewardedAvailable("rew_shop_reward")) << "one is on screen";
    int second = 0;
    // Adds 10 for a reward and 1 for none, so 1 proves a single refusal. The waiting callback of
    // the first request is not replaced: it still gets its own result below.
    Vantorel::ShowRewarded("rew_unlock_skin", [&](bool e) { second += e ? 10 : 1; });
    EXPECT_EQ(second, 1) << "a second request while one shows gets no reward at once";

    mediation.Raise(AdFormat::Rewarded, "paid", ad);
    EXPECT_EQ(Field("rew_paid", "placement"), "rew_shop_reward");
    EXPECT_EQ(Field("rew_paid", "context"), VantorelAdRecords::CloseForm("rew_shop_reward", ad));
    // The event's revenue field holds the plain amount, while the context beside it holds the
    // scaled one, 420 for this ad.
    EXPECT_EQ(Field("rew_paid", "revenue"), "0.0042");
    mediation.Raise(AdFormat::Rewarded, "reward", ad);
    EXPECT_EQ(Field("rew_shown", "context"), "rew_shop_reward");
    mediation.Raise(AdFormat::Rewarded, "clicked", ad);
    EXPECT_EQ(Field("rew_clicked", "placement"), "");
    // Payment, reward and click have all been raised by now, and none of them may run the
    // callback.
    EXPECT_EQ(calls, 0);

    // Raised twice on purpose: the second one sends rew_closed again, but must not run the
    // callback again.
    mediation.Raise(AdFormat::Rewarded, "hidden", ad);
    mediation.Raise(AdFormat::Rewarded, "hidden", ad);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(earned);
    EXPECT_TRUE(showingDuringCallback) << "the caller hears while the ad still counts as showing";
    EXPECT_FALSE(ads->rewardedShowing);
    EXPECT_EQ(native.Count("rew_closed"), 2u);
    EXPECT_EQ(Field("rew_closed", "context"), VantorelAdRecords::CloseForm("rew_shop_reward", ad));

    // Counted after the close, so the extra load comes from the game loop and not from the hidden
    // event itself. This is why even a wait of 0 s needs a short run.
    const size_t loads = mediation.Loads(AdFormat::Rewarded);
    RunFor(0.1);
    EXPECT_EQ(mediation.Loads(AdFormat::Rewarded), loads + 1) << "after a success the next load waits 0 s";
}

// Both endings come without a reward event, so the callback must get false and no rew_shown may be
// sent.
TEST_F(VantorelAdsFullscreenTest, ARewardedAdClosedEarlyOrFailingToShowGivesNoReward) {
    StartAds();
    for (const char* ending : {"hidden", "display failed"}) {
        mediation.Load(AdFormat::Rewarded, Ad("rew-unit"));
        // Taken after the load and before the show, so the load's events are left out and a
        // difference of one is rew_start.
        const size_t sentBefore = native.events.size();
        int calls = 0;
        // Starts as true, so the check below passes only if the callback really delivered false.
        bool earned = true;
        Vantorel::ShowRewarded("rew_unlock_skin", [&](bool e) {
            ++calls;
            earned = e;
        });
        mediation.Raise(AdFormat::Rewarded, ending, Ad("rew-unit"));
        EXPECT_EQ(calls, 1) << ending;
        EXPECT_FALSE(earned) << ending;
        EXPECT_EQ(native.Count("rew_shown"), 0u);
        EXPECT_FALSE(ads->rewardedShowing);
        // Only this ending is checked for silence, since an ordinary close sends rew_closed.
        if (std::string(ending) == "display failed") {
            EXPECT_EQ(native.events.size(), sentBefore + 1)
                << "a display failure sends nothing (rew_start only)";
        }
        RunFor(6.0);
    }
}

// Goes through three states in order: placement off with no substitute, placement off with a
// substitute, and test mode. The mediation ad loaded at the top is never shown, so it is still
// ready in the last state, and calls counts on from one state to the next.
TEST_F(VantorelAdsFullscreenTest, RewardedFallsBackToTheCrossPromotionAd) {
    StartAds();
    Remote().adsPlacmentSettings =
        std::vector<VantorelSpace::VantorelAdsPlacments>{{"rew_shop_reward", "off", ""}};
    mediation.Load(AdFormat::Rewarded, Ad("rew-unit"));

    // Switched off for the mediation ad; with no cross-promotion ad, nothing.
    EXPECT_FALSE(Vantorel::RewardedAvailable("rew_shop_reward"));
    int calls = 0;
    bool earned = true;
    // A ready mediation ad does not help a placement that is off. The refusal still runs the
    // callback at once, so a caller waiting for an answer is not left hanging.
    Vantorel::ShowRewarded("rew_shop_reward", [&](bool e) {
        ++calls;
        earned = e;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(earned);

    // With one, the switched-off placement shows it; the banner steps aside and comes back.
    crossPromo.rewardedAvailable = true;
    // Puts a banner on screen first, so that its hiding and its return can be seen.
    Vantorel::ShowBanner();
    EXPECT_TRUE(Vantorel::RewardedAvailable("rew_shop_reward"));
    Vantorel::ShowRewarded("rew_shop_reward", [&](bool e) {
        ++calls;
        earned = e;
    });
    // The banner must be gone before the ad opens. The hide also reaches the cross-promotion side,
    // although the list has no show banner: the mediation banner was the visible one.
    EXPECT_EQ(crossPromo.calls, (std::vector<std::string>{"hide banner", "rewarded rew_shop_reward"}));
    EXPECT_TRUE(ads->rewardedShowing);
    EXPECT_FALSE(ads->bannerShowing);
    EXPECT_TRUE(mediation.shows.empty());
    // Calling an empty std::function would throw, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(crossPromo.rewardedOpen);
    crossPromo.rewardedOpen(true);
    // The second answer is ignored: calls goes from 1 to 2 and not to 3.
    crossPromo.rewardedOpen(true);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(earned);
    EXPECT_FALSE(ads->rewardedShowing);
    EXPECT_TRUE(ads->bannerShowing);
    EXPECT_EQ(native.Count("rew_start") + native.Count("rew_closed"), 0u)
        << "the cross-promotion ad reports its own";
    EXPECT_FALSE(ads->_skipStartInterstitialAds);

    // The test mode sends every rewarded show to the cross-promotion ad, while availability still asks
    // the mediation SDK first.
    Remote().adsPlacmentSettings.reset();
    // The placement is on again and the mediation ad is ready, so availability says true. The show
    // still goes to the cross-promotion side, which has no ad now, so the callback runs at once
    // and calls becomes 3.
    crossPromo.testMode = true;
    crossPromo.rewardedAvailable = false;
    EXPECT_TRUE(Vantorel::RewardedAvailable("rew_shop_reward"));
    Vantorel::ShowRewarded("rew_shop_reward", [&](bool) { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(mediation.shows.empty());
}

/// Every road of an interstitial request: the close callback runs exactly once.
TEST_F(VantorelAdsFullscreenTest, AnInterstitialCallbackRunsExactlyOnceOnEveryRoad) {
    StartAds();
    PastStartDelay();
    // One row of the table: before puts the wrapper into the wanted state, shown is the expected
    // return value, and end plays what happens after the request.
    struct Road {
        const char* name;
        std::function<void()> before;
        bool shown;
        std::function<void()> end;  ///< What the SDK or the cross-promotion ad does afterwards.
    };
    auto ready = [&] { mediation.Load(AdFormat::Interstitial, Ad("int-unit")); };
    // Moves both times 100 s into the past on the game clock, as a recent ad of either kind could
    // refuse the request.
    auto pace = [&] {  // the gaps after the last ads are over
        ads->timeSinceLastInterstitial = ads->timeSinceLastRewarded = ads->GameClock() - 100.f;
    };
    // The order matters: no mediation ad has been loaded when the first four rows run, which is
    // what makes "no ad anywhere" true. The rows that load one also use it up, so the last row
    // falls through to the cross-promotion ad.
    const Road roads[] = {
        {"no-ads", [&] { Manager().noAds = true; }, false, [] {}},
        {"switched off remotely", [&] { Remote().adsConfig.disabel_interstitial = true; }, false, [] {}},
        {"paced out", [&] { ads->timeSinceLastInterstitial = ads->GameClock(); }, false, [] {}},
        {"no ad anywhere", [] {}, false, [] {}},
        {"mediation ad closes", ready, true,
         [&] {
             mediation.Raise(AdFormat::Interstitial, "displayed", Ad("int-unit"));
             mediation.Raise(AdFormat::Interstitial, "hidden", Ad("int-unit"));
             mediation.Raise(AdFormat::Interstitial, "hidden", Ad("int-unit"));
         }},
        {"mediation ad fails to show", ready, true,
         [&] {
             mediation.Raise(AdFormat::Interstitial, "display failed", Ad("int-unit"));
             mediation.Raise(AdFormat::Interstitial, "hidden", Ad("int-unit"));
         }},
        {"cross-promotion ad closes", [&] { crossPromo.interstitialAvailable = true; }, true,
         [&] {
             crossPromo.interstitialOpen();
             crossPromo.interstitialOpen();
         }},
    };
    for (const Road& road : roads) {
        // Undoes what an earlier row may have switched, so each road starts from the same
        // settings.
        Manager().noAds = false;
        Remote().adsConfig.disabel_interstitial = false;
        crossPromo.interstitialAvailable = false;
        // Must run before road.before(), because the "paced out" row sets the last interstitial to
        // the present moment and would otherwise be overwritten.
        pace();
        road.before();
        int calls = 0;
        bool shown = ads->ShowInterstitial("int_finish_level", [&] { ++calls; });
        EXPECT_EQ(shown, road.shown) << road.name;
        // A refused request runs the callback before it returns, while an accepted one holds it
        // until the ad ends. The return value therefore tells the caller which of the two
        // happened.
        EXPECT_EQ(calls, shown ? 0 : 1) << road.name;
        road.end();
        // The rows for shown ads end the ad twice, by a repeated close or by a failure followed by
        // a close, and the count must still be 1.
        EXPECT_EQ(calls, 1) << road.name;
        EXPECT_FALSE(ads->interstitialShowing) << road.name;
        RunFor(0.1);
    }
}

// Follows one mediation interstitial and checks its event and record at each step. The preference,
// the skip flag and the counter are already set when the show returns, before the SDK reports the
// ad as displayed.
TEST_F(VantorelAdsFullscreenTest, TheMediationInterstitialRecordsItsRoad) {
    StartAds();
    PastStartDelay();
    const device::AdInfo ad = Ad("int-unit", "int_finish_level");
    mediation.Load(AdFormat::Interstitial, ad);
    ASSERT_TRUE(Vantorel::InterstitialAvailable("int_finish_level"));

    bool showingDuringCallback = false;
    ASSERT_TRUE(Vantorel::ShowInterstitial("int_finish_level",
                                           [&] { showingDuringCallback = ads->interstitialShowing; }));
    EXPECT_EQ(Field("int_start", "placement"), "int_finish_level");
    EXPECT_EQ(Field("int_start", "context"), "int_finish_level");
    EXPECT_EQ(Prefs().GetInt("firstInstallation"), 1);
    EXPECT_TRUE(ads->_skipStartInterstitialAds);
    EXPECT_EQ(ads->interstitalCounter, 1);
    EXPECT_FALSE(Vantorel::InterstitialAvailable("int_finish_level")) << "one is on screen";

    // For an interstitial the displayed event sends int_shown, whereas a rewarded ad sends its
    // rew_shown on the reward event.
    mediation.Raise(AdFormat::Interstitial, "displayed", ad);
    EXPECT_EQ(Field("int_shown", "context"), "int_finish_level");
    mediation.Raise(AdFormat::Interstitial, "paid", ad);
    EXPECT_EQ(Field("int_paid", "placement"), "int_finish_level");
    EXPECT_EQ(Field("int_paid", "context"), VantorelAdRecords::CloseForm("int_finish_level", ad));
    mediation.Raise(AdFormat::Interstitial, "clicked", ad);
    EXPECT_EQ(Field("int_clicked", "context"), VantorelAdRecords::CloseForm("int_finish_level", ad));
    mediation.Raise(AdFormat::Interstitial, "hidden", ad);
    EXPECT_TRUE(showingDuringCallback);
    EXPECT_EQ(Field("int_closed", "context"), VantorelAdRecords::CloseForm("int_finish_level", ad));
    EXPECT_EQ(Field("int_closed", "batch_mode"), "false");

    // A failed load sends its error and waterfall; the placement of the last ad is forgotten.
    RunFor(0.1);
    // The short run before this lets the fetch after the close begin, so the failure answers a
    // real load. NoFill lists no networks, hence the waterfall text [].
    mediation.FailLoad(AdFormat::Interstitial, NoFill());
    EXPECT_EQ(Field("int_not_loaded", "context"), VantorelAdRecords::SerializeErrorData(NoFill()));
    EXPECT_EQ(Field("waterfall_info_int_not_loaded", "context"), "[]");
    EXPECT_EQ(ads->interstitial_placement, "");
}

// An exception from the caller's callback is caught and logged inside the wrapper. It must neither
// escape through the SDK event nor stop the closing work: the showing flag is cleared and
// int_closed is still sent.
TEST_F(VantorelAdsFullscreenTest, AThrowingCallbackStillLeavesTheWrapperReady) {
    StartAds();
    PastStartDelay();
    mediation.Load(AdFormat::Interstitial, Ad("int-unit"));
    ASSERT_TRUE(ads->ShowInterstitial("int_finish_level", [] { throw std::runtime_error("caller's bug"); }));
    mediation.Raise(AdFormat::Interstitial, "hidden", Ad("int-unit"));
    EXPECT_FALSE(ads->interstitialShowing);
    EXPECT_EQ(native.Count("int_closed"), 1u);
    EXPECT_TRUE(Logged("caller's bug"));
}

TEST_F(VantorelAdsFullscreenTest, ALoadInFlightOrTheTestModeLeavesOnlyTheCrossPromotionInterstitial) {
    StartAds();
    PastStartDelay();
    // The start has requested an ad and the fake has not answered, so the load is still open after
    // 31 s of game time.
    ASSERT_TRUE(ads->interstitialFetching);
    crossPromo.interstitialAvailable = true;
    EXPECT_FALSE(ads->InterstitialAvailable("int_finish_level")) << "a load in flight holds the verdict";
    Vantorel::ShowBanner();
    int calls = 0;
    // ShowInterstitial accepts what InterstitialAvailable has just denied: with the mediation load
    // open, it goes straight to the cross-promotion ad. A caller that asks first would miss this
    // ad.
    ASSERT_TRUE(ads->ShowInterstitial("int_finish_level", [&] { ++calls; }));
    EXPECT_EQ(crossPromo.calls, (std::vector<std::string>{"hide banner", "interstitial int_finish_level"}));
    EXPECT_FALSE(ads->bannerShowing);
    EXPECT_EQ(Prefs().GetInt("firstInstallation"), 0) << "the cross-promotion road writes no preference";
    crossPromo.interstitialOpen();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ads->bannerShowing);
    // On this road the wrapper sends neither int_start nor int_closed, so counting these events
    // does not count cross-promotion ads.
    EXPECT_EQ(native.Count("int_start") + native.Count("int_closed"), 0u);

    // Test mode: a ready mediation ad is passed over; the placement switch and the gaps still count.
    mediation.Load(AdFormat::Interstitial, Ad("int-unit"));
    crossPromo.testMode = true;
    // The ad just shown would otherwise hold back the next request, and the refusal below would
    // not prove anything about the placement switch.
    ads->timeSinceLastInterstitial = ads->timeSinceLastRewarded = ads->GameClock() - 100.f;
    Remote().adsPlacmentSettings =
        std::vector<VantorelSpace::VantorelAdsPlacments>{{"int_finish_level", "off", ""}};
    EXPECT_FALSE(ads->ShowInterstitial("int_finish_level", [&] { ++calls; }));
    // The refusal ran its callback at once, taking calls from 1 to 2. The accepted request after
    // it adds the third only when its ad ends.
    EXPECT_EQ(calls, 2);
    Remote().adsPlacmentSettings.reset();
    EXPECT_TRUE(ads->ShowInterstitial("int_finish_level", [&] { ++calls; }));
    EXPECT_TRUE(mediation.shows.empty());
    crossPromo.interstitialOpen();
    EXPECT_EQ(calls, 3);
}

// The remote switch is tested by the show and not by the availability question, so a true answer
// there is no promise. The refused show still runs its callback.
TEST_F(VantorelAdsFullscreenTest, SwitchedOffRemotelyAnInterstitialMayBeAvailableButNeverShows) {
    StartAds();
    PastStartDelay();
    mediation.Load(AdFormat::Interstitial, Ad("int-unit"));
    Remote().adsConfig.disabel_interstitial = true;
    EXPECT_TRUE(Vantorel::InterstitialAvailable("int_finish_level"));
    int calls = 0;
    EXPECT_FALSE(Vantorel::ShowInterstitial("int_finish_level", [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
}

// The wait grows by 5 s with each failure and stops at 35 s: the seventh failure gives 35, and the
// eighth gives 35 again instead of 40.
TEST_F(VantorelAdsFullscreenTest, FailedLoadsAreRetriedWithGrowingWaits) {
    StartAds();
    ASSERT_EQ(mediation.Loads(AdFormat::Interstitial), 1u);
    std::vector<int> waits;
    for (int attempt = 0; attempt < 10; ++attempt) {
        mediation.FailLoad(AdFormat::Interstitial, NoFill());
        const size_t loads = mediation.Loads(AdFormat::Interstitial);
        const double start = clock.Seconds();
        // The limit of 60 s lies above the longest wait, so a missing retry ends the loop and
        // shows up as a wrong number, not as a hang.
        RunUntil([&] { return mediation.Loads(AdFormat::Interstitial) > loads; }, 60.0);
        // Rounds to whole seconds, because a load starts on a step of the game loop and not
        // exactly when its wait is over.
        waits.push_back(static_cast<int>(std::lround(clock.Seconds() - start)));
    }
    EXPECT_EQ(waits, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 35, 35, 35}));
    EXPECT_EQ(native.Count("int_not_loaded"), 10u);
    EXPECT_EQ(native.Count("waterfall_info_int_not_loaded"), 10u);
    // The first fetch of the start plus one for each of the ten failures.
    EXPECT_EQ(native.Count("int_fetch"), 11u);

    // The wait is never reset: after a success and the next close, the next load waits 35 s.
    mediation.Load(AdFormat::Interstitial, Ad("int-unit"));
    // Moves the last ads and the game start 100 s back, so neither the gaps nor the start delay
    // can refuse the show that follows.
    ads->timeSinceLastInterstitial = ads->timeSinceLastRewarded = ads->GameClock() - 100.f;
    ads->gameStartTime = ads->GameClock() - 100.f;
    // An empty callback is accepted too: the show succeeds, and the close still leads to the next
    // load.
    ASSERT_TRUE(ads->ShowInterstitial("int_finish_level", {}));
    mediation.Raise(AdFormat::Interstitial, "hidden", Ad("int-unit"));
    const size_t loads = mediation.Loads(AdFormat::Interstitial);
    const double start = clock.Seconds();
    RunUntil([&] { return mediation.Loads(AdFormat::Interstitial) > loads; }, 60.0);
    EXPECT_EQ(std::lround(clock.Seconds() - start), 35);
}

// Without an ad unit the fetch is never begun: no load, no int_fetch event, and
// interstitialFetchCount stays at 0 even after several seconds.
TEST_F(VantorelAdsFullscreenTest, AnEmptyAdUnitNeverLoads) {
    MakeAdsKit();
    Remote().adsInternalSettings.interstitial_id = "";
    StartAds();
    RunFor(3.0);
    EXPECT_EQ(mediation.Loads(AdFormat::Interstitial), 0u);
    EXPECT_EQ(native.Count("int_fetch"), 0u);
    EXPECT_EQ(ads->interstitialFetchCount, 0.f);
}

// The ready question is not a pure query. When ad quality reports a unit as blocked, it answers
// false and also drops the fetched flag, and that makes the game loop request another ad.
TEST_F(VantorelAdsFullscreenTest, AdQualityBlocksAReadyAdAtTheReadyTest) {
    MakeAdsKit();
    // These switches are set before the start: one for ad quality as a whole and one for each
    // format to be watched.
    Remote().gameInternalSettings.appharbr_enabled = true;
    Remote().adsInternalSettings.appharbr_rewarded_watch = true;
    Remote().adsInternalSettings.appharbr_interstitial_watch = true;
    StartAds();
    mediation.Load(AdFormat::Rewarded, Ad("rew-unit"));
    mediation.Load(AdFormat::Interstitial, Ad("int-unit"));
    quality.blocked = {"rew-unit", "int-unit"};
    EXPECT_FALSE(ads->RewardedReady("rew_shop_reward"));
    EXPECT_FALSE(ads->rewardedFetched);
    EXPECT_FALSE(ads->InterstitialReady());
    EXPECT_FALSE(ads->interstitialFetched);
    // The block is lifted first, so the second loads come from the dropped flags alone. Each
    // format then has two: the first fetch and the replacement.
    quality.blocked.clear();
    RunFor(0.1);
    EXPECT_EQ(mediation.Loads(AdFormat::Rewarded), 2u);
    EXPECT_EQ(mediation.Loads(AdFormat::Interstitial), 2u);
}

// Each payment is reported to attribution and to the native side. The impression counters depend
// on words in the placement and not on the ad's format: all six cases are raised as interstitials,
// yet some raise the rewarded counter.
TEST_F(VantorelAdsFullscreenTest, PaidImpressionsAreReportedAndCountedByPlacement) {
    StartAds();
    // count is the number sent with the report, and nullopt means that none is sent. The two
    // counters are running totals in the preferences, so each row builds on the rows before it.
    struct Case {
        std::string placement;
        std::optional<int> count;
        int rewardedCounter, interstitialCounter;
    };
    // The words looked for are rewarded and interstitial, so rew_shop_reward does not match: it
    // ends in reward. In the last row rewarded wins, taking that counter from 1 to 2 and sending
    // 2, while the interstitial counter stays at 1.
    const Case cases[] = {
        {"rew_shop_reward", std::nullopt, 0, 0},  // the game's names contain neither word
        {"int_finish_level", std::nullopt, 0, 0}, {"", std::nullopt, 0, 0},
        {"Bonus_REWARDED_video", 1, 1, 0},                                             // any letter case
        {"after_interstitial", 1, 1, 1},          {"rewarded_interstitial", 2, 2, 1},  // both words: rewarded
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that entry 0 is the report of this case.
        revenueAttribution.revenue.clear();
        mediation.Raise(AdFormat::Interstitial, "paid", Ad("int-unit", c.placement, 0.5));
        ASSERT_EQ(revenueAttribution.revenue.size(), 1u);
        const device::AttributionAdRevenue& r = revenueAttribution.revenue[0];
        EXPECT_EQ(r.source, "applovin_max_sdk");
        EXPECT_EQ(r.revenue, 0.5);
        EXPECT_EQ(r.currency, "USD");
        EXPECT_EQ(r.network, "NetA");
        EXPECT_EQ(r.placement, c.placement);
        EXPECT_EQ(r.adImpressionsCount, c.count) << c.placement;
        EXPECT_EQ(Prefs().GetInt("WATCHED_REWARDED_AD_COUNTER"), c.rewardedCounter) << c.placement;
        EXPECT_EQ(Prefs().GetInt("WATCHED_INTERSTITIAL_AD_COUNTER"), c.interstitialCounter) << c.placement;
    }
    EXPECT_EQ(revenueNative.revenue.back(), "INTER 0.5 NetA int-unit");
    EXPECT_EQ(revenueNative.revenue.size(), 6u);
    // This switch stops only the native report, which stays at six. Attribution goes on: it held
    // one entry from the last case and now holds two.
    Remote().gameInternalSettings.firebase_ads_events_enabled = false;
    mediation.Raise(AdFormat::Rewarded, "paid", Ad("rew-unit", "x"));
    EXPECT_EQ(revenueNative.revenue.size(), 6u) << "switched off remotely";
    EXPECT_EQ(revenueAttribution.revenue.size(), 2u);
}

}  // namespace
}  // namespace ads_test
