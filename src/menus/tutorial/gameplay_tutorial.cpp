/*
 * Teaches the first levels by showing one text hint at a time and starting the tutorial manager's
 * named sequences. The start of a level connects the guide tracker's events, and each event brings
 * up its hint. Some hints go when their sequence ends, while others set a mark and stay until the
 * character is in a different room from the one the level names for them. Every hint passes
 * through Show and Hide, which keep the single place on the screen. The end of the level sets a
 * flag that blocks further hints, then may run a closing sequence.
 */
#include "menus/tutorial/gameplay_tutorial.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "foundation/kit/text_label.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/utilities/text_extensions.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/guide/crate_target.h"
#include "gameplay/level/guide/guide_rooms_tracker.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "menus/tutorial/train_box_in_position.h"
#include "menus/tutorial/tutorial_manager.h"

namespace Lumiro::Tutorial {

using Prefs = Corvel::PlayerPrefsStorage;

GameplayTutorial::GameplayTutorial(Links l) : links(std::move(l)) {}

// Fills only the links that the constructor left null, so those passed in win over the container.
// A lookup may still find nothing, which is why later code checks each link before use.
void GameplayTutorial::Inject(engine::Resolver& resolver) {
    if (!links.charactersRoomTracker)
        links.charactersRoomTracker = resolver.TryGet<Room::IPlayerRoomEvents>();
    if (!links.levelStatesHandler)
        links.levelStatesHandler = resolver.TryGet<LevelManagement::LevelStatesHandler>();
    if (!links.guideRoomsTracker) links.guideRoomsTracker = resolver.TryGet<GuideRoomsTracker>();
}

void GameplayTutorial::OnCreate() {
    // Once the first level is finished nothing is built or connected, and the object stays
    // inactive.
    if (Prefs::IsPlayerFinishedFirstLevel()) {
        GetObject().SetActive(false);
        return;
    }
    // The manager's sequences must exist before the first room event can start one.
    if (links.tutorialManager) links.tutorialManager->Build();
    if (!links.levelStatesHandler) return;
    // Connected even when the guide level is complete, because the first ordinary level has a
    // closing sequence too; only the hints depend on the guide still being open.
    finished = links.levelStatesHandler->LevelFinished.Connect(*this, [this](LevelManagement::LevelInfo&) {
        StartRoutine(OnLevelFinishedAsync(), "closing tutorial");
    });
    if (!Prefs::IsGuideLevelComplete())
        started = links.levelStatesHandler->LevelStarted.Connect(
            *this, [this](LevelManagement::LevelInfo& info) { Initialize(info); });
}

void GameplayTutorial::OnDestroy() {
    guideConnections.clear();
    started.Disconnect();
    finished.Disconnect();
}

// Runs on each LevelStarted while connected. A repeated start takes the new level and shows the
// move hint again, but guideSubscribed keeps the events from being connected twice, which would
// start every sequence double.
void GameplayTutorial::Initialize(LevelManagement::LevelInfo& levelInfo) {
    guideLevel = &levelInfo;
    if (!guideSubscribed) {
        guideSubscribed = true;
        if (GuideRoomsTracker* guide = links.guideRoomsTracker) {
            guideConnections.emplace_back(guide->JumpEnable.Connect(
                *this, [this] { StartRoutine(OnJumpEnableAsync(), "jump tutorial"); }));
            guideConnections.emplace_back(guide->PushBoxGuide.Connect(*this, [this] { OnPushBoxGuide(); }));
            guideConnections.emplace_back(
                guide->DangerObstaclesGuide.Connect(*this, [this] { OnDangerObstaclesGuide(); }));
            guideConnections.emplace_back(guide->GraffitiEnable.Connect(
                *this, [this] { StartRoutine(OnGraffitiEnableAsync(), "graffiti tutorial"); }));
            guideConnections.emplace_back(
                guide->BreakingPlatformGuide.Connect(*this, [this] { OnBreakingPlatformGuide(); }));
            guideConnections.emplace_back(
                guide->FallingObstacleGuide.Connect(*this, [this] { OnFallingObstacleGuide(); }));
        }
        if (links.charactersRoomTracker)
            guideConnections.emplace_back(links.charactersRoomTracker->OnCharacterChangeRoom().Connect(
                *this, [this](Room::RoomInfo* room) { OnCharacterChangeRoom(room); }));
    }
    WatchTrainingCrate();
    Show(links.hints.guideToMoveText);
    if (links.tutorialManager) links.tutorialManager->StartSequenceByName("TryToMove");
}

// Adds the crate watcher at most once. If the scene has no target, or the target lacks its area or
// outline, nothing is added and the next level start tries again.
void GameplayTutorial::WatchTrainingCrate() {
    if (GetObject().Get<TrainBoxInPosition>()) return;
    auto* target = GetScene().FindFirst<LevelManagement::CrateTarget>();
    if (!target || !target->Area() || !target->CrateOutline()) return;
    GetObject().Add<TrainBoxInPosition>(target->Area(), target->CrateOutline());
}

// The hint stays up for as long as the sequence runs. Without a manager there is nothing to wait
// for, and it is hidden again at once.
engine::Task<> GameplayTutorial::OnJumpEnableAsync() {
    Hide(links.hints.guideToMoveText);
    Show(links.hints.guideToJumpText);
    if (links.tutorialManager) {
        auto run = links.tutorialManager->StartSequenceByNameAsync("TryToJump");
        co_await run;
    }
    Hide(links.hints.guideToJumpText);
}

// Sets no mark, so a room change does not remove this hint; it goes when another hint is shown or
// through DisablePushText.
void GameplayTutorial::OnPushBoxGuide() {
    Show(links.hints.guideToPushText);
}

void GameplayTutorial::OnDangerObstaclesGuide() {
    dangerObstacleTextActive = true;
    Hide(links.hints.guideToPushText);
    Show(links.hints.guideToDangerObstacleText);
}

engine::Task<> GameplayTutorial::OnGraffitiEnableAsync() {
    Show(links.hints.guideToGraffitiText);
    if (links.tutorialManager) {
        auto run = links.tutorialManager->StartSequenceByNameAsync("TryToGraffiti");
        co_await run;
    }
    Hide(links.hints.guideToGraffitiText);
    // The explosive box hint has no tracker event of its own: it follows the end of the graffiti
    // sequence. If the level has finished meanwhile, its mark is set but Show displays nothing.
    OnExplosiveBoxGuide();
}

void GameplayTutorial::OnBreakingPlatformGuide() {
    breakingPlatformTextActive = true;
    Show(links.hints.guideBrakingPlatformsText);
}

void GameplayTutorial::OnFallingObstacleGuide() {
    fallingObstacleTextActive = true;
    Show(links.hints.guideFallingObstaclesText);
}

void GameplayTutorial::OnExplosiveBoxGuide() {
    explosiveBoxTextActive = true;
    Show(links.hints.guideExplosiveBoxText);
}

void GameplayTutorial::OnCharacterChangeRoom(Room::RoomInfo* room) {
    LevelManagement::LevelInfo* level = guideLevel.Get();
    // Tells whether a marked hint's room has been left, and clears the mark so that this is
    // reported once. With the hint's room A, a change to A keeps it, and a change to B hides it
    // and returns true. If the level is gone the hint's room is null, so entering any real room
    // counts as leaving. The mark is cleared even when a newer hint has already replaced the
    // label.
    auto left = [&](bool& active, Room::RoomInfo* hintRoom, const engine::Handle<Brindle::TextLabel>& label) {
        if (!active || hintRoom == room) return false;
        Hide(label);
        active = false;
        return true;
    };
    left(breakingPlatformTextActive, level ? level->BreakingPlatformRoom() : nullptr,
         links.hints.guideBrakingPlatformsText);
    left(fallingObstacleTextActive, level ? level->FallingObstacleRoom() : nullptr,
         links.hints.guideFallingObstaclesText);
    left(dangerObstacleTextActive, level ? level->DangerObstacleRoom() : nullptr,
         links.hints.guideToDangerObstacleText);
    if (left(explosiveBoxTextActive, level ? level->ExplosiveBoxRoom() : nullptr,
             links.hints.guideExplosiveBoxText)) {
        // This hint belongs to no room, so a timer takes it down instead of a mark.
        Show(links.hints.guideContinueText);
        GetEngine().GetTweens().DelayedCall(
            ContinueHintTime, [this] { Hide(links.hints.guideContinueText); }, *this);
    }
}

engine::Task<> GameplayTutorial::OnLevelFinishedAsync() {
    // From here on the level's end screens own the screen: a hint whose sequence ends now (the finish
    // takes the controls its finger pointed at) must not come up over them.
    levelOver = true;
    auto& runtime = Corvel::AppRuntimeData::Instance(GetWorld());
    const char* closing = nullptr;
    // A game started from the guide level gets its own closing even if the first level is also
    // unfinished, since this test comes first. When neither case holds, the routine ends without
    // touching the texts.
    if (runtime.GameStartedFromGuideLevel)
        closing = "OnFinishUI";
    else if (!Prefs::IsPlayerFinishedFirstLevel())
        closing = "OnFinishUIMatch";
    if (!closing) co_return;
    HideAllTexts();
    if (links.tutorialManager) {
        auto run = links.tutorialManager->StartSequenceByNameAsync(closing);
        co_await run;
    }
}

void GameplayTutorial::DisablePushText() {
    Hide(links.hints.guideToPushText);
}

void GameplayTutorial::HideAllTexts() {
    for (const auto* label : links.hints.All()) Hide(*label);
}

// Goes by the object's active state, not by the marks, so a marked hint that was replaced can
// count as not showing. A null label counts as not showing too.
bool GameplayTutorial::IsShowing(const engine::Handle<Brindle::TextLabel>& label) {
    Brindle::TextLabel* l = label.Get();
    return l && l->GetObject().ActiveInHierarchy();
}

void GameplayTutorial::Show(const engine::Handle<Brindle::TextLabel>& label) {
    Brindle::TextLabel* shown = label.Get();
    if (!shown || levelOver) return;
    // The hints share one place on the screen: the newest one takes it. (A room that teaches several
    // things raises their events together.) The others keep their marks and go with their rooms.
    for (const auto* other : links.hints.All())
        if (other->Get() != shown) Hide(*other);
    Utilites::TextExtensions::AnimateAppearText(label, shown->Text(), HintAppearTime);
}

// Does nothing for a label that is null or inactive, so callers may hide hints freely without
// starting a disappear animation on one that is not up.
void GameplayTutorial::Hide(const engine::Handle<Brindle::TextLabel>& label) {
    if (IsShowing(label)) Utilites::TextExtensions::AnimateDisappearText(label, HintHideTime);
}

}  // namespace Lumiro::Tutorial
