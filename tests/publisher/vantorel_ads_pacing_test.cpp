// Interstitial pacing: the start delay, the gaps after the last ads, the per-count gaps and the
// placement switch, all on the game clock.

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "publisher/core/vantorel_remote_config.h"

namespace ads_test {
namespace {

using VantorelSpace::VantorelAdsPlacments;

class VantorelAdsPacingTest : public AdsFixture {
protected:
    /// Starts the ads, loads an interstitial (so no load is in flight) and runs the game clock past
    /// 64 s, where whole seconds subtract exactly in the wrapper's float times.
    void StartPaced() {
        StartAds();
        mediation.Load(AdFormat::Interstitial, Ad("int-unit"));
        RunFor(65.0, 0.25);
        now = ads->GameClock();
    }
    float now = 0.f;
};

TEST_F(VantorelAdsPacingTest, TheStartRegimeWaitsForTheStartDelay) {
    StartPaced();
    ads->gameStartTime = now - 29.5f;
    EXPECT_FALSE(ads->ShouldShowinterstitial("int_finish_level"));
    ads->gameStartTime = now - 30.f;
    EXPECT_TRUE(ads->ShouldShowinterstitial("int_finish_level")) << "a gap exactly as long passes";

    Remote().adsConfig.after_first_start = 120;
    EXPECT_EQ(ads->TimeAfterStart(), 120) << "a fresh install";
    EXPECT_FALSE(ads->ShouldShowinterstitial("int_finish_level"));
    Prefs().SetInt("firstInstallation", 1);
    EXPECT_EQ(ads->TimeAfterStart(), 30);
    Remote().adsConfig.after_first_start = 0;
    Prefs().SetInt("firstInstallation", 0);
    EXPECT_EQ(ads->TimeAfterStart(), 30) << "after_first_start counts only above 0";

    ads->interstitialFetching = true;
    EXPECT_FALSE(ads->ShouldShowinterstitial("int_finish_level")) << "a load in flight";
}

TEST_F(VantorelAdsPacingTest, TheRegularRegimeNeedsBothGaps) {
    StartPaced();
    ads->_skipStartInterstitialAds = true;
    ads->gameStartTime = now;  // the start delay no longer counts
    struct Case {
        float sinceInterstitial, sinceRewarded;
        int counter;
        bool passes;
    };
    ads->betweenInterstitialArray = std::vector<int>{60, 90};
    for (Case c : {Case{35, 45, 0, true}, Case{34.5f, 45, 0, false}, Case{35, 44.5f, 0, false},
                   Case{59.5f, 45, 1, false}, Case{60, 45, 1, true}, Case{89.5f, 45, 2, false},
                   Case{90, 45, 2, true}, Case{35, 45, 3, true}}) {
        ads->timeSinceLastInterstitial = now - c.sinceInterstitial;
        ads->timeSinceLastRewarded = now - c.sinceRewarded;
        ads->interstitalCounter = c.counter;
        EXPECT_EQ(ads->CheckingInterstitalTimeIntervals(), c.passes)
            << c.sinceInterstitial << " s, " << c.sinceRewarded << " s, count " << c.counter;
    }
    EXPECT_EQ(ads->BetweenInterstitials(0, 35), 35);
    EXPECT_EQ(ads->BetweenInterstitials(1, 35), 60);
    EXPECT_EQ(ads->BetweenInterstitials(2, 35), 90);
    EXPECT_EQ(ads->BetweenInterstitials(3, 35), 35);
    ads->betweenInterstitialArray.reset();
    EXPECT_EQ(ads->BetweenInterstitials(1, 35), 35);
}

TEST_F(VantorelAdsPacingTest, ThePlacementListSwitchesSinglePlacementsOff) {
    StartPaced();
    ads->gameStartTime = now - 100.f;
    EXPECT_FALSE(ads->DontShowAdsByPlacement("int_finish_level")) << "no list: on";
    Remote().adsPlacmentSettings =
        std::vector<VantorelAdsPlacments>{{"int_finish_level", "off", "interstitial"},
                                          {"int_finish_level", "on", ""},
                                          {"a", "On", ""},
                                          {"b", "", ""},
                                          {"c", "on", ""}};
    struct Case {
        const char* placement;
        bool off;
    };
    for (Case c : {Case{"int_finish_level", true}, Case{"a", true}, Case{"b", true}, Case{"c", false},
                   Case{"unknown", false}, Case{"INT_FINISH_LEVEL", false}}) {
        EXPECT_EQ(ads->DontShowAdsByPlacement(c.placement), c.off) << c.placement;
        EXPECT_EQ(ads->ShouldShowinterstitial(c.placement), !c.off) << c.placement;
    }
    ASSERT_TRUE(ads->FindAdsPlacement("int_finish_level"));
    EXPECT_EQ(ads->FindAdsPlacement("int_finish_level")->type, "interstitial") << "the first entry counts";
}

TEST_F(VantorelAdsPacingTest, ShowsMoveTheTimesAndARewardedCloseMayEndTheStartRegime) {
    StartAds();
    mediation.Load(AdFormat::Interstitial, Ad("int-unit"));
    Remote().adsConfig.after_first_start = 120;
    // A rewarded ad closing at game clock 50: 50 + 45 is not above 120, nothing changes.
    RunFor(50.0 - engine->GetTime().time, 0.25);
    mediation.Load(AdFormat::Rewarded, Ad("rew-unit"));
    ads->ShowRewarded("rew_shop_reward", {});
    mediation.Raise(AdFormat::Rewarded, "hidden", Ad("rew-unit"));
    EXPECT_FALSE(ads->_skipStartInterstitialAds);
    EXPECT_FALSE(Prefs().HasKey("firstInstallation"));

    // At 80: 80 + 45 > 120 ends the start regime and the install is no longer fresh.
    RunFor(80.0 - engine->GetTime().time, 0.25);
    mediation.Load(AdFormat::Rewarded, Ad("rew-unit"));
    ads->ShowRewarded("rew_shop_reward", {});
    mediation.Raise(AdFormat::Rewarded, "hidden", Ad("rew-unit"));
    EXPECT_TRUE(ads->_skipStartInterstitialAds);
    EXPECT_EQ(Prefs().GetInt("firstInstallation"), 1);
    const float closed = ads->GameClock();
    EXPECT_EQ(ads->timeSinceLastRewarded, closed);

    // No interstitial yet (count 0): the plain 35 s since the wrapper's start, and 45 s since that close.
    EXPECT_FALSE(ads->ShouldShowinterstitial("int_finish_level"));
    RunFor(44.0, 0.25);
    EXPECT_FALSE(ads->ShouldShowinterstitial("int_finish_level"));
    RunFor(1.5, 0.25);
    EXPECT_TRUE(ads->ShouldShowinterstitial("int_finish_level"));

    // An interstitial moves its time at the show, the display and the close.
    ASSERT_TRUE(ads->ShowInterstitial("int_finish_level", {}));
    EXPECT_EQ(ads->timeSinceLastInterstitial, ads->GameClock());
    RunFor(10.0, 0.25);
    mediation.Raise(AdFormat::Interstitial, "hidden", Ad("int-unit"));
    EXPECT_EQ(ads->timeSinceLastInterstitial, ads->GameClock()) << "the gap runs from the close";
}

TEST_F(VantorelAdsPacingTest, TheGapsStandStillWhileTheTimeScaleIsZero) {
    StartPaced();
    ads->gameStartTime = now - 10.f;
    engine->SetTimeScale(0.f);
    RunFor(100.0, 0.25);
    EXPECT_FALSE(ads->ShouldShowinterstitial("int_finish_level"));
    EXPECT_EQ(ads->GameClock(), now);
    engine->SetTimeScale(1.f);
    RunFor(20.5, 0.25);
    EXPECT_TRUE(ads->ShouldShowinterstitial("int_finish_level"));
}

}  // namespace
}  // namespace ads_test
