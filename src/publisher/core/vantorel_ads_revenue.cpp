/*
 * Turns ad results into records for the event stream, the attribution service and Firebase. The
 * paid-impression handlers of the banner and fullscreen ads end in SendAdRevenueInfo, which first
 * updates a stored watched-ads counter chosen by words in the placement name, then sends the
 * attribution record and, if configured, the Firebase event. App-open ads take a shorter path
 * without the counter or Firebase.
 */
#include <cctype>
#include <exception>

#include "device/ad_mediation_sdk.h"
#include "device/attribution_sdk.h"
#include "device/native_plugin.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "publisher/core/vantorel_ad_records.h"
#include "publisher/core/vantorel_ads.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"

// The waterfall and network records, and the forwarding of paid impressions with the watched-ads
// counters.

namespace VantorelSpace {

namespace {

constexpr const char* RevenueSource = "applovin_max_sdk";

/// What the attribution service is told of a paid impression.
device::AttributionAdRevenue RevenueRecord(const device::AdInfo& adInfo) {
    // Shared by both revenue paths. The amount is passed on unconverted and labelled USD;
    // adImpressionsCount is left for the caller to fill.
    device::AttributionAdRevenue record;
    record.source = RevenueSource;
    record.revenue = adInfo.revenue;
    record.currency = "USD";
    record.network = adInfo.networkName;
    record.placement = adInfo.placement;
    return record;
}

}  // namespace

void VantorelAds::SendWaterfallInfo(std::string_view eventName, const device::AdInfo& adInfo) {
    kit.Manager().SendEvent(eventName, VantorelAdRecords::WaterfallRecord(adInfo.waterfall));
}

void VantorelAds::SendWaterfallErrorInfo(std::string_view eventName, const device::AdErrorInfo& error) {
    kit.Manager().SendEvent(eventName, VantorelAdRecords::WaterfallRecord(error.waterfall));
}

void VantorelAds::SendNetworkSdkInfo() {
    kit.Manager().SendEvent("networks_info",
                            VantorelAdRecords::NetworkRecord(devices.mediation.AvailableMediatedNetworks()));
}

void VantorelAds::SendAdRevenueInfo(const device::AdInfo& adInfo) {
    device::AttributionAdRevenue record = RevenueRecord(adInfo);
    // watchedAdsCounter is read only after a successful count; otherwise it may still hold the
    // number of an earlier ad.
    if (CountWatchedAds(adInfo.placement)) record.adImpressionsCount = watchedAdsCounter;
    kit.Devices().attribution.TrackAdRevenue(record);
    if (!kit.RemoteConfig().gameInternalSettings.firebase_ads_events_enabled) return;
    // An exception from the native call is logged and goes no further, so the ad callback that led
    // here can finish.
    try {
        kit.Devices().native.FirebaseAdRevenue(adInfo.adFormat, adInfo.revenue, adInfo.networkName,
                                               adInfo.adUnitIdentifier);
    } catch (const std::exception& e) {
        engine::Log::Warning("[Vantorel] firebaseAdRevenue failed: {}", e.what());
    }
}

void VantorelAds::SendAppOpenAdRevenueInfo(const device::AdInfo& adInfo) {
    device::AttributionAdRevenue record = RevenueRecord(adInfo);
    kit.Devices().attribution.TrackAdRevenue(record);
}

// Rewarded is tested first, so a placement containing both words counts as rewarded. One with
// neither changes no counter.
bool VantorelAds::CountWatchedAds(std::string_view placment) {
    if (placment.empty()) return false;
    int counted = 0;
    if (FindAdsWatchedCounter("rewarded", placment))
        counted = IncreaseWatchedAdsCounter("WATCHED_REWARDED_AD_COUNTER");
    else if (FindAdsWatchedCounter("interstitial", placment))
        counted = IncreaseWatchedAdsCounter("WATCHED_INTERSTITIAL_AD_COUNTER");
    else
        return false;
    watchedAdsCounter = counted;
    return true;
}

int VantorelAds::IncreaseWatchedAdsCounter(std::string_view counterName) {
    engine::Preferences& prefs = kit.Manager().Prefs();
    const int value = prefs.GetInt(counterName, 0) + 1;
    prefs.SetInt(counterName, value);
    // Saved at once, so the count survives a sudden end of the game. If saving fails, the raised
    // value is still returned and reported.
    if (auto saved = prefs.Save(); !saved)
        engine::Log::Warning("[Vantorel] saving the preferences: {}", saved.Error());
    return value;
}

// Finds `keyword` anywhere in `data`, ignoring case: "rewarded" matches "shop_REWARDED" at start
// 5, the last position where 8 characters still fit into 13.
bool VantorelAds::FindAdsWatchedCounter(std::string_view keyword, std::string_view data) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII text.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    if (keyword.size() > data.size()) return false;
    for (std::size_t start = 0; start + keyword.size() <= data.size(); ++start) {
        bool match = true;
        for (std::size_t i = 0; i < keyword.size() && match; ++i)
            match = lower(data[start + i]) == lower(keyword[i]);
        if (match) return true;
    }
    return false;
}

}  // namespace VantorelSpace
