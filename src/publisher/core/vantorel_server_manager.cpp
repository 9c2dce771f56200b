#include "publisher/core/vantorel_server_manager.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/net/http.h"
#include "publisher/core/vantorel_kit.h"

namespace VantorelSpace {

engine::HttpRequest VantorelServerManager::Request() const {
    const VantorelSettings& s = kit.Settings();
    std::string base = s.configServer;
    while (!base.empty() && base.back() == '/') base.pop_back();
    engine::HttpRequest request;
    request.url = base + "/info";
    request.headers.emplace_back("Authorization", "Bearer " + s.appToken);
    request.timeoutSeconds = s.serverTimeTimeoutSeconds;
    request.maxBytes = 64u << 10;
    return request;
}

int VantorelServerManager::ReadAnswer(const engine::HttpResponse& response) {
    if (response.error != engine::HttpError::None || response.status != 200) return -1;
    engine::JsonError error;
    auto answer = engine::ParseJson(response.body, &error);
    if (!answer) {
        engine::Log::Warning("Error parsing server response: {}", error.Describe());
        return -1;
    }
    if (!answer->is_object()) {
        engine::Log::Warning("Error parsing server response: expected an object, found {}",
                             engine::JsonTypeName(*answer));
        return -1;
    }
    std::int64_t ts = engine::GetInt(*answer, "ts_int", -1);
    if (ts < -1 || ts > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(ts);
}

int VantorelServerManager::GetServerTime() {
    if (kit.Settings().configServer.empty()) return -1;
    return ReadAnswer(kit.GetEngine().GetHttp().GetBlocking(Request()));
}

engine::Task<int> VantorelServerManager::GetServerTimeAsync(engine::CancellationToken cancel) {
    if (kit.Settings().configServer.empty()) co_return -1;
    auto fetch = kit.GetEngine().GetHttp().Fetch(Request(), std::move(cancel));
    engine::HttpResponse response = co_await fetch;
    co_return ReadAnswer(response);
}

}  // namespace VantorelSpace
