// The desktop's ad SDKs start and deliver nothing; its notifications are a schedule file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "device/desktop/desktop_ad_mediation_sdk.h"
#include "device/desktop/desktop_ad_quality_sdk.h"
#include "device/desktop/desktop_header_bidding_sdk.h"
#include "device/desktop/desktop_local_notifications.h"
#include "engine/core/json.h"
#include "engine/storage/file_io.h"
#include "publisher/kit_fixture.h"

namespace device {
namespace {

// Checks that the desktop's ad objects answer requests with a failure and never with an ad, a bid
// or revenue, and that scheduled notifications outlive the object that took them. Mediation
// answers late: the effects of InitializeSdk, LoadAd and CreateBanner show only once
// DeliverCallbacks runs, so handlers are connected first and the queue is pumped afterwards.
// Header bidding and ad quality answer within the call itself. The notification test shares
// nothing but a file between its service objects, which makes that file the thing under test.
TEST(DesktopAdSdksTest, MediationStartsLaterAndEveryLoadFailsWithNoFill) {
    DesktopAdMediationSdk sdk;
    int initialized = 0;
    std::vector<std::string> failures;
    sdk.Initialized.Connect([&] { ++initialized; });
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
        // The format is captured by value because the handler runs in a later DeliverCallbacks,
        // when this loop variable is gone; a reference to it would dangle.
        sdk.Events(f).LoadFailed.Connect([&, f](const std::string& unit, const AdErrorInfo& e) {
            failures.push_back(fmt::format("{} {} {}", static_cast<int>(f), unit, e.text));
        });
        sdk.Events(f).Loaded.Connect(
            [](const std::string&, const AdInfo&) { FAIL() << "no ad is ever made up"; });
        sdk.Events(f).RevenuePaid.Connect(
            [](const std::string&, const AdInfo&) { FAIL() << "no revenue either"; });
    }
    int displayFailed = 0;
    sdk.Events(AdFormat::Interstitial)
        .DisplayFailed.Connect(
            [&](const std::string&, const AdErrorInfo&, const AdInfo&) { ++displayFailed; });

    sdk.InitializeSdk();
    EXPECT_FALSE(sdk.IsInitialized()) << "the answer comes with the next delivery";
    sdk.DeliverCallbacks();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(sdk.AvailableMediatedNetworks().empty());

    sdk.LoadAd(AdFormat::Interstitial, "int");
    sdk.LoadAd(AdFormat::Rewarded, "rew");
    sdk.CreateBanner("ban", BannerPosition::BottomCenter);
    // The second banner of the same unit must not add a second failure: the list below holds "0
    // ban" once.
    sdk.CreateBanner("ban", BannerPosition::BottomCenter);
    EXPECT_TRUE(failures.empty());
    sdk.DeliverCallbacks();
    const std::string noFill = DesktopAdMediationSdk::NoFillText;
    // Each entry is the format's number, the unit and the text, in the order of the requests:
    // Interstitial is 1, Rewarded 2 and Banner 0.
    EXPECT_EQ(failures, (std::vector<std::string>{"1 int " + noFill, "2 rew " + noFill, "0 ban " + noFill}));
    EXPECT_FALSE(sdk.IsAdReady(AdFormat::Interstitial, "int"));
    sdk.ShowAd(AdFormat::Interstitial, "int", "p");
    sdk.DeliverCallbacks();
    EXPECT_EQ(displayFailed, 1);
}

TEST(DesktopAdSdksTest, HeaderBiddingHasNoBidsAndAdQualityFindsNothing) {
    DesktopHeaderBiddingSdk bidding;
    bidding.Initialize("app");
    int failures = 0;
    bidding.RequestBid(
        {"slot", 320, 50, false}, [](std::any) { FAIL() << "no bid is made up"; },
        [&](const BidError& e) {
            ++failures;
            EXPECT_EQ(e.code, DesktopHeaderBiddingSdk::NoBidCode);
        });
    // Nothing was pumped since RequestBid, so the failure callback must have run before that call
    // returned.
    EXPECT_EQ(failures, 1);

    DesktopAdQualitySdk quality;
    bool completed = false;
    // An empty optional means success. An optional holding an empty string would still count as an
    // error, since the negation asks only whether a value is present.
    quality.Initialize({"key", 30}, [&](const std::optional<std::string>& error) { completed = !error; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(quality.IsAdBlocked("int"));
}

TEST(DesktopLocalNotificationsTest, TheScheduleIsKeptInAFileAndReadBack) {
    kit_test::TempFolder folder;
    const auto file = folder.path / DesktopLocalNotifications::FileName;
    const LocalTime at = LocalTime(std::chrono::local_days(std::chrono::year(2024) / 5 / 13)) +
                         std::chrono::hours(9) + std::chrono::minutes(30);
    {
        // The inner scope ends this service before the file is read, so the checks below depend on
        // what it left on disk and not on its memory.
        DesktopLocalNotifications service(file);
        EXPECT_TRUE(service.HasPermission("android.permission.POST_NOTIFICATIONS"));
        service.RegisterChannel({"schedule_channel_id", "Default Channel", "Generic notifications", 3});
        service.Schedule({1, "schedule_channel_id", "Hi \"you\"", "Come back", at, std::chrono::hours(24)});
        service.Schedule({2, "schedule_channel_id", "Two", "2", at, std::chrono::hours(1)});
        service.Schedule({2, "schedule_channel_id", "Two again", "2", at, std::chrono::hours(1)});
        EXPECT_EQ(service.Status(1), NotificationStatus::Scheduled);
        EXPECT_EQ(service.Status(3), NotificationStatus::Unknown);
    }
    auto text = engine::ReadFile(file);
    ASSERT_TRUE(text);
    auto document = engine::ParseJson(*text);
    ASSERT_TRUE(document);
    EXPECT_NE(engine::GetString(*document, "about", "").find("does not display"), std::string::npos);
    // Searches the raw text and not the parsed document, so the key, the single space after the
    // colon and the zoneless time format are all pinned.
    EXPECT_NE(text->find("\"fireTime\": \"2024-05-13T09:30:00\""), std::string::npos) << *text;

    DesktopLocalNotifications again(file);
    auto kept = again.Scheduled();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].title, "Hi \"you\"");
    EXPECT_EQ(kept[0].fireTime, at);
    EXPECT_EQ(kept[0].repeatInterval, std::chrono::hours(24));
    EXPECT_EQ(kept[1].title, "Two again") << "the same id replaces";
    again.Cancel(1);
    EXPECT_EQ(again.Scheduled().size(), 1u);
    again.CancelAllScheduled();
    // A fresh object reads the file again, which shows that the cancellation was written out and
    // not just applied in memory.
    EXPECT_TRUE(DesktopLocalNotifications(file).Scheduled().empty());

    // A schedule that does not parse counts as empty and must not throw out of the constructor or
    // Scheduled.
    kit_test::WriteText(file, "{broken");
    EXPECT_TRUE(DesktopLocalNotifications(file).Scheduled().empty());
}

}  // namespace
}  // namespace device
