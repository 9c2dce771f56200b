#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace device {
struct AdInfo;
struct AdErrorInfo;
struct Waterfall;
struct MediatedNetwork;
}  // namespace device

namespace VantorelSpace {

/// The context texts of the kit's ad events. Each form is one line of JSON with a fixed member order
/// and spacing that the analytics side parses as it is, odd spaces and a doubled key included; every
/// value is escaped for JSON, so an ordinary value is written exactly as it came.
class VantorelAdRecords {
public:
    VantorelAdRecords() = delete;

    /// Loaded interstitial and rewarded ads: waterfall name and latency, network, ad unit, network
    /// placement, creative, the ad's placement, revenue_cpm.
    [[nodiscard]] static std::string LoadedForm(const device::AdInfo& ad);
    /// Closed, paid and clicked interstitial and rewarded ads; `placement` is the wrapper's.
    [[nodiscard]] static std::string CloseForm(std::string_view placement, const device::AdInfo& ad);
    /// A paid banner: the close form for the placement "banner", a space after the brace.
    [[nodiscard]] static std::string BannerPaidForm(const device::AdInfo& ad);
    /// A clicked banner: as the paid form, with the ad's placement under a second key "placement".
    [[nodiscard]] static std::string BannerClickForm(const device::AdInfo& ad);
    /// A loaded app-open ad: the waterfall name and the ad unit begin with a space.
    [[nodiscard]] static std::string AppOpenLoadedForm(const device::AdInfo& ad);
    /// Closed and paid app-open ads: the first placement and the ad unit begin with a space.
    [[nodiscard]] static std::string AppOpenCloseForm(std::string_view placement, const device::AdInfo& ad);

    /// "int_not_loaded" and "banner_not_loaded": compact JSON of error_info, waterfall_info_name and
    /// waterfall_info_latency (a number).
    [[nodiscard]] static std::string SerializeErrorData(const device::AdErrorInfo& error);
    /// "rew_not_loaded": the same members, every value quoted, a space before the closing brace.
    [[nodiscard]] static std::string FormattedError(const device::AdErrorInfo& error);
    /// "appopen_not_loaded": as FormattedError, the waterfall name beginning with a space.
    [[nodiscard]] static std::string AppOpenFormattedError(const device::AdErrorInfo& error);

    /// The "waterfall_info_" records: one object per network response, in the SDK's order; "[]" for none.
    [[nodiscard]] static std::string WaterfallRecord(const device::Waterfall& waterfall);
    /// "networks_info": network, AdapterVersion and SdkVersion of each mediated network.
    [[nodiscard]] static std::string NetworkRecord(const std::vector<device::MediatedNetwork>& networks);

    /// The revenue times 100 and then times 1000, as the shortest decimal text of the double.
    [[nodiscard]] static std::string RevenueCpm(double revenue);
};

}  // namespace VantorelSpace
