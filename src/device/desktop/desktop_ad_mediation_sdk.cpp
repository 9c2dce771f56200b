/*
 * Answers ad requests with failures that arrive later, since no network stands behind them. Each
 * request queues a closure in pending, and DeliverCallbacks runs that queue; only then do
 * listeners hear of the start-up, a failed load or a failed display. Without calls to
 * DeliverCallbacks no answer ever arrives.
 */
#include "device/desktop/desktop_ad_mediation_sdk.h"

#include <utility>

#include "engine/core/log.h"

namespace device {

AdErrorInfo DesktopAdMediationSdk::NoFill() {
    AdErrorInfo error;
    error.text = NoFillText;
    error.waterfall.name = "desktop";
    return error;
}

void DesktopAdMediationSdk::InitializeSdk() {
    // A repeated call queues nothing, so Initialized is raised at most once. started is set at
    // once, while initialized waits for the delivery.
    if (started) return;
    started = true;
    Later([this] {
        initialized = true;
        engine::Log::Info("Ads: the desktop mediates no ad networks; the kit's own ads are shown instead");
        Initialized.Raise();
    });
}

void DesktopAdMediationSdk::ShowMediationDebugger() {
    engine::Log::Info("Ads: the desktop has no mediation debugger (no ad networks are mediated)");
}

void DesktopAdMediationSdk::LoadAd(AdFormat format, const std::string& adUnit) {
    Later([this, format, adUnit] { Events(format).LoadFailed.Raise(adUnit, NoFill()); });
}

void DesktopAdMediationSdk::ShowAd(AdFormat format, const std::string& adUnit, const std::string& placement) {
    Later([this, format, adUnit, placement] {
        AdErrorInfo error;
        error.text = "No ad is loaded";
        AdInfo info;
        info.adUnitIdentifier = adUnit;
        info.placement = placement;
        Events(format).DisplayFailed.Raise(adUnit, error, info);
    });
}

void DesktopAdMediationSdk::CreateBanner(const std::string& adUnit, BannerPosition) {
    // Creating a banner for the same ad unit again is ignored and brings no second LoadFailed.
    if (!banners.insert(adUnit).second) return;
    Later([this, adUnit] { Events(AdFormat::Banner).LoadFailed.Raise(adUnit, NoFill()); });
}

void DesktopAdMediationSdk::DeliverCallbacks() {
    // Answers queued while these run wait for the next call.
    auto answers = std::exchange(pending, {});
    // The queue was moved out first, so an answer that requests another ad can grow pending
    // without invalidating this loop.
    for (auto& answer : answers) answer();
}

}  // namespace device
