// App-open ads: the start-up ad, the watchdog, the return to the foreground and the records.

#include <gtest/gtest.h>

#include "features_fixture.h"
#include "publisher/core/app_open_ads.h"
#include "publisher/core/vantorel_ad_records.h"
#include "publisher/core/vantorel_manager.h"

namespace features_test {
namespace {

using VantorelSpace::AppOpenAds;
using VantorelSpace::VantorelAdRecords;

// The delay of 30 seconds is what the waits in the foreground test are measured against.
constexpr const char* AllOn =
    R"({"enabled":true,"adUnitId":"ao-unit","onPauseEnabled":true,"onPauseDelay":30,"afterInterstitial":true,"x":1})";

class AppOpenAdsTest : public FeaturesFixture {
protected:
    // The record must be set before StartFeatures, which makes the feature that reads it. A failed
    // ASSERT_TRUE leaves only this helper, so the calling test would carry on with a null appOpen.
    void Start(const std::string& record) {
        MakeAdsKit();
        Manager().remoteConfig.AppOpenAdsData = record;
        StartFeatures();
        Frame();
        appOpen = features->AppOpen();
        ASSERT_TRUE(appOpen);
    }
    // Raises the engine's signal directly, so a return can be played without a pause before it.
    void Resume() { engine->Paused.Raise(false); }
    // Not owned: it dangles after features.reset() until the next Start sets it again.
    AppOpenAds* appOpen = nullptr;
};

TEST_F(AppOpenAdsTest, TheFirstLoadedAdIsShownAtStartAndEachCloseFetchesTheNext) {
    Start(AllOn);
    EXPECT_TRUE(appOpen->adsSdkInitialized) << "the SDK had started before the feature was made";
    EXPECT_EQ(appOpen->appOpenAdUnits, "ao-unit");
    EXPECT_EQ(appOpen->appOpenAdsOnPauseDelay, 30);
    ASSERT_EQ(mediation.Loads(AdFormat::AppOpen), 1u);
    EXPECT_EQ(native.Count("appopen_fetch"), 1u);
    // The flag stays false while the load is under way; it turns true when the ad is started,
    // before the SDK reports it as displayed.
    EXPECT_FALSE(appOpen->AppOpenAdShownOrSkipped);

    const device::AdInfo ad = Ad("ao-unit", "", 0.02);
    mediation.Load(AdFormat::AppOpen, ad);
    EXPECT_EQ(Field("appopen_loaded", "context"), VantorelAdRecords::AppOpenLoadedForm(ad));
    EXPECT_EQ(native.Count("waterfall_info_appopen_loaded"), 1u);
    // The show comes from a frame update after the load, not from the load callback, so without
    // this frame shows would be empty.
    Frame();
    ASSERT_EQ(mediation.shows.size(), 1u);
    EXPECT_EQ(mediation.shows[0].format, AdFormat::AppOpen);
    EXPECT_EQ(mediation.shows[0].placement, "") << "no placement is handed to the SDK";
    EXPECT_EQ(Field("appopen_start", "placement"), "app_start");
    EXPECT_EQ(Field("appopen_start", "context"), "app_start");
    EXPECT_TRUE(appOpen->AppOpenAdShownOrSkipped);

    mediation.Raise(AdFormat::AppOpen, "displayed", ad);
    EXPECT_EQ(Field("appopen_shown", "placement"), "app_start");
    mediation.Raise(AdFormat::AppOpen, "paid", ad);
    EXPECT_EQ(Field("appopen_paid", "context"), VantorelAdRecords::AppOpenCloseForm("app_start", ad));
    ASSERT_EQ(revenueAttribution.revenue.size(), 1u);
    EXPECT_FALSE(revenueAttribution.revenue[0].adImpressionsCount) << "app-open revenue is never counted";
    EXPECT_TRUE(revenueNative.revenue.empty()) << "no native revenue call for app-open ads";
    mediation.Raise(AdFormat::AppOpen, "hidden", ad);
    EXPECT_EQ(Field("appopen_closed", "context"), VantorelAdRecords::AppOpenCloseForm("app_start", ad));
    // One load at the start and one caused by the close make 2.
    EXPECT_EQ(mediation.Loads(AdFormat::AppOpen), 2u);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(AppOpenAdsTest, AnEmptyOrUnreadableRecordLeavesTheFeatureOff) {
    for (const char* record : {"", "{not json", R"({"enabled":"yes"})"}) {
        // The features go before Restart replaces what they were built on. A fresh start for each
        // record also keeps the load and event counts at zero.
        features.reset();
        Restart();
        Start(record);
        // Five seconds is longer than the three-second watchdog, so a late start of the feature
        // would be noticed too.
        RunFor(5.0);
        EXPECT_EQ(mediation.Loads(AdFormat::AppOpen), 0u) << record;
        EXPECT_EQ(native.Count("appopen_fetch"), 0u) << record;
        EXPECT_FALSE(appOpen->appOpenAdsEnabled) << record;
        if (std::string(record).empty()) {
            EXPECT_FALSE(appOpen->AppOpenAdShownOrSkipped)
                << "an empty record ends the start-up before the flag";
        }
    }
    std::string error;
    // A fraction is refused rather than rounded, and the message names the field at fault.
    EXPECT_FALSE(VantorelSpace::AppOpenAdsData::FromJson(R"({"onPauseDelay":1.5})", &error));
    EXPECT_EQ(error, "onPauseDelay: expected a whole number, found number");
}

TEST_F(AppOpenAdsTest, NoAdsSkipsAtOnce) {
    MakeAdsKit();
    // Has to be stored before StartFeatures, so this test repeats the steps of Start with the
    // preference in between.
    Prefs().SetInt("vantorel_noads", 1);
    Manager().remoteConfig.AppOpenAdsData = AllOn;
    StartFeatures();
    Frame();
    AppOpenAds* created = features->AppOpen();
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->AppOpenAdShownOrSkipped);
    EXPECT_EQ(mediation.Loads(AdFormat::AppOpen), 0u);
}

TEST_F(AppOpenAdsTest, TheWatchdogGivesUpAfterThreeSecondsAndStopsNothing) {
    Start(AllOn);
    // Brackets the limit: still waiting at 2.9 seconds, given up by 3.1.
    RunFor(2.9);
    EXPECT_FALSE(appOpen->AppOpenAdShownOrSkipped);
    RunFor(0.2);
    EXPECT_TRUE(appOpen->AppOpenAdShownOrSkipped);
    // Giving up only sets the flag. The request stays open, and an ad that arrives later is still
    // shown under the start-up placement.
    mediation.Load(AdFormat::AppOpen, Ad("ao-unit"));
    Frame();
    EXPECT_EQ(Field("appopen_start", "placement"), "app_start") << "the start-up ad is shown late";
}

TEST_F(AppOpenAdsTest, ReturningToTheForegroundShowsAtMostOncePerDelay) {
    Start(AllOn);
    mediation.FailLoad(AdFormat::AppOpen, NoFill());  // no ad for the start
    EXPECT_EQ(Field("appopen_not_loaded", "context"), VantorelAdRecords::AppOpenFormattedError(NoFill()));
    // This try starts the 30-second delay although nothing could be shown. That is why the return
    // 10 seconds later is refused even with an ad ready, while the one at 10 + 21 = 31 seconds
    // goes through.
    Resume();  // the first return passes the time test, though no ad is ready
    EXPECT_EQ(native.Count("appopen_start"), 0u);
    mediation.ready.insert(AdFormat::AppOpen);
    RunFor(10.0, 0.25);
    Resume();
    EXPECT_EQ(native.Count("appopen_start"), 0u) << "within 30 s of the last attempt";
    RunFor(21.0, 0.25);
    engine->Paused.Raise(true);
    EXPECT_EQ(native.Count("appopen_start"), 0u) << "going to the background does nothing";
    Resume();
    EXPECT_EQ(Field("appopen_start", "placement"), "app_pause");

    // While an interstitial is on screen (its revenue paid), a return shows nothing; its close tries.
    mediation.ready.insert(AdFormat::AppOpen);
    // Waits out the delay again, so the refusal below can only come from the interstitial and not
    // from the clock.
    RunFor(31.0, 0.25);
    mediation.Raise(AdFormat::Interstitial, "paid", Ad("int-unit"));
    Resume();
    // The single start counted here is the earlier app_pause one.
    EXPECT_EQ(native.Count("appopen_start"), 1u);
    // The close lifts the block and, with afterInterstitial on in the record, starts an ad within
    // the same call.
    mediation.Raise(AdFormat::Interstitial, "hidden", Ad("int-unit"));
    EXPECT_TRUE(appOpen->appOpenAdsCanShow);
    EXPECT_EQ(Field("appopen_start", "placement"), "after_interstitial");
    // Rewarded ads block and release in the same way: paid clears the flag and hidden sets it
    // again.
    mediation.Raise(AdFormat::Rewarded, "paid", Ad("rew-unit"));
    EXPECT_FALSE(appOpen->appOpenAdsCanShow);
    mediation.Raise(AdFormat::Rewarded, "hidden", Ad("rew-unit"));
    EXPECT_TRUE(appOpen->appOpenAdsCanShow);
}

TEST_F(AppOpenAdsTest, FailedLoadsWaitLongerEachTime) {
    Start(AllOn);
    std::vector<int> waits;
    for (int attempt = 0; attempt < 7; ++attempt) {
        mediation.FailLoad(AdFormat::AppOpen, NoFill());
        // Taken after the failure, so the loop waits for the retry itself. The limit of 100
        // seconds leaves room for the longest wait of 64.
        const size_t loads = mediation.Loads(AdFormat::AppOpen);
        const double start = clock.Seconds();
        RunUntil([&] { return mediation.Loads(AdFormat::AppOpen) > loads; }, 100.0);
        // Rounded to whole seconds because the retry is noticed on a frame, slightly after it
        // falls due.
        waits.push_back(static_cast<int>(std::lround(clock.Seconds() - start)));
    }
    // The wait doubles with each failure and stops growing at 64: the sixth gives 2^6 = 64, and
    // the seventh stays there instead of reaching 128.
    EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
    // A successful load puts the count back to 0, so the next failure does not inherit the long
    // wait.
    mediation.Load(AdFormat::AppOpen, Ad("ao-unit"));
    EXPECT_EQ(appOpen->appOpenRetryAttempt, 0);
}

}  // namespace
}  // namespace features_test
