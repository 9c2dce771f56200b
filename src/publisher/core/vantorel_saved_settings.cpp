#include "publisher/core/vantorel_saved_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace VantorelSpace {

std::string VantorelSavedSettings::ToJson() const {
    engine::Json j = engine::Json::object();
    j["deviceId"] = deviceId;
    j["source"] = source;
    j["campaign"] = campaign;
    j["creative"] = creative;
    j["tracker"] = tracker;
    j["externalDeviceId"] = externalDeviceId;
    j["sourceAppId"] = sourceAppId;
    j["offlineTime"] = offlineTime;
    j["level"] = level;
    j["stage"] = stage;
    j["trackingPopupShown"] = trackingPopupShown;
    j["registeredSKAD"] = registeredSKAD;
    j["noads"] = noads;
    return engine::DumpJson(j);
}

std::optional<VantorelSavedSettings> VantorelSavedSettings::FromJson(std::string_view text,
                                                                     std::string* error) {
    engine::JsonError parseError;
    auto j = engine::ParseJson(text, &parseError);
    if (!j) {
        if (error) *error = parseError.Describe();
        return std::nullopt;
    }
    if (!j->is_object()) {
        if (error) *error = "expected an object, found " + std::string(engine::JsonTypeName(*j));
        return std::nullopt;
    }
    VantorelSavedSettings s;
    s.deviceId = engine::GetString(*j, "deviceId", "");
    s.source = engine::GetString(*j, "source", "");
    s.campaign = engine::GetString(*j, "campaign", "");
    s.creative = engine::GetString(*j, "creative", "");
    s.tracker = engine::GetString(*j, "tracker", "");
    s.externalDeviceId = engine::GetString(*j, "externalDeviceId", "");
    s.sourceAppId = engine::GetString(*j, "sourceAppId", "");
    s.offlineTime = engine::GetFloat(*j, "offlineTime", 0.f);
    s.level = static_cast<int>(engine::GetInt(*j, "level", 0));
    s.stage = static_cast<int>(engine::GetInt(*j, "stage", 0));
    s.trackingPopupShown = engine::GetBool(*j, "trackingPopupShown", false);
    s.registeredSKAD = engine::GetBool(*j, "registeredSKAD", false);
    s.noads = engine::GetBool(*j, "noads", false);
    return s;
}

}  // namespace VantorelSpace
