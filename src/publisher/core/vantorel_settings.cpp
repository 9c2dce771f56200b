#include "publisher/core/vantorel_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace VantorelSpace {

VantorelSettings VantorelSettings::FromSettingsJson(std::string_view json) {
    VantorelSettings s;
    auto document = engine::ParseJson(json);
    if (!document || !document->is_object()) return s;
    const engine::Json& d = *document;
    s.gameId = engine::GetString(d, "gameId", "");
    s.appToken = engine::GetString(d, "appToken", "");
    s.configServer = engine::GetString(d, "configServer", "");
    if (const engine::Json* keys = engine::FindMember(d, "sdkKeys"))
        s.mediationSdkKey = engine::GetString(*keys, "ads", "");
    s.termsOfUseUrl = engine::GetString(d, "termsOfServiceUrl", "");
    s.privacyPolicyUrl = engine::GetString(d, "privacyPolicyUrl", "");
    return s;
}

}  // namespace VantorelSpace
