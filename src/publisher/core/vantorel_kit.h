#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "publisher/core/vantorel_settings.h"

namespace engine {
class Engine;
}
namespace device {
class NativePlugin;
class AttributionSdk;
class Platform;
}  // namespace device

namespace VantorelSpace {

class VantorelAdsPort;
class VantorelManager;
class VantorelRemoteConfig;
class VantorelPlatformManager;
class VantorelLocalization;
class VantorelServerManager;
class VantorelOfflineManager;
class VantorelDebug;
class VantorelAttribution;
class GdprManager;

/// The device services the kit talks to. They must outlive the kit.
struct VantorelDevices {
    device::NativePlugin& native;
    device::AttributionSdk& attribution;
    device::Platform& platform;
};

/// One publisher kit: every piece of state that the kit's static classes (`Vantorel`,
/// `VantorelManager::Current()`, ...) reach. The app owns one per engine; while it lives, it is the
/// current kit that the static entry points forward to (the newest live one, as the engine's log
/// works), so a test can make a fresh kit, run it, end it and make another in the same process.
/// Without a live kit, the facade drops events, answers "not ready" and "no ad", and runs callbacks at
/// once. Nothing starts until Vantorel::Init() (or Manager().Init()).
///
/// Lifetime: made after the engine and the devices, ended before them. Ending it stops its routines
/// and destroys its objects ("[Vantorel]" and the others).
class VantorelKit {
public:
    VantorelKit(engine::Engine& engine, VantorelSettings settings, VantorelDevices devices);
    ~VantorelKit();
    VantorelKit(const VantorelKit&) = delete;
    VantorelKit& operator=(const VantorelKit&) = delete;

    /// The newest live kit, or null.
    [[nodiscard]] static VantorelKit* Current();

    [[nodiscard]] engine::Engine& GetEngine() const { return engine; }
    [[nodiscard]] const VantorelSettings& Settings() const { return settings; }
    [[nodiscard]] const VantorelDevices& Devices() const { return devices; }

    [[nodiscard]] VantorelManager& Manager() const { return *manager; }
    [[nodiscard]] VantorelRemoteConfig& RemoteConfig() const { return *remoteConfig; }
    [[nodiscard]] VantorelPlatformManager& Platform() const { return *platform; }
    [[nodiscard]] VantorelLocalization& Localization() const { return *localization; }
    [[nodiscard]] VantorelServerManager& Server() const { return *server; }
    [[nodiscard]] VantorelOfflineManager& Offline() const { return *offline; }
    [[nodiscard]] VantorelDebug& Debug() const { return *debug; }
    [[nodiscard]] VantorelAttribution& Attribution() const { return *attribution; }
    [[nodiscard]] GdprManager& Gdpr() const { return *gdpr; }

    /// The ads wrapper: the one plugged in, else the base that has no ads.
    [[nodiscard]] VantorelAdsPort& Ads() const;
    /// Plugs an ads wrapper in (it must outlive its use here); null goes back to "no ads".
    void SetAds(VantorelAdsPort* ads);

    /// Raised as the last step of Vantorel::LevelComplete with the level (the offerwall listens).
    engine::Signal<int> LevelCompleted;

private:
    engine::Engine& engine;
    VantorelSettings settings;
    VantorelDevices devices;
    std::unique_ptr<VantorelAdsPort> noAds;
    VantorelAdsPort* ads = nullptr;
    std::unique_ptr<VantorelLocalization> localization;
    std::unique_ptr<VantorelRemoteConfig> remoteConfig;
    std::unique_ptr<VantorelPlatformManager> platform;
    std::unique_ptr<VantorelServerManager> server;
    std::unique_ptr<VantorelOfflineManager> offline;
    std::unique_ptr<VantorelDebug> debug;
    std::unique_ptr<VantorelAttribution> attribution;
    std::unique_ptr<GdprManager> gdpr;
    std::unique_ptr<VantorelManager> manager;
    VantorelKit* previous = nullptr;
};

}  // namespace VantorelSpace
