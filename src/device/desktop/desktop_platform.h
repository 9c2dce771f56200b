#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string>
#include <vector>

#include "device/platform.h"
#include "engine/core/signal.h"

namespace engine {
class Engine;
}

namespace device {

/// The device as Linux tells it. The installation's identifier is a random one kept in the data folder
/// (device_id), never the machine's own. Addresses are opened by starting the system's handler
/// (xdg-open) directly with the address as its one argument: no shell ever reads it.
class DesktopPlatform final : public Platform {
public:
    static constexpr const char* DeviceIdFileName = "device_id";

    struct Settings {
        std::filesystem::path dataFolder;  ///< Holds device_id; empty keeps the identifier in memory only.
        /// A locale name ("fr_FR.UTF-8"); empty reads LC_ALL, LC_MESSAGES and LANG, in that order.
        std::string locale;
        bool online = true;               ///< What InternetReachable answers.
        std::string opener = "xdg-open";  ///< The handler program, found on PATH.
        /// False: addresses are only recorded (Opened) and logged, never handed to a program (tools).
        bool openAddresses = true;
        /// Real seconds an opened address has to take the focus away; after that the platform reports
        /// the app sent away and back itself, as a phone would have done.
        float leaveTimeout = 3.f;
    };

    explicit DesktopPlatform(Settings settings);
    ~DesktopPlatform() override;

    [[nodiscard]] std::string OperatingSystem() override;
    [[nodiscard]] std::string DeviceModel() override;
    [[nodiscard]] std::string DeviceUniqueIdentifier() override;
    [[nodiscard]] std::string SystemLanguage() override;
    [[nodiscard]] std::string DefaultLocaleLanguage() override;
    [[nodiscard]] bool InternetReachable() override { return settings.online; }
    bool OpenUrl(std::string_view url) override;

    /// Delivers the pause and resume of an address that did not take the focus to `engine`, which must
    /// outlive the platform or be detached by ending it first.
    void Attach(engine::Engine& engine);
    /// Every address accepted by OpenUrl, in order.
    [[nodiscard]] const std::vector<std::string>& Opened() const { return opened; }

    /// Why `url` may not be opened, or empty when it may: only http, https and market addresses
    /// without blanks or control characters.
    [[nodiscard]] static std::string RefuseUrl(std::string_view url);
    /// The English name of a language code as SystemLanguage reports it ("fr" -> "French"); empty for
    /// codes the system does not name.
    [[nodiscard]] static std::string LanguageName(std::string_view locale);

private:
    void ReapHandlers();
    void CheckLeft();

    Settings settings;
    std::string deviceId;
    std::vector<pid_t> handlers;  ///< Started handlers not yet reaped.
    std::vector<std::string> opened;
    engine::Engine* engine = nullptr;
    double openedAt = -1.0;  ///< Real time of the last open still waiting for the app to be sent away.
    engine::ScopedConnection ticked, paused;
};

}  // namespace device
