#pragma once

#include <filesystem>

#include "device/cloud_config.h"

namespace device {

/// The desktop's cloud services: they start at once, anonymous sign-in always succeeds, and a fetch
/// reads the configuration from a JSON object in a file of the data folder ("remote_config.json").
/// Without that file the configuration has no entries; a file that is not a JSON object fails the fetch
/// with the file, the place and the reason.
class DesktopCloudConfig final : public CloudConfig {
public:
    struct Settings {
        std::filesystem::path file;          ///< Usually Folders::Data() / "remote_config.json".
        std::string profileName = "Player";  ///< The name the signed-in player gets.
    };

    explicit DesktopCloudConfig(Settings settings);
    ~DesktopCloudConfig() override;

    [[nodiscard]] State GetState() const override { return state; }
    engine::Task<> InitializeAsync() override;

    [[nodiscard]] bool IsSignedIn() const override { return signedIn; }
    [[nodiscard]] std::string ProfileName() const override { return signedIn ? settings.profileName : ""; }
    engine::Task<> SignInAnonymouslyAsync() override;

    engine::Task<> FetchConfigsAsync(const Attributes& userAttributes,
                                     const Attributes& appAttributes) override;
    [[nodiscard]] std::shared_ptr<const engine::Json> AppConfig() const override { return config; }

private:
    Settings settings;
    State state = State::Uninitialized;
    bool signedIn = false;
    std::shared_ptr<const engine::Json> config;
};

}  // namespace device
