#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace device {

/// How the attribution SDK is started.
struct AttributionStart {
    std::string appToken;  ///< The attribution app id from the remote document.
    bool production = true;
    std::string externalDeviceId;  ///< The kit's device identifier.
    bool sendInBackground = true;
    bool costDataInAttribution = true;
};

/// Where an install came from, as the attribution SDK reports it. Absent texts are empty.
struct AttributionAnswer {
    std::string trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel;
    std::string costType, costCurrency;
    std::optional<double> costAmount;
    std::string fbInstallReferrer;  ///< JSON text of the social install referrer; empty when none.
};

/// One paid ad impression reported for attribution.
struct AttributionAdRevenue {
    std::string source;  ///< The mediation SDK's name.
    double revenue = 0.0;
    std::string currency = "USD";
    std::string network;
    std::string placement;
    std::optional<int> adImpressionsCount;  ///< Ads of this kind watched on the device, when counted.
};

/// The attribution SDK as the publisher kit uses it. A phone supplies the vendor's; the desktop's
/// starts and has nothing to deliver (DesktopAttributionSdk). Main thread only; answers arrive on the
/// main thread, possibly from inside the call.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const AttributionStart& start) = 0;
    /// The SDK's own device identifier; an empty text when it has none.
    virtual void GetAdid(std::function<void(const std::string&)> answer) = 0;
    /// The install's attribution; nothing when it is not known.
    virtual void GetAttribution(std::function<void(const std::optional<AttributionAnswer>&)> answer) = 0;
    /// One event by its token, with partner parameters ("level": "5").
    virtual void TrackEvent(const std::string& token,
                            const std::map<std::string, std::string>& partnerParameters) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace device
