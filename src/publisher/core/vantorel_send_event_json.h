#pragma once

#include <cstdint>
#include <string>

namespace VantorelSpace {

/// The analytics record of one event. The field order is the wire order and never changes.
struct VantorelSendEventJson {
    static constexpr std::size_t MaxContextLength = 10000;  ///< Characters.

    int level = 0;
    int stage = 0;
    std::string context;
    std::string app_ver, device, device_id, device_idfa, device_os;
    std::string source, campaign, creative, tracker, external_device_id, source_app_id;
    std::string placement, ad_network, network_placement_id;
    std::string init_app_ver;
    std::int64_t init_ts = 0;
    std::string bundle_id;
    std::int64_t play_time = 0;
    double revenue = 0.0;
    std::string install_store;
    bool batch_mode = false;

    /// One JSON object with the keys above in this order, texts quoted, numbers bare, no line breaks.
    [[nodiscard]] std::string ToJson() const;
    /// The context as the record carries it: cut to MaxContextLength characters (never inside a
    /// character), followed by " [Max context length 10000 chars reached]" when it was cut.
    [[nodiscard]] static std::string TruncateContext(std::string_view context);
};

}  // namespace VantorelSpace
