#pragma once

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Lumiro::Room {
class IPlayerRoomEvents;
class RoomInfo;
}  // namespace Lumiro::Room

namespace Lumiro::LevelManagement {
class LevelInfo;
class LevelSwitcher;
}  // namespace Lumiro::LevelManagement

namespace Lumiro {

/// The guided level's lessons: when the player enters one of its teaching rooms, that room's event is
/// raised (every time it is entered; the listener remembers what it has shown). A room set as several
/// teaching rooms raises all of their events, in the order below. A regular level raises none.
class GuideRoomsTracker final : public engine::Component, public engine::Injectable {
public:
    void Inject(engine::Resolver& resolver) override;
    void Construct(Room::IPlayerRoomEvents* tracker, LevelManagement::LevelSwitcher* switcher);

    /// The player's room changed to `room`.
    void OnPlayerRoomChanged(Room::RoomInfo* room);

    engine::Signal<> JumpEnable;
    engine::Signal<> GraffitiEnable;
    engine::Signal<> PushBoxGuide;
    engine::Signal<> DangerObstaclesGuide;
    engine::Signal<> BreakingPlatformGuide;
    engine::Signal<> FallingObstacleGuide;
    engine::Signal<> ExplosiveBoxGuide;

protected:
    void OnCreate() override;

private:
    Room::IPlayerRoomEvents* charactersRoomTracker = nullptr;
    LevelManagement::LevelSwitcher* levelSwitcher = nullptr;
    engine::Handle<LevelManagement::LevelInfo> currentLevel;
    engine::ScopedConnection roomChanged, levelSwitched;
};

}  // namespace Lumiro
