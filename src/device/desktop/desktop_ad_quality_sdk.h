#pragma once

#include "device/ad_quality_sdk.h"

namespace device {

/// The ad-quality SDK on the desktop: it starts at once and, with no ads to watch, never blocks or
/// analyses anything.
class DesktopAdQualitySdk final : public AdQualitySdk {
public:
    void Initialize(const AdQualityStart&,
                    std::function<void(const std::optional<std::string>&)> onComplete) override {
        if (onComplete) onComplete(std::nullopt);
    }
    void WatchAdUnit(AdFormat, const std::string&, const std::string&) override {}
    [[nodiscard]] bool IsAdBlocked(const std::string&) override { return false; }
};

}  // namespace device
