#pragma once

#include "device/desktop/desktop_attribution_sdk.h"
#include "device/desktop/desktop_cloud_config.h"
#include "device/desktop/desktop_native_plugin.h"
#include "device/desktop/desktop_platform.h"

namespace app {

/// What a phone would supply, as the desktop has it: analytics into the data folder, no attribution,
/// the system's locale and opener, and a remote configuration read from the data folder.
struct DesktopDevices {
    DesktopDevices(const std::filesystem::path& dataFolder, bool online)
        : native({.dataFolder = dataFolder}),
          platform({.dataFolder = dataFolder, .online = online}),
          cloud({.file = dataFolder / "remote_config.json"}) {}

    device::DesktopNativePlugin native;
    device::DesktopAttributionSdk attribution;
    device::DesktopPlatform platform;
    device::DesktopCloudConfig cloud;
};

}  // namespace app
