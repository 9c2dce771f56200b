#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rivals/race_events.h"

class FinishZone;

namespace Corvel {
class RewardService;
}

namespace Lumiro {
namespace Room {
class IPlayerRoomEvents;
class RoomInfo;
}  // namespace Room
namespace Statistics {
class LevelStopwatch;
}
namespace UI {
class IRunResultView;
class IWinPanelView;
class ILevelProgressView;
}  // namespace UI
}  // namespace Lumiro

namespace Lumiro::LevelManagement {

class GlobalLevelsData;
class ILevelStatesBehaviour;
class LevelInfo;
class LevelSwitcher;

/// The level scene's conductor: starts the level on its first frame, starts the run when the
/// countdown ends, reports the player entering the start room, and ends the level when the player
/// reaches a finish zone; the kind of level decides the details (ILevelStatesBehaviour). A level
/// finishes once, whichever zone and however often. It reads the level instance at its creation, so
/// it must be created after the scene's start-up has built the level.
class LevelStatesHandler final : public engine::Component, public engine::Injectable {
public:
    /// What the scene hands over; the container fills what is not given.
    struct Views {
        UI::IRunResultView* runResultView = nullptr;
        UI::IWinPanelView* winPanelView = nullptr;
        UI::ILevelProgressView* levelProgressView = nullptr;
    };

    LevelStatesHandler() = default;
    explicit LevelStatesHandler(Views views) : views(views) {}

    void Inject(engine::Resolver& resolver) override;

    [[nodiscard]] LevelInfo* CurrentLevel() const { return currentLevel.Get(); }
    [[nodiscard]] bool IsLevelStarted() const { return levelStarted; }
    [[nodiscard]] bool IsRunStarted() const { return runStarted; }
    [[nodiscard]] bool IsLevelFinished() const { return levelFinished; }
    [[nodiscard]] ILevelStatesBehaviour* Behaviour() const { return levelStatesBehaviour; }

    /// The same moments for the rivals and the recorder: LevelStarted with the level's recordings,
    /// RunStarted, LevelFinished. Lives as long as the handler.
    [[nodiscard]] RaceEvents& GetRaceEvents() { return raceEvents; }

    /// The countdown has ended (called by the stopwatch).
    void StartRun();

    engine::Signal<LevelInfo&> PlayerInStartRoom;
    engine::Signal<LevelInfo&> LevelStarted;
    engine::Signal<LevelInfo&> LevelFinished;
    engine::Signal<> RunStarted;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SubscribeToFinishZones();
    void OnPlayerRoomChanged(Room::RoomInfo* room);
    void OnPlayerFinished();
    [[nodiscard]] RaceLevel RaceLevelOf(const LevelInfo& level) const;

    Views views;
    RaceEvents raceEvents;
    Corvel::RewardService* rewardService = nullptr;
    engine::Handle<Statistics::LevelStopwatch> levelStopwatch;
    LevelSwitcher* levelSwitcher = nullptr;
    Room::IPlayerRoomEvents* charactersRoomTracker = nullptr;
    ILevelStatesBehaviour* levelStatesBehaviour = nullptr;
    GlobalLevelsData* globalLevelsData = nullptr;

    engine::Handle<LevelInfo> currentLevel;
    std::vector<engine::ScopedConnection> finishZoneSubscriptions;
    engine::ScopedConnection levelSwitched;
    engine::ScopedConnection roomChanged;
    bool levelStarted = false;
    bool runStarted = false;
    bool levelFinished = false;
};

}  // namespace Lumiro::LevelManagement
