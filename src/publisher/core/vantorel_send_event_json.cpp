#include "publisher/core/vantorel_send_event_json.h"

#include <cmath>

#include <fmt/format.h>

#include "publisher/core/json_text.h"

namespace VantorelSpace {
namespace {

void Text(std::string& out, const char* key, std::string_view value) {
    out += fmt::format("{}\"{}\":{}", out.size() > 1 ? "," : "", key, QuoteForJson(value));
}

void Number(std::string& out, const char* key, std::int64_t value) {
    out += fmt::format(",\"{}\":{}", key, value);
}

/// Shortest text that reads back as the same double; a whole number keeps ".0" to stay a fraction.
std::string DoubleText(double value) {
    if (!std::isfinite(value)) return "0.0";
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::string VantorelSendEventJson::TruncateContext(std::string_view context) {
    std::string_view kept = CutAtCharacter(context, MaxContextLength);
    if (kept.size() == context.size()) return std::string(context);
    return fmt::format("{} [Max context length {} chars reached]", kept, MaxContextLength);
}

std::string VantorelSendEventJson::ToJson() const {
    std::string out = "{";
    out += fmt::format("\"level\":{},\"stage\":{}", level, stage);
    Text(out, "context", context);
    Text(out, "app_ver", app_ver);
    Text(out, "device", device);
    Text(out, "device_id", device_id);
    Text(out, "device_idfa", device_idfa);
    Text(out, "device_os", device_os);
    Text(out, "source", source);
    Text(out, "campaign", campaign);
    Text(out, "creative", creative);
    Text(out, "tracker", tracker);
    Text(out, "external_device_id", external_device_id);
    Text(out, "source_app_id", source_app_id);
    Text(out, "placement", placement);
    Text(out, "ad_network", ad_network);
    Text(out, "network_placement_id", network_placement_id);
    Text(out, "init_app_ver", init_app_ver);
    Number(out, "init_ts", init_ts);
    Text(out, "bundle_id", bundle_id);
    Number(out, "play_time", play_time);
    out += fmt::format(",\"revenue\":{}", DoubleText(revenue));
    Text(out, "install_store", install_store);
    out += fmt::format(",\"batch_mode\":{}}}", batch_mode ? "true" : "false");
    return out;
}

}  // namespace VantorelSpace
