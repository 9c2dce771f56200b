#pragma once

#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "foundation/kit/singletons/persistent_singleton.h"

namespace device {
class AdMediationSdk;
class Platform;
}  // namespace device

namespace Lumiro {

/// Decides what fills the banner slot: the mediation SDK's banner when the device is online and one has
/// loaded, else the kit's cross-promotion banner. Shows the run's first banner 5 s after it is made and
/// polls the network every `checkInterval` seconds of game time. One instance for the run (a persistent
/// singleton): a menu scene that carries it keeps it. Banners show only in `bannerScenes` and never
/// once the player has bought no-ads. The devices must outlive it.
class BannerManager final : public Brindle::PersistentSingleton<BannerManager> {
public:
    static constexpr const char* BannerAdUnitId = "your_banner_ad_unit_id";

    struct Settings {
        float checkInterval = 2.f;  ///< Game seconds between two reachability checks.
        float firstBannerDelay = 5.f;
        /// Scenes in which a banner may show (a race never shows one).
        std::vector<std::string> bannerScenes{"MainMenu"};
    };

    BannerManager(device::AdMediationSdk& mediation, device::Platform& platform, Settings settings);

    /// Adds the manager, with the running kit's devices, to a new object "BannerManager" in the scene
    /// of `object` (a menu scene's), never to `object` itself: the run keeps its first manager across
    /// scenes, and a later duplicate destroys the object it is on. Null when no kit and ads run.
    static BannerManager* AddTo(engine::Object& object, Settings settings);
    static BannerManager* AddTo(engine::Object& object);

    [[nodiscard]] bool IsShowBanners() const { return isShowBanners; }
    void SetShowBanners(bool show);
    void UpdateBannerVisibility();
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed();

    float checkInterval = 2.f;
    bool isShowBanners = true;
    bool mainBannerReady = false;
    bool hasInternet = false;
    bool banerWasShownFirstTime = false;

protected:
    void OnCreate() override;

private:
    engine::Task<> FirstBanner();
    engine::Task<> StatusLoop();
    [[nodiscard]] bool BannersAllowedHere() const;

    device::AdMediationSdk& mediation;
    device::Platform& platform;
    Settings settings;
    bool slotFilled = false;  ///< The last rule put a banner in the slot.
};

}  // namespace Lumiro
