#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace device {

/// One bid request: a slot of the header-bidding SDK and the ad size in points.
struct BidRequest {
    std::string slotId;
    int width = 0;
    int height = 0;
    bool video = false;  ///< A video slot (the full-screen formats) instead of a display one.
};

/// Why a bid request failed.
struct BidError {
    int code = 0;
    std::string message;
};

/// The header-bidding SDK: it asks its demand for a bid before the mediation SDK's waterfall runs; the
/// answer (or the error) is handed to the mediation SDK as a local extra parameter of the ad unit. A
/// phone supplies the vendor's; the desktop's starts and has no demand (DesktopHeaderBiddingSdk).
/// Main thread only; answers arrive on the main thread, possibly from inside the call.
class HeaderBiddingSdk {
public:
    virtual ~HeaderBiddingSdk() = default;

    virtual void Initialize(const std::string& appId) = 0;
    /// Declares the kit's ad mediation SDK as the network that runs the auctions.
    virtual void SetMediationNetwork() = 0;
    /// The rich-media ad (MRAID) versions supported ("1.0", "2.0", "3.0").
    virtual void SetMraidSupportedVersions(const std::vector<std::string>& versions) = 0;
    virtual void SetMraidPolicyCustom() = 0;
    /// Asks for one bid. Exactly one of the two answers comes; `response` is opaque to the kit.
    virtual void RequestBid(const BidRequest& request, std::function<void(std::any response)> onSuccess,
                            std::function<void(const BidError& error)> onFailure) = 0;
};

}  // namespace device
