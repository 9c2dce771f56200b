#pragma once

#include <string>
#include <string_view>

namespace device {

/// What the device tells about itself and the one thing it does for the kit: opening an address.
/// A phone answers from its system; the desktop from Linux (DesktopPlatform). Main thread only.
class Platform {
public:
    virtual ~Platform() = default;

    /// "Linux 6.1.0-18-amd64", or a phone system's own description.
    [[nodiscard]] virtual std::string OperatingSystem() = 0;
    /// The device model ("Pixel 7"; "Desktop x86_64" here).
    [[nodiscard]] virtual std::string DeviceModel() = 0;
    /// A unique identifier of this installation. Stable across runs; never derived from the machine's
    /// own identity on the desktop.
    [[nodiscard]] virtual std::string DeviceUniqueIdentifier() = 0;
    /// The system language by its English name ("French"); empty when it is not known.
    [[nodiscard]] virtual std::string SystemLanguage() = 0;
    /// The default locale's language code ("fr", "hi"); throws when the platform cannot tell.
    [[nodiscard]] virtual std::string DefaultLocaleLanguage() = 0;
    /// Whether the network is reachable, as the platform reports it.
    [[nodiscard]] virtual bool InternetReachable() = 0;
    /// Opens an http, https or market address with the system's handler; false when the address is
    /// refused or no handler could be started. Never runs a shell.
    virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace device
