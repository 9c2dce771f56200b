// The kit with the desktop's ad SDKs: everything starts, no ad is ever shown, no revenue is reported,
// and every caller still gets its callback once.

#include <gtest/gtest.h>

#include "device/desktop/desktop_ad_mediation_sdk.h"
#include "device/desktop/desktop_ad_quality_sdk.h"
#include "device/desktop/desktop_header_bidding_sdk.h"
#include "kit_fixture.h"
#include "publisher/core/vantorel_ads.h"
#include "publisher/core/vantorel_remote_config.h"

namespace kit_test {
namespace {

// Runs the ad wrapper on the desktop SDK classes instead of fakes and lets game time pass, so
// loads fail by themselves. The kit must be made first, then the wrapper, then the ad units set,
// and only then the kit started. The events and the callbacks show the outcome.
class VantorelAdsDesktopTest : public KitFixture {
protected:
    // The wrapper was built from the base's kit and the three SDK objects, so it goes while they
    // still exist.
    ~VantorelAdsDesktopTest() override { ads.reset(); }
    device::DesktopAdMediationSdk mediation;
    device::DesktopHeaderBiddingSdk bidding;
    device::DesktopAdQualitySdk quality;
    std::unique_ptr<VantorelSpace::VantorelAds> ads;
};

TEST_F(VantorelAdsDesktopTest, StartsAndShowsNothing) {
    MakeKit();
    ads = std::make_unique<VantorelSpace::VantorelAds>(
        *kit, VantorelSpace::VantorelAdsDevices{mediation, bidding, quality});
    auto& units = Remote().adsInternalSettings;
    units.interstitial_id = "int";
    units.rewarded_id = "rew";
    units.banner_id = "ban";
    units.amazon_app_id = "hb";
    units.amazon_interstital_id = "hb-int";
    Remote().gameInternalSettings.appharbr_enabled = true;
    StartKit();
    RunUntil([this] { return ads->FormatsSetUp(); }, 5.0);
    ASSERT_TRUE(ads->FormatsSetUp());
    Vantorel::ShowBanner();
    // Long enough for retries, as an interstitial waits 5 s and then 10 s after failures. It also
    // passes the 30 s start delay, so the refusals below come from having no ad.
    RunFor(40.0, 0.25);

    EXPECT_GE(native.Count("int_not_loaded"), 2u) << "loads are tried and fail";
    EXPECT_GE(native.Count("rew_not_loaded"), 2u);
    EXPECT_EQ(native.Count("banner_not_loaded"), 1u);
    EXPECT_EQ(native.Count("amazon_int_error"), 1u);
    EXPECT_EQ(native.Count("appharbr_init"), 1u);
    for (const char* never : {"int_loaded", "rew_loaded", "int_paid", "rew_paid", "banner_paid", "int_start"})
        EXPECT_EQ(native.Count(never), 0u) << never;

    EXPECT_FALSE(Vantorel::InterstitialAvailable("int_finish_level"));
    EXPECT_FALSE(Vantorel::RewardedAvailable("rew_shop_reward"));
    int closes = 0, rewards = 0;
    EXPECT_FALSE(Vantorel::ShowInterstitial("int_finish_level", [&] { ++closes; }));
    // Scores 10 for a reward and 1 for none, so a total of 1 means exactly one call, without
    // reward.
    Vantorel::ShowRewarded("rew_shop_reward", [&](bool earned) { rewards += earned ? 10 : 1; });
    RunFor(1.0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 1);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace kit_test
