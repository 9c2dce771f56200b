/*
 * Builds the JSON context texts of ad events, by string formatting except for one error record
 * that is made as a JSON object. An ad form is put together from two halves: the public method or
 * Loaded opens the object and writes the leading members, then AdMembers adds the shared rest and
 * closes it. Text values in the formatted records go through E before they land between quotes,
 * and a new member must do the same or a quote in a name would break the record. Nothing is kept
 * between calls.
 */
#include "publisher/core/vantorel_ad_records.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "device/ad_mediation_sdk.h"
#include "engine/core/json.h"
#include "publisher/core/json_text.h"

namespace VantorelSpace {
namespace {

std::string E(std::string_view value) {
    return EscapeForJson(value);
}

/// The members from "network" to "revenue_cpm" that every ad form shares; `placementKey` names the
/// member before revenue_cpm and `unitLead` goes before the ad unit.
std::string AdMembers(const device::AdInfo& ad, std::string_view placementKey, std::string_view unitLead) {
    // Starts inside an object that the caller has already opened and ends it: }} is fmt's escape
    // for one closing brace. A caller must therefore write the opening brace, finish its own
    // members with a comma, and append nothing after this text.
    return fmt::format(R"("network": "{}", "ad_unit_identifier": "{}{}" , "network_placement":"{}", )"
                       R"("creative_identifier":"{}", "{}": "{}", "revenue_cpm": "{}"}})",
                       E(ad.networkName), unitLead, E(ad.adUnitIdentifier), E(ad.networkPlacement),
                       E(ad.creativeIdentifier), placementKey, E(ad.placement),
                       VantorelAdRecords::RevenueCpm(ad.revenue));
}

std::string Loaded(const device::AdInfo& ad, std::string_view lead, std::string_view placementKey) {
    // `lead` goes before the waterfall name here and before the ad unit in AdMembers, so one
    // argument sets both.
    return fmt::format(R"({{"waterfall_info_name": "{}{}", "waterfall_info_latency": "{}", )", lead,
                       E(ad.waterfall.name), ad.waterfall.latencyMillis) +
           AdMembers(ad, placementKey, lead);
}

std::string Formatted(const device::AdErrorInfo& error, std::string_view lead) {
    return fmt::format(
        R"({{"error_info": "{}", "waterfall_info_name": "{}{}", "waterfall_info_latency": "{}" }})",
        E(error.text), lead, E(error.waterfall.name), error.waterfall.latencyMillis);
}

}  // namespace

std::string VantorelAdRecords::RevenueCpm(double revenue) {
    // Two multiplications, each rounded as a double: 0.5 becomes 50 and then 50000. Folding them
    // into one factor could change the last digits of the text for some revenues.
    double cpm = revenue * 100.0;
    cpm *= 1000.0;
    return fmt::format("{}", cpm);
}

std::string VantorelAdRecords::LoadedForm(const device::AdInfo& ad) {
    return Loaded(ad, "", "ad_info_placement");
}

std::string VantorelAdRecords::CloseForm(std::string_view placement, const device::AdInfo& ad) {
    return fmt::format(R"({{"placement": "{}", )", E(placement)) + AdMembers(ad, "ad_info_placement", "");
}

std::string VantorelAdRecords::BannerPaidForm(const device::AdInfo& ad) {
    // This literal is no fmt format string, so its single { is already the brace; inside
    // fmt::format it would have to be doubled.
    return R"({ "placement": "banner", )" + AdMembers(ad, "ad_info_placement", "");
}

std::string VantorelAdRecords::BannerClickForm(const device::AdInfo& ad) {
    return R"({ "placement": "banner", )" + AdMembers(ad, "placement", "");
}

std::string VantorelAdRecords::AppOpenLoadedForm(const device::AdInfo& ad) {
    return Loaded(ad, " ", "placement");
}

std::string VantorelAdRecords::AppOpenCloseForm(std::string_view placement, const device::AdInfo& ad) {
    return fmt::format(R"({{"placement": " {}", )", E(placement)) + AdMembers(ad, "placement", " ");
}

std::string VantorelAdRecords::SerializeErrorData(const device::AdErrorInfo& error) {
    engine::Json record = engine::Json::object();
    // The texts go in unescaped because the JSON dump escapes them; passing them through E as well
    // would escape them twice.
    record["error_info"] = error.text;
    record["waterfall_info_name"] = error.waterfall.name;
    record["waterfall_info_latency"] = error.waterfall.latencyMillis;
    return engine::DumpJson(record);
}

std::string VantorelAdRecords::FormattedError(const device::AdErrorInfo& error) {
    return Formatted(error, "");
}

std::string VantorelAdRecords::AppOpenFormattedError(const device::AdErrorInfo& error) {
    return Formatted(error, " ");
}

std::string VantorelAdRecords::WaterfallRecord(const device::Waterfall& waterfall) {
    std::string text = "[";
    for (const device::MediatedNetworkResponse& response : waterfall.networkResponses) {
        // The text equals "[" just until the first object is added, so this puts commas between
        // objects and none before the first.
        if (text != "[") text += ",";
        // Both stay empty for a response without an error, so the record still carries error_code
        // and error_message, as "".
        std::string code, message;
        if (response.error) {
            code = response.error->code;
            message = response.error->message;
        }
        text += fmt::format(
            R"({{"network_name":"{}","ad_load_state":"{}", "latency":"{}", "error_code":"{}", "error_message":"{}"}})",
            E(response.mediatedNetworkName), E(response.loadState), response.latencyMillis, E(code),
            E(message));
    }
    return text + "]";
}

std::string VantorelAdRecords::NetworkRecord(const std::vector<device::MediatedNetwork>& networks) {
    std::string text = "[";
    for (std::size_t i = 0; i < networks.size(); ++i) {
        if (i > 0) text += ",";
        text += fmt::format(R"({{"network": "{}", "AdapterVersion": "{}", "SdkVersion": "{}"}})",
                            E(networks[i].name), E(networks[i].adapterVersion), E(networks[i].sdkVersion));
    }
    return text + "]";
}

}  // namespace VantorelSpace
