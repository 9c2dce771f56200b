/*
 * Turns scene callbacks, the end of the countdown and finish zone signals into the level's start,
 * run and finish. At each of these the behaviour acts first, then the handler's own signal is
 * raised, then the matching race event. Injection must precede OnCreate, which connects the
 * signals and initialises the behaviour that OnStart then uses.
 */
#include "gameplay/level/states/level_states_handler.h"

#include "engine/inject/container.h"
#include "foundation/template/rewards/reward_service.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/finish/finish_zone.h"
#include "gameplay/level/states/level_states_behaviour.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "gameplay/level/switching/level_switcher.h"
#include "gameplay/level/ui/level_progress_view.h"
#include "gameplay/level/ui/run_result_view.h"
#include "gameplay/level/ui/win_panel_view.h"
#include "gameplay/rooms/activation/room_events.h"

namespace Lumiro::LevelManagement {

void LevelStatesHandler::Inject(engine::Resolver& resolver) {
    // The switcher, the behaviour and the catalogue are required; what is fetched with TryGet may
    // be null and is tested before use.
    levelSwitcher = &resolver.Get<LevelSwitcher>();
    charactersRoomTracker = resolver.TryGet<Room::IPlayerRoomEvents>();
    levelStatesBehaviour = &resolver.Get<ILevelStatesBehaviour>();
    globalLevelsData = &resolver.Get<GlobalLevelsData>();
    rewardService = resolver.TryGet<Corvel::RewardService>();
    levelStopwatch = resolver.TryGet<Statistics::LevelStopwatch>();
    // Views handed over by the scene take precedence over those in the container.
    if (!views.runResultView) views.runResultView = resolver.TryGet<UI::IRunResultView>();
    if (!views.winPanelView) views.winPanelView = resolver.TryGet<UI::IWinPanelView>();
    if (!views.levelProgressView) views.levelProgressView = resolver.TryGet<UI::ILevelProgressView>();
}

void LevelStatesHandler::OnCreate() {
    if (levelStopwatch) levelStopwatch->SetLevelStatesHandler(this);

    if (levelSwitcher) {
        // A switched-in level may finish again, and its zones replace those of the level before.
        levelSwitched = levelSwitcher->LevelSwitched.Connect([this](LevelInfo& info, int) {
            currentLevel = &info;
            levelFinished = false;
            SubscribeToFinishZones();
        });
        // The connection reports only later switches, so the level that already exists is read
        // directly.
        currentLevel = levelSwitcher->CurrentLevelInstance();
    }
    if (charactersRoomTracker)
        roomChanged = charactersRoomTracker->OnCharacterChangeRoom().Connect(
            *this, [this](Room::RoomInfo* room) { OnPlayerRoomChanged(room); });
    SubscribeToFinishZones();
    if (levelStatesBehaviour)
        levelStatesBehaviour->Initialize(views.runResultView, views.winPanelView, levelStopwatch.Get(),
                                         globalLevelsData, views.levelProgressView);
}

void LevelStatesHandler::SubscribeToFinishZones() {
    // Cleared before the null test, so that old zones cannot end the new level, nor linger when
    // there is no level.
    finishZoneSubscriptions.clear();
    LevelInfo* level = currentLevel.Get();
    if (!level) return;
    for (FinishZone* zone : level->GetFinishZones())
        finishZoneSubscriptions.emplace_back(
            zone->IsLevelFinished.Connect(*this, [this] { OnPlayerFinished(); }));
}

void LevelStatesHandler::OnStart() {
    levelStarted = true;
    // Called even without a level. Listeners to the signals below find the countdown, or the
    // guided level's clock, already started.
    if (levelStatesBehaviour) levelStatesBehaviour->OnLevelStarted();
    if (LevelInfo* level = currentLevel.Get()) {
        LevelStarted.Raise(*level);
        raceEvents.LevelStarted.Raise(RaceLevelOf(*level));
    }
}

// Start and finish events both build their data here, so they describe a level in the same way. A
// guided level has a name but an empty list of recordings.
RaceLevel LevelStatesHandler::RaceLevelOf(const LevelInfo& level) const {
    RaceLevel race;
    race.instanceName = level.GetObject().Name();
    // The guided level races nobody.
    if (!level.IsGuideLevel())
        for (const auto& pattern : level.BotGhostsPatterns())
            race.botGhostsPatterns.push_back(level.Template().levelsFolder / pattern);
    return race;
}

void LevelStatesHandler::StartRun() {
    runStarted = true;
    // The stopwatch calls this from within its update, before it releases the clock, so the
    // behaviour and the listeners still see it stopped. Controls are back before RunStarted is
    // raised.
    if (levelStatesBehaviour) levelStatesBehaviour->OnRunStarted();
    RunStarted.Raise();
    raceEvents.RunStarted.Raise();
}

void LevelStatesHandler::OnPlayerRoomChanged(Room::RoomInfo* room) {
    LevelInfo* level = currentLevel.Get();
    // Rooms are compared by identity; leaving all rooms (null) or entering another one raises
    // nothing.
    if (!level || !room || room != level->StartRoom()) return;
    PlayerInStartRoom.Raise(*level);
}

void LevelStatesHandler::OnPlayerFinished() {
    // One finish per level: a second zone, or the same one again, pays nothing twice.
    if (levelFinished) return;
    LevelInfo* level = currentLevel.Get();
    if (!level) return;
    // Set before the behaviour and the signals run, so a finish reported from inside them returns
    // above. It comes after the null test, so a call without a level does not use up the finish.
    levelFinished = true;
    if (levelStatesBehaviour) levelStatesBehaviour->OnLevelFinished(rewardService, *level);
    LevelFinished.Raise(*level);
    raceEvents.LevelFinished.Raise(RaceLevelOf(*level));
}

void LevelStatesHandler::OnDestroy() {
    finishZoneSubscriptions.clear();
    levelSwitched.Disconnect();
    roomChanged.Disconnect();
    // The stopwatch keeps a plain pointer and would otherwise call a destroyed handler when its
    // countdown ends.
    if (levelStopwatch) levelStopwatch->SetLevelStatesHandler(nullptr);
}

}  // namespace Lumiro::LevelManagement
