#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace device {

/// The ad formats of the mediation SDK.
enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

/// Why one mediated network did not fill.
struct MediatedNetworkError {
    std::string code;  ///< The SDK's name of the error code ("NO_FILL").
    std::string message;
};

/// One mediated network's answer inside a waterfall, in the SDK's order.
struct MediatedNetworkResponse {
    std::string mediatedNetworkName;
    std::string loadState;  ///< The SDK's name of the load state ("AD_LOADED", "FAILED_TO_LOAD").
    std::int64_t latencyMillis = 0;
    std::optional<MediatedNetworkError> error;  ///< None when the network filled.
};

/// How one load went through the networks.
struct Waterfall {
    std::string name;
    std::int64_t latencyMillis = 0;
    std::vector<MediatedNetworkResponse> networkResponses;
};

/// What the SDK tells about an ad with each callback.
struct AdInfo {
    std::string networkName;
    std::string networkPlacement;
    double revenue = 0.0;  ///< US dollars for this impression.
    std::string adUnitIdentifier;
    std::string creativeIdentifier;
    std::string placement;  ///< The name given to the show call.
    std::string adFormat;   ///< The SDK's name of the format ("INTER", "REWARDED", "BANNER", "APPOPEN").
    Waterfall waterfall;
};

/// What the SDK tells about a failed load or show.
struct AdErrorInfo {
    std::string text;  ///< The SDK's text form of the error.
    Waterfall waterfall;
};

/// A network that the SDK mediates, with the versions of its adapter and of its own SDK.
struct MediatedNetwork {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

struct AdColor {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

enum class BannerPosition { BottomCenter };

/// The callbacks of one format. Each gets the ad unit first. Not every format raises every one: only
/// rewarded ads raise RewardReceived, banners raise no Displayed or Hidden.
struct AdFormatEvents {
    engine::Signal<const std::string&, const AdInfo&> Loaded;
    engine::Signal<const std::string&, const AdErrorInfo&> LoadFailed;
    engine::Signal<const std::string&, const AdErrorInfo&, const AdInfo&> DisplayFailed;
    engine::Signal<const std::string&, const AdInfo&> Displayed;
    engine::Signal<const std::string&, const AdInfo&> Hidden;
    engine::Signal<const std::string&, const AdInfo&> RevenuePaid;
    engine::Signal<const std::string&, const AdInfo&> Clicked;
    engine::Signal<const std::string&, const AdInfo&> RewardReceived;
};

/// The ad mediation SDK as the publisher kit uses it: it loads and shows interstitial, rewarded,
/// banner and app-open ads from the networks it mediates. A phone supplies the vendor's; the desktop's
/// starts and has nothing to deliver (DesktopAdMediationSdk).
///
/// Main thread only. The SDK's answers (Initialized and the format callbacks) are queued and delivered
/// by DeliverCallbacks, which the kit's ads wrapper calls once a frame; a fake may raise them at any
/// moment. Several listeners may connect to one callback.
class AdMediationSdk {
public:
    virtual ~AdMediationSdk() = default;

    // --- start ----------------------------------------------------------------------------------------
    virtual void SetSdkKey(const std::string& key) = 0;
    /// Starts the SDK; Initialized is raised once it is ready.
    virtual void InitializeSdk() = 0;
    [[nodiscard]] virtual bool IsInitialized() = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    /// Opens the SDK's own debugging screen.
    virtual void ShowMediationDebugger() = 0;
    /// The networks it mediates, in its order.
    [[nodiscard]] virtual std::vector<MediatedNetwork> AvailableMediatedNetworks() = 0;
    [[nodiscard]] virtual bool IsTablet() = 0;

    // --- consent ----------------------------------------------------------------------------------------
    /// Shows the SDK's consent flow when its configuration places the user in a consent region.
    virtual bool ShowConsentFlowIfInRegion() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    // --- full-screen formats (interstitial, rewarded, app-open) ---------------------------------------
    virtual void LoadAd(AdFormat format, const std::string& adUnit) = 0;
    [[nodiscard]] virtual bool IsAdReady(AdFormat format, const std::string& adUnit) = 0;
    /// Shows the loaded ad; `placement` (may be empty) comes back in AdInfo::placement.
    virtual void ShowAd(AdFormat format, const std::string& adUnit, const std::string& placement) = 0;
    /// A value handed to the networks with the next loads of the ad unit (a header-bidding answer).
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnit, const std::string& key,
                                        std::any value) = 0;

    // --- banner ---------------------------------------------------------------------------------------
    /// Creates the banner (hidden); it loads and refreshes by itself.
    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, AdColor color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnit) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnit) = 0;

    /// Delivers the answers that arrived since the last call, on the calling (main) thread.
    virtual void DeliverCallbacks() {}

    [[nodiscard]] AdFormatEvents& Events(AdFormat format) { return events[static_cast<int>(format)]; }

    /// Raised once, when the SDK is ready.
    engine::Signal<> Initialized;

private:
    AdFormatEvents events[4];
};

}  // namespace device
