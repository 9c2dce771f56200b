/*
 * Drives the menu scene from set-up to the departure for a race. OnCreate runs SetUp, which
 * connects two signals: the carousel's choice is written to the level data, and the end of the
 * players search calls StartLevel. Both search starters go through PrepareSearch and differ only
 * in how the search screen appears. StartLevel either loads the play scene directly or hands a
 * static coroutine to a transition object kept across scenes. Links and services may be null, and
 * the steps that need them are then skipped.
 */
#include "menus/main_menu/main_menu_mv_controller.h"

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tasks/completion_source.h"
#include "engine/ui/canvas_group.h"
#include "foundation/kit/scenes/scene_data.h"
#include "foundation/kit/scenes/scene_service.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/rewards/reward_service.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/rivals/profiles/bots_user_data_manager.h"
#include "menus/level_select/levels_scroller_view.h"
#include "menus/main_menu/main_menu_view.h"
#include "menus/main_menu/menu_screen.h"
#include "menus/players_search/players_search_view.h"
#include "menus/popups/choose_nickname_popup.h"
#include "menus/popups/menu_settings_popup.h"
#include "menus/transitions/scene_transition.h"
#include "publisher/features/rating/rate_popup_controller.h"

namespace Lumiro::LevelManagement {

using Korrin::Features::RatePopup::RatePopupController;

// Fills only the services that are still null, so what SetServices gave earlier is kept.
void MainMenuMVController::Inject(engine::Resolver& resolver) {
    if (!globalLevelsData) globalLevelsData = resolver.TryGet<GlobalLevelsData>();
    if (!userRepository) userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
    if (!sceneService) sceneService = resolver.TryGet<Brindle::SceneService>();
    if (!rewardService) rewardService = resolver.TryGet<Corvel::RewardService>();
}

void MainMenuMVController::SetServices(GlobalLevelsData* levels,
                                       Corvel::Repository::UserRepository* repository,
                                       Brindle::SceneService* scenes, Corvel::RewardService* rewards) {
    globalLevelsData = levels;
    userRepository = repository;
    sceneService = scenes;
    rewardService = rewards;
}

void MainMenuMVController::OnCreate() {
    SetUp();
}

void MainMenuMVController::SetUp() {
    // The flag is set before the work, so a nested call also returns at once and no signal is
    // connected twice.
    if (setUpDone) return;
    setUpDone = true;
    // Connected before Initialize below, so a level the carousel reports while it centres itself
    // would already reach OnLevelChanged.
    if (links.levelsScrollerView)
        levelChanged = links.levelsScrollerView->LevelChanged.Connect(
            *this, [this](int level) { OnLevelChanged(level); });
    if (links.playersSearchView)
        searchFinished = links.playersSearchView->OnSearchFinished.Connect(*this, [this] { StartLevel(); });
    if (links.levelsScrollerView) links.levelsScrollerView->Initialize(this);
    if (links.settingsPopup) links.settingsPopup->Initialize();
    if (links.chooseNicknamePopup) links.chooseNicknamePopup->Initialize();
    for (UI::IMenuScreen* screen : {links.skinsShopView, links.battlePassView, links.shopView})
        if (screen) screen->Initialize();
    ShowScreens();
    HideScreens();
    if (links.mainMenuView) links.mainMenuView->GetObject().SetActive(true);

    auto& runtime = Corvel::AppRuntimeData::Instance(GetWorld());
    if (Corvel::PlayerPrefsStorage::IsGuideComplete() && !runtime.StartNextMatch &&
        !RatePopupController::IsRatePopupShown())
        RatePopupController::ShowRatePopup();
}

void MainMenuMVController::ShowScreens() {
    if (links.levelsScrollerView) links.levelsScrollerView->GetObject().SetActive(true);
    if (links.playersSearchView) links.playersSearchView->GetObject().SetActive(true);
    if (links.skinsShopView) links.skinsShopView->SetScreenActive(true);
    if (links.battlePassView) links.battlePassView->SetScreenActive(true);
}

void MainMenuMVController::HideScreens() {
    if (links.levelsScrollerView) links.levelsScrollerView->GetObject().SetActive(false);
    if (links.playersSearchView) links.playersSearchView->GetObject().SetActive(false);
    if (links.skinsShopView) links.skinsShopView->SetScreenActive(false);
    if (links.battlePassView) links.battlePassView->SetScreenActive(false);
    if (links.shopView) links.shopView->SetScreenActive(false);
}

// True means the view holds a fresh search whose timers already run, and the caller only has to
// make it visible. False leaves everything as it was.
bool MainMenuMVController::PrepareSearch() {
    if (levelStarting || !links.playersSearchView) return false;
    // One search at a time: a second tap, or a second road into the search, joins the running one.
    if (links.playersSearchView->IsSearching() && links.playersSearchView->GetObject().ActiveInHierarchy())
        return false;
    auto& bots = BotsUserDataManager::Instance(GetWorld());
    // Without both generators no new rivals are made, and the list the manager already holds is
    // passed on. BotsCount is 5, so with the player a search waits for six cards.
    if (links.nicknameGenerator && links.skinGenerator)
        bots.GenerateBotsList(BotsCount, *links.nicknameGenerator, *links.skinGenerator);
    links.playersSearchView->Initialize(bots.Bots, BotsCount);
    return true;
}

void MainMenuMVController::StartSearch() {
    // PrepareSearch must come first: it records the resting positions from which Show works out
    // where the slide begins.
    if (PrepareSearch()) links.playersSearchView->Show();
}

void MainMenuMVController::StartSearchWithInstantShow() {
    // Initialize has already put the title and rows at rest with full scale and alpha, so
    // activating the object is enough.
    if (PrepareSearch()) links.playersSearchView->GetObject().SetActive(true);
}

void MainMenuMVController::OnLevelChanged(int currentLevel) {
    if (globalLevelsData) globalLevelsData->SetCurrentLevelIndex(currentLevel);
}

void MainMenuMVController::StartLevel() {
    if (levelStarting) return;
    // Stays set for the controller's remaining life, so PrepareSearch refuses new searches from
    // here on as well.
    levelStarting = true;
    if (rewardService) rewardService->ResetData();
    engine::World& world = GetWorld();
    if (links.transitionTemplate.empty() || !world.HasTemplate(links.transitionTemplate)) {
        if (sceneService && links.playSceneData) sceneService->LoadScene(links.playSceneData);
        return;
    }
    engine::Object& canvas = world.Instantiate(links.transitionTemplate);
    world.KeepAcrossScenes(canvas);
    auto* transition = canvas.GetInChildren<SceneTransition>(true);
    if (!transition) {
        engine::Log::Error("The transition template {} has no SceneTransition", links.transitionTemplate);
        canvas.Destroy();
        if (sceneService && links.playSceneData) sceneService->LoadScene(links.playSceneData);
        return;
    }
    // The routine belongs to the transition, which outlives the menu scene.
    transition->StartRoutine(DoSceneTransition(canvas.GetHandle(), sceneService, links.playSceneData),
                             "scene transition");
}

// Static, with its arguments taken by value, because the controller may end with the menu scene
// while this coroutine is suspended; the coroutine keeps its own copies. StartLevel has already
// made sure that the transition exists.
engine::Task<> MainMenuMVController::DoSceneTransition(engine::Handle<engine::Object> canvas,
                                                       Brindle::SceneService* scenes,
                                                       std::shared_ptr<const Brindle::SceneData> sceneData) {
    auto* transition = canvas->GetInChildren<SceneTransition>(true);
    engine::Task<> enter = transition->Enter();
    co_await enter;

    engine::World& world = canvas->GetWorld();
    engine::CompletionSource<> arrived;
    // Shared so that the handler can disconnect itself: it captures the pointer first, and the
    // Connection behind it is filled in once Connect returns. It answers one scene load and drops
    // out.
    auto connection = std::make_shared<engine::Connection>();
    *connection = world.SceneLoaded.Connect([arrived, connection](engine::Scene&) mutable {
        arrived.SetResult();
        connection->Disconnect();
    });
    // The handler is connected before the load starts, so even a scene that arrives at once is
    // noticed.
    if (scenes && sceneData) scenes->LoadScene(sceneData);
    auto waitArrival = arrived.Wait();
    co_await waitArrival;

    engine::Task<> exit = transition->Exit();
    co_await exit;
    if (engine::Object* o = canvas.Get()) o->Destroy();
}

MainMenuMVController::MainMenuMVController(Links l) : links(std::move(l)) {
    auto* component = dynamic_cast<engine::Component*>(links.battlePassView);
    battlePassComponent = component;
    // Remembered separately because an empty handle alone cannot tell a screen that has ended from
    // one that never was a component.
    battlePassIsComponent = component != nullptr;
}

void MainMenuMVController::OnDestroy() {
    levelChanged.Disconnect();
    searchFinished.Disconnect();
    const bool gone = battlePassIsComponent && !battlePassComponent;
    if (links.battlePassView && !gone) links.battlePassView->Teardown();
}

}  // namespace Lumiro::LevelManagement
