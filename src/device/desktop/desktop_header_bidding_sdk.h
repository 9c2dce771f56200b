#pragma once

#include "device/header_bidding_sdk.h"

namespace device {

/// The header-bidding SDK on the desktop: it starts and has no demand, so every bid request fails at
/// once. No bid is ever made up.
class DesktopHeaderBiddingSdk final : public HeaderBiddingSdk {
public:
    static constexpr int NoBidCode = 204;

    void Initialize(const std::string& id) override { appId = id; }
    void SetMediationNetwork() override {}
    void SetMraidSupportedVersions(const std::vector<std::string>&) override {}
    void SetMraidPolicyCustom() override {}
    void RequestBid(const BidRequest&, std::function<void(std::any)>,
                    std::function<void(const BidError&)> onFailure) override {
        if (onFailure) onFailure(BidError{NoBidCode, "no bid: the desktop has no header-bidding demand"});
    }

private:
    std::string appId;
};

}  // namespace device
