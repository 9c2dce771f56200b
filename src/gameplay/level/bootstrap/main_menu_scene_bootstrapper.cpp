/*
 * Brings up the main menu in two steps and then looks after its banner slot. OnCreate settles the
 * screens, the sound and the choice between a delayed banner, an immediate one and none; OnStart
 * decides whether a players search begins without a tap. Both read StartNextMatch from the shared
 * runtime data, so the flag has to stay set until OnStart has run. The mediation's banner events
 * are followed only between OnEnable and OnDisable.
 */
#include "gameplay/level/bootstrap/main_menu_scene_bootstrapper.h"

#include "device/ad_mediation_sdk.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweener.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/ui/main_menu_controller.h"
#include "publisher/core/vantorel.h"
#include "publisher/cross_promo/ads/cross_promo_ads.h"

namespace Lumiro::Bootstrap {

void MainMenuSceneBootstrapper::Inject(engine::Resolver& resolver) {
    globalLevelsData = &resolver.Get<LevelManagement::GlobalLevelsData>();
    musicService = resolver.TryGet<Brindle::MusicService>();
    // A controller already given through Construct is kept; the container is asked only when there
    // is none.
    if (!mainMenuMvController) mainMenuMvController = resolver.TryGet<UI::IMainMenuController>();
}

void MainMenuSceneBootstrapper::Construct(engine::Object* blocker, UI::IMainMenuController* controller) {
    touchBlocker = blocker;
    mainMenuMvController = controller;
}

void MainMenuSceneBootstrapper::OnCreate() {
    if (touchBlocker) touchBlocker->SetActive(false);
    if (mainMenuMvController) mainMenuMvController->HideScreens();
    if (settings.setDefaultGraffiti) settings.setDefaultGraffiti();
    settings.sound.Apply(GetEngine().GetPreferences(), musicService, &GetEngine().GetAudio().Mixer());
    auto& runtime = Corvel::AppRuntimeData::Instance(GetWorld());
    // A run that began in the guided level has this flag set and its load time already logged
    // there.
    if (!runtime.IsFirstGameEnter) Vantorel::LogGameLoadTime();
    // With StartNextMatch set, neither branch runs. Otherwise an unset banner flag starts the
    // routine with its delay, and a set one shows the banner right away.
    if (!runtime.StartNextMatch && !runtime.IsWasBannerShownFirstTime) {
        StartRoutine(ShowFirstBanner(settings.firstBannerDelay), "first banner");
    } else if (!runtime.StartNextMatch) {
        Vantorel::ShowBanner();
    }
}

void MainMenuSceneBootstrapper::OnStart() {
    auto& runtime = Corvel::AppRuntimeData::Instance(GetWorld());
    if (runtime.StartNextMatch) {
        // Chosen before the search starts, because the search can lead into the level scene, which
        // builds whatever index is current.
        globalLevelsData->SetCurrentLevelIndex(globalLevelsData->LastUnlockedLevel());
        if (mainMenuMvController) mainMenuMvController->StartSearchWithInstantShow();
        // Not tied to the menu: the search may leave the scene before the flag is cleared.
        GetEngine().GetTweens().DelayedCall(settings.clearNextMatchDelay, [world = &GetWorld()] {
            // Reaches the flag through the captured world, since this component may be gone when
            // the delay ends.
            Corvel::AppRuntimeData::Instance(*world).StartNextMatch = false;
        });
    } else if (!Corvel::PlayerPrefsStorage::IsPlayerFinishedFirstLevel()) {
        if (mainMenuMvController) {
            mainMenuMvController->SetUp();
            mainMenuMvController->HideScreens();
        }
        // OnCreate switched the blocker off; it goes on again before StartSearch, so the search
        // begins with it already active.
        if (touchBlocker) touchBlocker->SetActive(true);
        if (mainMenuMvController) mainMenuMvController->StartSearch();
    }
}

void MainMenuSceneBootstrapper::OnEnable() {
    if (!settings.mediation) return;
    using Korrin::VantorelExternals::CrossPromoAds::CrossPromoAds;
    device::AdFormatEvents& banner = settings.mediation->Events(device::AdFormat::Banner);
    bannerLoaded = banner.Loaded.Connect(
        *this, [](const std::string&, const device::AdInfo&) { CrossPromoAds::HideBanner(); });
    bannerFailed = banner.LoadFailed.Connect(
        *this, [](const std::string&, const device::AdErrorInfo&) { CrossPromoAds::ShowBanner(); });
}

void MainMenuSceneBootstrapper::OnDisable() {
    bannerLoaded.Disconnect();
    bannerFailed.Disconnect();
}

engine::Task<> MainMenuSceneBootstrapper::ShowFirstBanner(float delay) {
    co_await engine::Seconds(delay);
    // The banner stays up here, whereas the level scene's routine of the same name hides it again
    // at once.
    Vantorel::ShowBanner();
    auto& runtime = Corvel::AppRuntimeData::Instance(GetWorld());
    runtime.OnBannerWasShownFirstTime.Raise();
    runtime.IsWasBannerShownFirstTime = true;
}

}  // namespace Lumiro::Bootstrap
