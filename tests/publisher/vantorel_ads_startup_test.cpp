// The ads wrapper's start-up: the SDKs in their order and the formats the remote document enables.

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"

namespace ads_test {
namespace {

class VantorelAdsStartupTest : public AdsFixture {};

TEST_F(VantorelAdsStartupTest, StartsTheMediationSdkThenSetsUpEveryEnabledFormat) {
    MakeAdsKit();
    mediation.networks = {{"NetA", "1.0", "2.0"}};
    Remote().adsConfig.between_interstitial_array = std::vector<int>{60, 90};
    StartAds();

    EXPECT_EQ(mediation.sdkKey, std::string(86, 'k'));
    EXPECT_TRUE(mediation.started);
    EXPECT_FALSE(mediation.verbose);
    EXPECT_TRUE(ads->adsSdkInitialized);
    EXPECT_EQ(native.crashKeys.count("applovin_init"), 1u);
    EXPECT_FALSE(mediation.debuggerShown);
    EXPECT_EQ(Field("networks_info", "context"),
              R"([{"network": "NetA", "AdapterVersion": "1.0", "SdkVersion": "2.0"}])");
    EXPECT_EQ(native.Count("appharbr_disabled"), 1u);
    EXPECT_TRUE(bidding.calls.empty()) << "no header-bidding app id, no header bidding";

    // Each full-screen format fetches at once; the banner is created.
    EXPECT_EQ(mediation.Loads(AdFormat::Interstitial), 1u);
    EXPECT_EQ(mediation.Loads(AdFormat::Rewarded), 1u);
    EXPECT_EQ(native.Count("int_fetch"), 1u);
    EXPECT_EQ(native.Count("rew_fetch"), 1u);
    EXPECT_EQ(Field("int_fetch", "batch_mode"), "true");
    EXPECT_EQ(native.Count("banner_init"), 1u);
    EXPECT_TRUE(ads->bannerInitialized);
    ASSERT_GE(mediation.bannerCalls.size(), 2u);
    EXPECT_EQ(mediation.bannerCalls[0], "create ban-unit");
    EXPECT_EQ(mediation.bannerCalls[1], "color 1,1,1,1");
    EXPECT_EQ(ads->betweenInterstitialArray, (std::vector<int>{60, 90}));
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(VantorelAdsStartupTest, NoAdsAtStartSetsUpOnlyRewardedUntilItIsTurnedOff) {
    MakeAdsKit();
    Prefs().SetInt("vantorel_noads", 1);
    quality.answerAtOnce = true;
    Remote().gameInternalSettings.appharbr_enabled = true;
    auto& units = Remote().adsInternalSettings;
    units.appharbr_interstitial_watch = units.appharbr_rewarded_watch = units.appharbr_banner_watch = true;
    StartAds();

    EXPECT_FALSE(ads->interstitialInit);
    EXPECT_FALSE(ads->bannerInit);
    EXPECT_EQ(mediation.Loads(AdFormat::Interstitial), 0u);
    EXPECT_EQ(mediation.Loads(AdFormat::Rewarded), 1u);
    EXPECT_EQ(native.Count("banner_disabled"), 0u) << "no-ads alone sends nothing";
    EXPECT_EQ(quality.watches, (std::vector<std::string>{"2 rew-unit "}));

    Vantorel::DisableNoAds();
    RunFor(0.1);
    EXPECT_TRUE(ads->interstitialInit);
    EXPECT_TRUE(ads->bannerInitialized);
    EXPECT_EQ(mediation.Loads(AdFormat::Interstitial), 1u);
    Vantorel::DisableNoAds();
    RunFor(0.1);
    EXPECT_EQ(mediation.Loads(AdFormat::Interstitial), 1u) << "set up once a run";
}

TEST_F(VantorelAdsStartupTest, RemoteSwitchesKeepFormatsOff) {
    struct Case {
        bool interstitial, rewarded, banner, noAds, useAdInternalsBanner;
        size_t interstitialLoads, rewardedLoads;
        bool bannerSetUp, bannerDisabledSent;
    };
    for (Case c : {Case{true, false, true, false, false, 1, 0, true, false},
                   Case{false, true, false, false, false, 0, 1, false, true},
                   Case{true, true, false, true, false, 0, 1, false, true},
                   Case{true, true, true, false, true, 1, 1, false, true}}) {
        Restart();
        MakeAdsKit();
        if (c.noAds) Prefs().SetInt("vantorel_noads", 1);
        Remote().gameInternalSettings.interstitial_enabled = c.interstitial;
        Remote().gameInternalSettings.rewarded_enabled = c.rewarded;
        Remote().gameInternalSettings.banner_enabled = c.banner;
        Remote().gameInternalSettings.use_banner_version_settings = c.useAdInternalsBanner;
        Remote().adsInternalSettings.banner_enabled = false;
        StartAds();
        RunFor(0.2);
        EXPECT_EQ(mediation.Loads(AdFormat::Interstitial), c.interstitialLoads);
        EXPECT_EQ(mediation.Loads(AdFormat::Rewarded), c.rewardedLoads);
        EXPECT_EQ(ads->bannerInit, c.bannerSetUp);
        ASSERT_EQ(native.Count("banner_disabled"), c.bannerDisabledSent ? 1u : 0u);
        if (c.bannerDisabledSent) {
            EXPECT_EQ(Field("banner_disabled", "context"), "Banner disabled in remote config.");
        }
        // A format never set up never loads: the reward comes only from the cross-promotion fallback.
        if (!c.rewarded) {
            crossPromo.rewardedAvailable = true;
            EXPECT_TRUE(ads->RewardedAvailable("rew_shop_reward"));
            crossPromo.rewardedAvailable = false;
        }
    }
}

TEST_F(VantorelAdsStartupTest, HeaderBiddingBidsOnceForEachFormatAndHandsTheAnswerOn) {
    for (auto answer : {FakeHeaderBidding::Answer::Success, FakeHeaderBidding::Answer::Failure}) {
        Restart();
        bidding.answer = answer;
        MakeAdsKit();
        auto& units = Remote().adsInternalSettings;
        units.amazon_app_id = "hb-app";
        units.amazon_interstital_id = "hb-int";
        units.amazon_rewarded_id = "hb-rew";
        units.amazon_banner_id = "hb-ban";
        StartAds();

        EXPECT_EQ(bidding.calls, (std::vector<std::string>{"init hb-app", "mediation network",
                                                           "mraid 1.0,2.0,3.0", "mraid custom"}));
        EXPECT_EQ(native.Count("amazon_init"), 1u);
        ASSERT_EQ(bidding.requests.size(), 3u);
        EXPECT_EQ(bidding.requests[0].slotId, "hb-int");
        EXPECT_EQ(bidding.requests[0].width, 320);
        EXPECT_EQ(bidding.requests[0].height, 480);
        EXPECT_TRUE(bidding.requests[0].video);
        EXPECT_EQ(bidding.requests[1].slotId, "hb-rew");
        EXPECT_EQ(bidding.requests[2].slotId, "hb-ban");
        EXPECT_EQ(bidding.requests[2].width, 320);
        EXPECT_EQ(bidding.requests[2].height, 50);
        // Either way every format goes on: loads start and the banner is created.
        EXPECT_EQ(mediation.Loads(AdFormat::Interstitial), 1u);
        EXPECT_EQ(mediation.Loads(AdFormat::Rewarded), 1u);
        EXPECT_TRUE(ads->bannerInitialized);
        if (answer == FakeHeaderBidding::Answer::Success) {
            EXPECT_EQ(native.Count("amazon_int_loaded"), 1u);
            EXPECT_EQ(native.Count("amazon_rew_loaded"), 1u);
            EXPECT_EQ(native.Count("amazon_banner_loaded"), 1u);
            ASSERT_TRUE(mediation.extras.contains("int-unit/amazon_ad_response"));
            EXPECT_EQ(std::any_cast<std::string>(mediation.extras["int-unit/amazon_ad_response"]),
                      "bid-for-hb-int");
        } else {
            EXPECT_EQ(Field("amazon_int_error", "context"), "7: no demand");
            EXPECT_EQ(Field("amazon_rew_error", "context"), "7: no demand");
            EXPECT_EQ(Field("amazon_banner_error", "context"), "7: no demand");
            ASSERT_TRUE(mediation.extras.contains("rew-unit/amazon_ad_error"));
            EXPECT_EQ(std::any_cast<device::BidError>(mediation.extras["rew-unit/amazon_ad_error"]).code, 7);
        }
    }
}

TEST_F(VantorelAdsStartupTest, TabletsBidForTheTabletSlotWhenThereIsOne) {
    struct Case {
        std::string tabletSlot;
        std::string slot;
        int width;
    };
    for (const Case& c : {Case{"hb-tab", "hb-tab", 728}, Case{"", "hb-ban", 320}}) {
        Restart();
        mediation.tablet = true;
        MakeAdsKit();
        Remote().adsInternalSettings.amazon_app_id = "hb-app";
        Remote().adsInternalSettings.amazon_banner_id = "hb-ban";
        Remote().adsInternalSettings.amazon_banner_tablet_id = c.tabletSlot;
        StartAds();
        ASSERT_EQ(bidding.requests.size(), 1u);
        EXPECT_EQ(bidding.requests[0].slotId, c.slot);
        EXPECT_EQ(bidding.requests[0].width, c.width);
        EXPECT_FALSE(bidding.requests[0].video);
    }
}

TEST_F(VantorelAdsStartupTest, AdQualityIsWaitedForAndChosenByTheVersionSwitch) {
    MakeAdsKit();
    quality.answerAtOnce = false;
    quality.initError = "bad key";
    Remote().gameInternalSettings.appharbr_enabled = false;  // ignored: the version switch chooses
    Remote().gameInternalSettings.use_appharbr_version_settings = true;
    Remote().adsInternalSettings.appharbr_enabled = true;
    Remote().adsInternalSettings.appharbr_inter_ad_time_limit = 12;
    Remote().adsInternalSettings.appharbr_interstitial_watch = true;
    Remote().adsInternalSettings.appharbr_banner_watch = true;
    StartKit();
    RunFor(0.5);
    EXPECT_TRUE(ads->_isAdQualityEnabled);
    ASSERT_TRUE(quality.start);
    EXPECT_EQ(quality.start->apiKey, "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(quality.start->interstitialTimeLimitSeconds, 12);
    EXPECT_FALSE(mediation.started) << "the mediation SDK waits for the ad-quality SDK";
    EXPECT_EQ(native.Count("appharbr_disabled"), 0u);

    quality.Complete();
    RunFor(0.2);
    EXPECT_TRUE(mediation.started);
    EXPECT_EQ(Field("appharbr_init_error", "context"), "bad key");
    EXPECT_EQ(quality.watches, (std::vector<std::string>{"1 int-unit ", "0 ban-unit BottomCenter"}));
}

TEST_F(VantorelAdsStartupTest, AdQualityIncidentsResetTheFormatAndAreReportedAtOnce) {
    MakeAdsKit();
    Remote().gameInternalSettings.appharbr_enabled = true;
    StartAds();
    EXPECT_EQ(native.Count("appharbr_init"), 1u);

    ads->interstitialFetched = ads->interstitialShowing = true;
    bool called = false;
    ads->CloseInterstitialCallback = [&] { called = true; };
    quality.AdBlocked.Raise({AdFormat::Interstitial, "int-unit", "NetA"});
    EXPECT_FALSE(ads->interstitialFetched || ads->interstitialShowing || ads->interstitialFetching);
    EXPECT_FALSE(called) << "the callback of the ad on screen is neither called nor cleared";
    EXPECT_TRUE(ads->CloseInterstitialCallback);
    RunFor(5.1);  // the one failed attempt so far makes the wait 5 s
    EXPECT_EQ(mediation.Loads(AdFormat::Interstitial), 2u)
        << "a blocked format fetches again, one load at a time";

    quality.AdBlocked.Raise({AdFormat::Banner, "ban-unit", ""});
    quality.AdBlocked.Raise({AdFormat::Rewarded, "rew-unit", ""});
    quality.AdAnalyzed.Raise({AdFormat::Rewarded, "rew-unit", ""});
    quality.AdAnalyzed.Raise({AdFormat::AppOpen, "x", ""});
    for (const char* name :
         {"appharbr_int_blocked", "appharbr_banner_blocked", "appharbr_rew_blocked", "appharbr_rew_analyzed"})
        EXPECT_EQ(native.Count(name), 1u) << name;
    EXPECT_EQ(Field("appharbr_rew_analyzed", "context"), "");
}

TEST_F(VantorelAdsStartupTest, AMediationSdkThatNeverStartsLeavesOnlyTheCrossPromotionReward) {
    MakeAdsKit();
    mediation.initializeAtOnce = false;
    crossPromo.rewardedAvailable = crossPromo.interstitialAvailable = true;
    StartKit();
    RunFor(2.0);
    EXPECT_FALSE(ads->FormatsSetUp());
    EXPECT_EQ(mediation.Loads(AdFormat::Interstitial), 0u);

    EXPECT_TRUE(Vantorel::RewardedAvailable("rew_shop_reward"));
    int rewards = 0, closes = 0;
    bool earned = true;
    Vantorel::ShowRewarded("rew_shop_reward", [&](bool e) {
        ++rewards;
        earned = e;
    });
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(earned);
    EXPECT_FALSE(Vantorel::ShowInterstitial("int_finish_level", [&] { ++closes; }));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Vantorel::InterstitialAvailable("int_finish_level"));
    Vantorel::ShowBanner();
    EXPECT_TRUE(ads->showBannerWhenReady);
    EXPECT_TRUE(crossPromo.calls.empty());
}

TEST_F(VantorelAdsStartupTest, TheMediationDebuggerOpensWhenTheDocumentAsks) {
    MakeAdsKit();
    Remote().mediation_debugger = true;
    StartAds();
    EXPECT_TRUE(mediation.debuggerShown);
}

}  // namespace
}  // namespace ads_test
