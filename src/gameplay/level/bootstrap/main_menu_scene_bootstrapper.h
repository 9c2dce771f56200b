#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "gameplay/level/bootstrap/scene_sound_settings.h"

namespace Brindle {
class MusicService;
}

namespace device {
class AdMediationSdk;
}

namespace Lumiro::LevelManagement {
class GlobalLevelsData;
}

namespace Lumiro::UI {
class IMainMenuController;
}

namespace Lumiro::Bootstrap {

/// The main menu's start-up. At its creation: hides the touch blocker and the menu's screens, equips
/// the default graffiti, applies the sound switches, reports the load time on a run that began here,
/// and shows the banner (5 s in on the run's first visit, at once later; none on the next-match road).
/// On its first frame it starts the players search by itself on the next-match road (highest unlocked
/// level, search shown at once) and while no regular level has been finished (the first visits).
class MainMenuSceneBootstrapper final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        SceneSoundSettings sound;
        float firstBannerDelay = 5.f;     ///< Seconds of scaled time.
        float clearNextMatchDelay = 2.f;  ///< Seconds until the next-match flag is cleared.
        std::function<void()> setDefaultGraffiti;
        /// Its banner callbacks, while the start-up is enabled: a loaded banner takes the slot back from
        /// the cross-promotion banner, a failed one lets it fill in. None: nothing listens.
        device::AdMediationSdk* mediation = nullptr;
    };

    MainMenuSceneBootstrapper() = default;
    explicit MainMenuSceneBootstrapper(Settings settings) : settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;
    /// The scene's touch blocker (shown while the search starts by itself) and menu controller.
    void Construct(engine::Object* touchBlocker, UI::IMainMenuController* controller);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> ShowFirstBanner(float delay);

    Settings settings;
    LevelManagement::GlobalLevelsData* globalLevelsData = nullptr;
    Brindle::MusicService* musicService = nullptr;
    UI::IMainMenuController* mainMenuMvController = nullptr;
    engine::Handle<engine::Object> touchBlocker;
    engine::ScopedConnection bannerLoaded;
    engine::ScopedConnection bannerFailed;
};

}  // namespace Lumiro::Bootstrap
