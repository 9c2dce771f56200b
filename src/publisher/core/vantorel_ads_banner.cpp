/*
 * Drives the bottom banner from a one-time setup through show, hide and the mediation SDK's load
 * callbacks. BannerRoutine waits for start-up, connects the event handlers and reaches
 * CreateBannerAd either directly or after a header-bidding answer. From then on bannerInitialized
 * and bannerShowing gate the show, hide and refresh calls, while showBannerWhenReady carries an
 * early request over to creation. A failed load while the banner is up swaps in the
 * cross-promotion banner, and the next successful load takes it down again;
 * crossPromoBannerShowing records which of the two the player sees.
 */
#include <fmt/format.h>

#include "device/ad_mediation_sdk.h"
#include "device/header_bidding_sdk.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel_ad_records.h"
#include "publisher/core/vantorel_ads.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"

// The banner at the bottom centre: set up once, shown and hidden by the game, replaced by the
// cross-promotion banner while the mediation banner has nothing loaded (or while the test mode is on).

namespace VantorelSpace {

using device::AdFormat;

namespace {
constexpr device::AdColor OpaqueWhite{1.f, 1.f, 1.f, 1.f};
// Used while the cross-promotion banner stands in: the mediation banner is not hidden then, so a
// white background would stay visible behind an empty ad.
constexpr device::AdColor Transparent{0.f, 0.f, 0.f, 0.f};
}  // namespace

engine::Task<> VantorelAds::BannerRoutine() {
    auto ready = engine::WaitUntil([this] {
        return kit.Manager().initialized && adsSdkInitialized && devices.mediation.IsInitialized();
    });
    co_await ready;
    // Tested after the wait, so the values are those in force once start-up is done. Leaving here
    // connects no handler and creates no banner.
    if (_bannerAdUnits.empty() || bannerShowing || kit.Manager().noAds) co_return;

    device::AdFormatEvents& events = devices.mediation.Events(AdFormat::Banner);
    using Info = const device::AdInfo&;
    using Unit = const std::string&;
    // Connected before any path reaches CreateBannerAd, so the outcome of the first load is not
    // missed.
    connections.emplace_back(events.Loaded.Connect(life, [this](Unit, Info) { OnBannerAdLoaded(); }));
    connections.emplace_back(events.LoadFailed.Connect(
        life, [this](Unit, const device::AdErrorInfo& error) { OnBannerAdLoadFailed(error); }));
    connections.emplace_back(
        events.Clicked.Connect(life, [this](Unit, Info ad) { OnBannerAdClickedEvent(ad); }));
    connections.emplace_back(
        events.RevenuePaid.Connect(life, [this](Unit, Info ad) { OnBannerAdRevenuePaidEvent(ad); }));

    const VantorelAdsInternals& units = kit.RemoteConfig().adsInternalSettings;
    if (_isHeaderBiddingEnabled && !units.amazon_banner_id.empty()) {
        device::BidRequest bid{units.amazon_banner_id, 320, 50, false};
        // A tablet without its own id keeps the 320 by 50 bid; 728 by 90 is requested just when
        // that id is configured.
        if (devices.mediation.IsTablet() && !units.amazon_banner_tablet_id.empty())
            bid = device::BidRequest{units.amazon_banner_tablet_id, 728, 90, false};
        // The bid callbacks hold a bare `this` and can run after the object is gone, so both test
        // this watch before touching a member.
        auto alive = life.Watch();
        devices.headerBidding.RequestBid(
            bid,
            [this, alive](std::any response) {
                if (!alive.Alive()) return;
                SendEventAfterInit("amazon_banner_loaded", "");
                // Set before CreateBannerAd, so the bid is in place when the banner is created.
                devices.mediation.SetLocalExtraParameter(AdFormat::Banner, _bannerAdUnits,
                                                         "amazon_ad_response", std::move(response));
                CreateBannerAd();
            },
            [this, alive](const device::BidError& error) {
                if (!alive.Alive()) return;
                SendEventAfterInit("amazon_banner_error", fmt::format("{}: {}", error.code, error.message));
                // A failed bid does not cost the banner: the error is handed over in place of the
                // response and creation goes on.
                devices.mediation.SetLocalExtraParameter(AdFormat::Banner, _bannerAdUnits, "amazon_ad_error",
                                                         error);
                CreateBannerAd();
            });
    } else {
        CreateBannerAd();
    }
    // Sent without waiting for the bid, so with header bidding it can precede the banner's
    // creation.
    SendAdEvent("banner_init", "", "", true);
}

void VantorelAds::CreateBannerAd() {
    // Must come before ShowBanner below, which would otherwise just note the wish again and
    // return, and the next line would erase it.
    bannerInitialized = true;
    if (!CrossPromoAds().TestMode()) {
        devices.mediation.CreateBanner(_bannerAdUnits, device::BannerPosition::BottomCenter);
        devices.mediation.SetBannerBackgroundColor(_bannerAdUnits, OpaqueWhite);
    }
    if (showBannerWhenReady) {
        ShowBanner();
        showBannerWhenReady = false;
    }
}

void VantorelAds::ShowBanner() {
    if (!bannerInitialized) {
        showBannerWhenReady = true;
        return;
    }
    // The bannerShowing test makes a repeated call a no-op, so banner_start goes out once per
    // showing.
    if (kit.Manager().noAds || kit.RemoteConfig().adsConfig.disabel_banner || bannerShowing) return;
    SendAdEvent("banner_start", "", "", true);
    bannerShowing = true;
    if (!CrossPromoAds().TestMode()) {
        devices.mediation.ShowBanner(_bannerAdUnits);
    } else {
        CrossPromoAds().ShowBanner();
        crossPromoBannerShowing = true;
    }
}

void VantorelAds::HideBanner() {
    if (bannerInitialized && bannerShowing) {
        SendAdEvent("banner_hide", "", "", true);
        if (!CrossPromoAds().TestMode()) devices.mediation.HideBanner(_bannerAdUnits);
        // Called outside the test mode too, because the cross-promotion banner may be standing in
        // after a failed load.
        CrossPromoAds().HideBanner();
        crossPromoBannerShowing = false;
    }
    // A show asked for before the banner existed (showBannerWhenReady) is still served at creation.
    bannerShowing = false;
}

// A request made while the banner is hidden is dropped, not remembered, so it has to be repeated
// after ShowBanner.
void VantorelAds::StopBannerAutoRefresh() {
    if (bannerInitialized && bannerShowing) devices.mediation.StopBannerAutoRefresh(_bannerAdUnits);
}

void VantorelAds::StartBannerAutoRefresh() {
    if (bannerInitialized && bannerShowing) devices.mediation.StartBannerAutoRefresh(_bannerAdUnits);
}

void VantorelAds::OnBannerAdLoaded() {
    if (!bannerShowing || !crossPromoBannerShowing) return;
    devices.mediation.SetBannerBackgroundColor(_bannerAdUnits, OpaqueWhite);
    CrossPromoAds().HideBanner();
    crossPromoBannerShowing = false;
}

// Reports every failure, but swaps banners once: a second failure in a row stops at
// crossPromoBannerShowing. bannerShowing stays true throughout, as some banner is still up.
void VantorelAds::OnBannerAdLoadFailed(const device::AdErrorInfo& error) {
    SendAdEvent("banner_not_loaded", "", VantorelAdRecords::SerializeErrorData(error), true);
    SendWaterfallErrorInfo("waterfall_info_banner_not_loaded", error);
    if (!bannerShowing || crossPromoBannerShowing) return;
    devices.mediation.SetBannerBackgroundColor(_bannerAdUnits, Transparent);
    CrossPromoAds().ShowBanner();
    crossPromoBannerShowing = true;
}

void VantorelAds::OnBannerAdClickedEvent(const device::AdInfo& ad) {
    SendAdEvent("banner_clicked", "", ad, VantorelAdRecords::BannerClickForm(ad), true);
}

void VantorelAds::OnBannerAdRevenuePaidEvent(const device::AdInfo& ad) {
    // The banner counts as shown when an impression is paid, not when ShowBanner is called.
    SendAdEvent("banner_shown", "banner", ad, "", true);
    SendAdEvent("banner_paid", "banner", ad, VantorelAdRecords::BannerPaidForm(ad), false);
    SendAdRevenueInfo(ad);
}

}  // namespace VantorelSpace
