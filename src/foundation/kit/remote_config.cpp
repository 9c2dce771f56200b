/*
 * Brings up the cloud, signs in and fetches, in that order, each step awaited before the next. The
 * first two steps log their failure and throw, which makes InitializeAsync skip the rest;
 * FetchConfigsAsync handles its own. The configuration does not come back through the fetch task:
 * the cloud's FetchCompleted signal leads to ApplyRemoteConfig, which caches it and tells the
 * listeners.
 */
#include "foundation/kit/remote_config.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"

namespace Brindle {

RemoteConfig::RemoteConfig(device::CloudConfig& cloud, Settings settings, std::string name)
    : Service(std::move(name)), cloud(cloud), settings(std::move(settings)) {}

engine::Task<> RemoteConfig::InitializeCloudAsync() {
    if (cloud.GetState() != device::CloudConfig::State::Uninitialized) co_return;
    std::string failure;
    try {
        auto start = cloud.InitializeAsync();
        co_await start;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        engine::Log::Warning("<color=red>The cloud services failed to initialise: {}</color>", failure);
        throw std::runtime_error(failure);
    }
}

engine::Task<> RemoteConfig::SignInAsync() {
    if (cloud.IsSignedIn()) co_return;
    // Connected before the sign-in starts, so that a signal raised during it is logged too. Both
    // subscriptions hang on `life`, as the handler uses `this`.
    cloud.SignedIn.Connect(life, [this] {
        engine::Log::Info("AuthenticationService: SignedIn: <color=green>{}</color>", cloud.ProfileName());
    });
    cloud.SignedOut.Connect(life,
                            [] { engine::Log::Info("AuthenticationService: <color=red>SignedOut</color>"); });
    std::string failure;
    try {
        auto signIn = cloud.SignInAnonymouslyAsync();
        co_await signIn;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        engine::Log::Warning("<color=red>Failed to sign in anonymously: {}</color>", failure);
        throw std::runtime_error(failure);
    }
}

engine::Task<> RemoteConfig::InitializeAsync() {
    auto base = Service::InitializeAsync();
    co_await base;
    std::string failure;
    // Kept apart from the text, so that an exception with an empty what() still counts as a
    // failure.
    bool failed = false;
    try {
        auto start = InitializeCloudAsync();
        co_await start;
        auto signIn = SignInAsync();
        co_await signIn;
        // Attached before the first fetch, so that its delivery is not missed, and only once: a
        // second start would otherwise apply and announce each delivery twice.
        if (!fetchHandlerAttached) {
            cloud.FetchCompleted.Connect(life, [this] { ApplyRemoteConfig(); });
            fetchHandlerAttached = true;
        }
        // A failed fetch does not throw here, so OnRemoteConfigFetchFailed is raised once for it,
        // not again below.
        auto fetch = FetchConfigsAsync();
        co_await fetch;
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    }
    if (failed) {
        engine::Log::Warning("<color=red>Failed to initialize remote config: {}</color>", failure);
        OnRemoteConfigFetchFailed.Raise();
    }
    initialized = true;
}

engine::Task<> RemoteConfig::FetchConfigsAsync() {
    device::CloudConfig::Attributes user;
    device::CloudConfig::Attributes app{{"appVersion", settings.appAttributes.appVersion}};
    std::string failure;
    bool failed = false;
    try {
        auto fetch = cloud.FetchConfigsAsync(user, app);
        co_await fetch;
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    }
    if (failed) {
        engine::Log::Warning("<color=red>Failed to fetch remote config: {}</color>", failure);
        OnRemoteConfigFetchFailed.Raise();
    }
}

void RemoteConfig::ApplyRemoteConfig() {
    cashedConfig = cloud.AppConfig();
    // A missing configuration becomes an empty object, so the reference passed to the listeners is
    // valid and CashedConfig() is not null after a delivery.
    if (!cashedConfig) cashedConfig = std::make_shared<engine::Json>(engine::Json::object());
    engine::Log::Info("Receive remote config: ");
    if (cashedConfig->is_object())
        for (const auto& [key, value] : cashedConfig->items()) {
            // Strings are taken as they are, since a JSON dump would put quotes round them;
            // objects and arrays are logged indented, numbers and booleans in short form.
            std::string text = value.is_string()                       ? value.get<std::string>()
                               : value.is_object() || value.is_array() ? engine::DumpJsonPretty(value)
                                                                       : engine::DumpJson(value);
            engine::Log::Info("[{}, {}]", key, text);
        }
    OnRemoteConfigUpdated.Raise(*cashedConfig);
}

}  // namespace Brindle
