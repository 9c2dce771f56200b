#pragma once

#include <functional>
#include <optional>
#include <string>

#include "device/ad_mediation_sdk.h"
#include "engine/core/signal.h"

namespace device {

/// How the ad-quality SDK is started.
struct AdQualityStart {
    std::string apiKey;                     ///< A UUID text of the build's settings.
    int interstitialTimeLimitSeconds = 30;  ///< Longest time an interstitial may hold the screen.
};

/// One finding of the ad-quality SDK about an ad.
struct AdQualityIncident {
    AdFormat adFormat = AdFormat::Banner;
    std::string adUnit;
    std::string networkName;
};

/// The ad-quality SDK: it watches the mediation SDK's ads and blocks those it finds bad. A phone
/// supplies the vendor's; the desktop's starts and never finds anything (DesktopAdQualitySdk).
/// Main thread only; answers arrive on the main thread, possibly from inside the call.
class AdQualitySdk {
public:
    virtual ~AdQualitySdk() = default;

    /// Starts watching the kit's mediation SDK. `onComplete` runs once: with nothing on success, with
    /// the error's text (possibly empty) on failure.
    virtual void Initialize(const AdQualityStart& start,
                            std::function<void(const std::optional<std::string>& error)> onComplete) = 0;
    /// Starts watching one ad unit; banners give their position name ("BottomCenter").
    virtual void WatchAdUnit(AdFormat format, const std::string& adUnit,
                             const std::string& position = {}) = 0;
    /// Whether the SDK blocks the ad now loaded for the ad unit.
    [[nodiscard]] virtual bool IsAdBlocked(const std::string& adUnit) = 0;

    engine::Signal<const AdQualityIncident&> AdBlocked;
    engine::Signal<const AdQualityIncident&> AdAnalyzed;
};

}  // namespace device
