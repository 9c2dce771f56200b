#pragma once

#include <memory>
#include <string>

#include "device/cloud_config.h"
#include "engine/core/json.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "foundation/kit/service.h"

namespace Brindle {

/// The kit's general-purpose remote configuration: at start it brings up the platform's cloud services,
/// signs the player in anonymously, fetches the configuration for this build, keeps the last one
/// received, logs its entries and raises OnRemoteConfigUpdated. No failure stops the start: each is
/// logged in red, raises OnRemoteConfigFetchFailed, and the service still counts as started.
class RemoteConfig final : public Service {
public:
    struct AppAttributes {
        std::string appVersion;  ///< The build's version, from the application settings.
    };
    struct UserAttributes {};
    struct Settings {
        AppAttributes appAttributes;    ///< Sent with every fetch.
        UserAttributes userAttributes;  ///< Sent with every fetch.
    };

    /// `cloud` must outlive the service.
    RemoteConfig(device::CloudConfig& cloud, Settings settings = {}, std::string name = "RemoteConfig");

    engine::Task<> InitializeAsync() override;
    /// Fetches once more; a delivery replaces the cached configuration and raises OnRemoteConfigUpdated.
    /// A failure is logged and raises OnRemoteConfigFetchFailed; the task itself does not fail.
    engine::Task<> FetchConfigsAsync();

    /// The last configuration received (a JSON object of key and value), or null before any.
    [[nodiscard]] std::shared_ptr<const engine::Json> CashedConfig() const { return cashedConfig; }

    /// After each configuration received, with it.
    engine::Signal<const engine::Json&> OnRemoteConfigUpdated;
    /// When the start or a fetch fails.
    engine::Signal<> OnRemoteConfigFetchFailed;

private:
    engine::Task<> InitializeCloudAsync();
    engine::Task<> SignInAsync();
    void ApplyRemoteConfig();

    device::CloudConfig& cloud;
    Settings settings;
    std::shared_ptr<const engine::Json> cashedConfig;
    engine::LifeToken life;  ///< Ends the subscriptions to the cloud with the service.
    bool fetchHandlerAttached = false;
};

}  // namespace Brindle
