#pragma once

#include "device/attribution_sdk.h"

namespace device {

/// The attribution SDK on the desktop: it starts and has nothing to deliver. It has no identifier and
/// no attribution to report, and tracks nothing; no answer is ever made up.
class DesktopAttributionSdk final : public AttributionSdk {
public:
    void AddGlobalCallbackParameter(const std::string&, const std::string&) override {}
    void Start(const AttributionStart&) override { started = true; }
    void GetAdid(std::function<void(const std::string&)> answer) override {
        if (answer) answer({});
    }
    void GetAttribution(std::function<void(const std::optional<AttributionAnswer>&)> answer) override {
        if (answer) answer(std::nullopt);
    }
    void TrackEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    void TrackAdRevenue(const AttributionAdRevenue&) override {}

    [[nodiscard]] bool Started() const { return started; }

private:
    bool started = false;
};

}  // namespace device
