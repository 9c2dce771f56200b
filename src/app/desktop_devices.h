#pragma once

#include "device/desktop/desktop_ad_mediation_sdk.h"
#include "device/desktop/desktop_ad_quality_sdk.h"
#include "device/desktop/desktop_attribution_sdk.h"
#include "device/desktop/desktop_cloud_config.h"
#include "device/desktop/desktop_header_bidding_sdk.h"
#include "device/desktop/desktop_local_notifications.h"
#include "device/desktop/desktop_native_plugin.h"
#include "device/desktop/desktop_platform.h"
#include "device/desktop/desktop_web_views.h"
#include "publisher/cross_promo/ads/cross_promo_ads_data.h"

namespace app {

/// What a phone would supply, as the desktop has it: analytics into the data folder, no attribution,
/// ad SDKs that start and have nothing to deliver, notifications kept as a schedule but never shown,
/// the system's locale and opener, a remote configuration read from the data folder, and web pages
/// and videos through plugins loaded on first use (pages read the cache's "CrossPromoAds" folder only).
struct DesktopDevices {
    /// The folder of the cache that the ads' pages are copied into.
    static constexpr const char* PagesFolder =
        Korrin::VantorelExternals::CrossPromoAds::CrossPromoAdsConstants::Path::MAIN_DIRECTORY;

    DesktopDevices(const std::filesystem::path& dataFolder, const std::filesystem::path& cacheFolder,
                   bool online, bool openAddresses = true)
        : native({.dataFolder = dataFolder}),
          platform({.dataFolder = dataFolder, .online = online, .openAddresses = openAddresses}),
          cloud({.file = dataFolder / "remote_config.json"}),
          notifications(dataFolder / device::DesktopLocalNotifications::FileName),
          webViews({.pageFolder = cacheFolder / PagesFolder, .storageFolder = cacheFolder / "web-view"}) {}

    device::DesktopNativePlugin native;
    device::DesktopAttributionSdk attribution;
    device::DesktopPlatform platform;
    device::DesktopCloudConfig cloud;
    device::DesktopAdMediationSdk mediation;
    device::DesktopHeaderBiddingSdk headerBidding;
    device::DesktopAdQualitySdk adQuality;
    device::DesktopLocalNotifications notifications;
    device::DesktopWebViews webViews;
    device::DesktopVideos videos;
    device::DesktopPackages packages;
};

}  // namespace app
