/*
 * Leads the player from the season pass to a skin and on to the second level by starting named
 * sequences on the tutorial manager. OnCreate checks the saved flags and starts Run; Run awaits
 * the pass sequences, and from "OpenTab" on, completion callbacks carry the chain. Cards that
 * screens make are polled for by separate HandOverWhenShown routines and passed to ResolveStep
 * under the id a step waits for.
 */
#include "menus/tutorial/main_menu_tutorial.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/rect_transform.h"
#include "foundation/template/battle_pass/battle_pass_config.h"
#include "foundation/template/battle_pass/battle_pass_progress_accessor.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/repository/user_repository.h"
#include "menus/level_select/level_card_view.h"
#include "menus/level_select/levels_scroller_view.h"
#include "menus/tutorial/tutorial_manager.h"

namespace Lumiro::Tutorial {

// manager reads the member links, since l has been moved from by then; this relies on links being
// declared before manager in the class.
MainMenuTutorial::MainMenuTutorial(Links l) : links(std::move(l)), manager(links.tutorialManager) {}

void MainMenuTutorial::Inject(engine::Resolver& resolver) {
    if (!links.battlePassConfig) links.battlePassConfig = resolver.TryGet<Corvel::BattlePassConfig>();
    if (!links.userRepository) links.userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

void MainMenuTutorial::OnCreate() {
    if (Corvel::PlayerPrefsStorage::IsGuideComplete() ||
        !Corvel::PlayerPrefsStorage::IsPlayerFinishedFirstLevel())
        return;
    if (!manager) return;
    StartRoutine(Run(), "main menu tutorial");
}

bool MainMenuTutorial::FirstPassRewardClaimed() const {
    // Missing services or a missing cell count as claimed, so Run then skips both pass sequences.
    if (!links.battlePassConfig || !links.userRepository) return true;
    const Corvel::BattlePassLevelCell* cell = links.battlePassConfig->GetLevelCell(1, false);
    if (!cell) return true;
    return links.userRepository->BattlePassProgress().IsReceivedCell(cell->GUID());
}

engine::Task<> MainMenuTutorial::Run() {
    if (!FirstPassRewardClaimed()) {
        auto openPass = manager->StartSequenceByNameAsync("OpenBP");
        co_await openPass;
        // Started, not awaited: the search must run beside "GetReward", which is started next. If
        // the card turns up first, ResolveStep keeps it until the sequence starts.
        StartRoutine(HandOverWhenShown("RewardCard", [this] {
            return links.firstPassCard ? links.firstPassCard() : manager->FindShown({"PassLevel0"});
        }));
        auto getReward = manager->StartSequenceByNameAsync("GetReward");
        co_await getReward;
    }
    manager->StartSequenceByName("OpenTab", [this] { OnOpenTabComplete(); });
}

void MainMenuTutorial::OnOpenTabComplete() {
    manager->StartSequenceByName("DressSkin", [this] { OnDressSkinComplete(); });
    StartRoutine(HandOverWhenShown(
        "SkinCard",
        [this] { return links.skinsShopCard ? links.skinsShopCard(1) : manager->FindShown({"SkinCard1"}); },
        SkinCardDelay));
}

// id and find are taken by value because the coroutine outlives the call that started it.
engine::Task<> MainMenuTutorial::HandOverWhenShown(std::string id,
                                                   std::function<engine::RectTransform*()> find,
                                                   float delay) {
    if (delay > 0.f) co_await engine::Seconds(delay);
    for (;;) {
        engine::RectTransform* card = find();
        if (card) {
            manager->ResolveStep(id, card);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void MainMenuTutorial::OnDressSkinComplete() {
    manager->StartSequenceByName("StartSecondLevel", [] { Corvel::PlayerPrefsStorage::SetGuideComplete(); });
    UI::LevelsScrollerView* scroller = links.levelsScrollerView;
    if (!scroller) return;
    // Card 0 is handed to the swipe step and card 1 to the step that starts the level, each only
    // if it exists and has a RectTransform.
    if (UI::LevelCardView* first = scroller->CardAt(0)) {
        first->BlockClick();
        if (auto* rect = first->GetObject().Get<engine::RectTransform>())
            manager->ResolveStep("SwipeCard", rect);
    }
    if (UI::LevelCardView* second = scroller->CardAt(1))
        if (auto* rect = second->GetObject().Get<engine::RectTransform>())
            manager->ResolveStep("StartLevel", rect);
}

}  // namespace Lumiro::Tutorial
