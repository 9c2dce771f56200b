#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VantorelSpace {

/// The kit's identity mirrored into VantorelSettings.json in the data folder, so that it comes back
/// when the preferences were cleared while the data folder survived. Keys are the field names in
/// this order.
struct VantorelSavedSettings {
    std::string deviceId, source, campaign, creative, tracker, externalDeviceId, sourceAppId;
    float offlineTime = 0.f;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool registeredSKAD = false;
    bool noads = false;

    /// One JSON object, no line breaks.
    [[nodiscard]] std::string ToJson() const;
    /// Nothing, with the reason in `error`, when the text is not such an object.
    [[nodiscard]] static std::optional<VantorelSavedSettings> FromJson(std::string_view text,
                                                                       std::string* error);
};

}  // namespace VantorelSpace
