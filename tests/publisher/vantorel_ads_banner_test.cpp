// The banner: remembered wishes, the switches, the cross-promotion banner in its place, the records.

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "publisher/core/vantorel_ad_records.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"

namespace ads_test {
namespace {

using VantorelSpace::VantorelAdRecords;

// Calls the public Vantorel banner functions, raises SDK events by hand through the mediation
// fake, and then checks three things: the wrapper's flags, the calls recorded by the mediation and
// cross-promotion fakes, and the events sent to the native side. A test that changes a setting
// before the start calls MakeAdsKit first, edits the setting, and only then starts. The others
// call StartAds alone.
class VantorelAdsBannerTest : public AdsFixture {};

// A show request made too early is kept in showBannerWhenReady. The hide that follows finds no
// visible banner, so it neither clears the wish nor sends banner_hide. Creation serves the wish
// and then clears the flag.
TEST_F(VantorelAdsBannerTest, AWishMadeBeforeTheBannerExistsIsServedAtCreationEvenAfterAHide) {
    MakeAdsKit();
    // Holds the mediation SDK back until Initialize is called below, so that the show and hide
    // requests come before the banner exists.
    mediation.initializeAtOnce = false;
    StartKit();
    Vantorel::ShowBanner();
    Vantorel::HideBanner();
    EXPECT_TRUE(ads->showBannerWhenReady);
    EXPECT_FALSE(ads->bannerShowing);
    EXPECT_EQ(native.Count("banner_hide"), 0u);

    mediation.Initialize();
    RunUntil([this] { return ads->bannerInitialized; }, 2.0);
    EXPECT_TRUE(ads->bannerShowing);
    EXPECT_FALSE(ads->showBannerWhenReady);
    // The whole list is compared, so the order create, colour, show is fixed, and a hide passed on
    // from the early request would fail here.
    EXPECT_EQ(mediation.bannerCalls,
              (std::vector<std::string>{"create ban-unit", "color 1,1,1,1", "show ban-unit"}));
    EXPECT_EQ(native.Count("banner_start"), 1u);
    EXPECT_EQ(native.Count("banner_init"), 1u);

    Vantorel::ShowBanner();
    EXPECT_EQ(native.Count("banner_start"), 1u) << "two shows in a row start it once";
    Vantorel::StopBannerAutoRefresh();
    Vantorel::StartBannerAutoRefresh();
    Vantorel::HideBanner();
    Vantorel::StopBannerAutoRefresh();  // hidden: nothing
    // The hide is still the last call, which proves that the stop request after it never reached
    // the SDK. Entries 3 and 4 follow the three creation calls directly, so the repeated
    // ShowBanner made no SDK call either.
    EXPECT_EQ(mediation.bannerCalls.back(), "hide ban-unit");
    EXPECT_EQ(mediation.bannerCalls[3], "stop refresh ban-unit");
    EXPECT_EQ(mediation.bannerCalls[4], "start refresh ban-unit");
    EXPECT_EQ(Field("banner_hide", "batch_mode"), "true");
}

// The remote switch stops the showing but not the set-up: bannerInitialized still becomes true. A
// failed load still sends its error and waterfall records, yet calls nothing on the
// cross-promotion side.
TEST_F(VantorelAdsBannerTest, ARememberedWishIsRefusedUnderTheRemoteSwitchAndNoFailureBringsTheFallback) {
    MakeAdsKit();
    mediation.initializeAtOnce = false;
    Remote().adsConfig.disabel_banner = true;
    StartKit();
    Vantorel::ShowBanner();
    mediation.Initialize();
    RunUntil([this] { return ads->bannerInitialized; }, 2.0);
    EXPECT_FALSE(ads->bannerShowing);
    mediation.FailLoad(AdFormat::Banner, NoFill(), "ban-unit");
    EXPECT_FALSE(ads->crossPromoBannerShowing);
    EXPECT_EQ(Field("banner_not_loaded", "context"), VantorelAdRecords::SerializeErrorData(NoFill()));
    EXPECT_EQ(Field("banner_not_loaded", "batch_mode"), "true");
    EXPECT_EQ(native.Count("waterfall_info_banner_not_loaded"), 1u);
    EXPECT_TRUE(crossPromo.calls.empty());

    // No-ads turned on: the banner is hidden and stays so.
    Remote().adsConfig.disabel_banner = false;
    // The same banner can show now, so the switch is read at the request and not fixed at the
    // start.
    Vantorel::ShowBanner();
    EXPECT_TRUE(ads->bannerShowing);
    Vantorel::NoAds();
    EXPECT_FALSE(ads->bannerShowing);
    Vantorel::ShowBanner();
    EXPECT_FALSE(ads->bannerShowing);
}

TEST_F(VantorelAdsBannerTest, TheCrossPromotionBannerStandsInWhileTheMediationBannerHasNothing) {
    StartAds();
    Vantorel::ShowBanner();
    // Drops the calls of creation and showing, so the final comparison sees only what the failures
    // and the load cause.
    mediation.bannerCalls.clear();
    mediation.FailLoad(AdFormat::Banner, NoFill(), "ban-unit");
    EXPECT_TRUE(ads->crossPromoBannerShowing);
    EXPECT_EQ(crossPromo.calls, (std::vector<std::string>{"show banner"}));
    mediation.FailLoad(AdFormat::Banner, NoFill(), "ban-unit");
    EXPECT_EQ(crossPromo.calls.size(), 1u) << "already standing in";
    mediation.Load(AdFormat::Banner, Ad("ban-unit"));
    EXPECT_FALSE(ads->crossPromoBannerShowing);
    EXPECT_EQ(crossPromo.calls.back(), "hide banner");
    // The mediation banner is made transparent, not hidden, while the other stands in, and gets
    // its white back once it loads. The second failure adds no further colour call.
    EXPECT_EQ(mediation.bannerCalls, (std::vector<std::string>{"color 0,0,0,0", "color 1,1,1,1"}));
}

// The set-up counts as finished without any SDK call, so show and hide requests are served at once
// and go to the cross-promotion banner alone.
TEST_F(VantorelAdsBannerTest, InTestModeOnlyTheCrossPromotionBannerShows) {
    MakeAdsKit();
    crossPromo.testMode = true;
    StartAds();
    EXPECT_TRUE(ads->bannerInitialized);
    EXPECT_TRUE(mediation.bannerCalls.empty()) << "no mediation banner is made";
    Vantorel::ShowBanner();
    EXPECT_TRUE(ads->crossPromoBannerShowing);
    Vantorel::HideBanner();
    EXPECT_EQ(crossPromo.calls, (std::vector<std::string>{"show banner", "hide banner"}));
    EXPECT_TRUE(mediation.bannerCalls.empty());
}

TEST_F(VantorelAdsBannerTest, PaymentsAndClicksSendTheirRecords) {
    StartAds();
    const device::AdInfo ad = Ad("ban-unit", "menu", 0.001);
    // One payment sends two events, banner_shown and then banner_paid. Their placement is the
    // fixed word banner, while the revenue report carries the ad's own placement, menu.
    mediation.Raise(AdFormat::Banner, "paid", ad);
    mediation.Raise(AdFormat::Banner, "clicked", ad);
    std::vector<std::string> names = EventNames();
    auto shown = std::find(names.begin(), names.end(), "banner_shown");
    ASSERT_NE(shown, names.end());
    ASSERT_NE(shown + 1, names.end());
    EXPECT_EQ(*(shown + 1), "banner_paid") << "shown first, then paid";
    EXPECT_EQ(Field("banner_shown", "placement"), "banner");
    EXPECT_EQ(Field("banner_shown", "context"), "");
    EXPECT_EQ(Field("banner_shown", "batch_mode"), "true");
    EXPECT_EQ(Field("banner_paid", "context"), VantorelAdRecords::BannerPaidForm(ad));
    EXPECT_EQ(Field("banner_paid", "batch_mode"), "false");
    EXPECT_EQ(Field("banner_clicked", "context"), VantorelAdRecords::BannerClickForm(ad));
    EXPECT_EQ(Field("banner_clicked", "batch_mode"), "true");
    // Two events were raised but one revenue entry exists: a click reports no money.
    ASSERT_EQ(revenueAttribution.revenue.size(), 1u);
    EXPECT_EQ(revenueAttribution.revenue[0].placement, "menu");
}

// When the set-up ends early, the show request stays in showBannerWhenReady and no banner_init is
// sent.
TEST_F(VantorelAdsBannerTest, AnEmptyBannerUnitEndsTheSetUpSilently) {
    MakeAdsKit();
    Remote().adsInternalSettings.banner_id = "";
    StartAds();
    Vantorel::ShowBanner();
    EXPECT_FALSE(ads->bannerInitialized);
    EXPECT_TRUE(ads->showBannerWhenReady);
    EXPECT_EQ(native.Count("banner_init"), 0u);
}

}  // namespace
}  // namespace ads_test
