/*
 * Translates room changes into lesson signals for the guided level. Injection supplies the room
 * events and the level switcher, OnCreate subscribes to both, and each room change is then
 * compared with the teaching rooms of the level currently held. Construct has to run before
 * OnCreate, which connects only to the services it finds set.
 */
#include "gameplay/level/guide/guide_rooms_tracker.h"

#include "engine/inject/container.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/switching/level_switcher.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/graph/room_info.h"

namespace Lumiro {

void GuideRoomsTracker::Inject(engine::Resolver& resolver) {
    Construct(resolver.TryGet<Room::IPlayerRoomEvents>(), resolver.TryGet<LevelManagement::LevelSwitcher>());
}

void GuideRoomsTracker::Construct(Room::IPlayerRoomEvents* tracker,
                                  LevelManagement::LevelSwitcher* switcher) {
    charactersRoomTracker = tracker;
    levelSwitcher = switcher;
}

void GuideRoomsTracker::OnCreate() {
    if (levelSwitcher) {
        currentLevel = levelSwitcher->CurrentLevelInstance();
        // Made before the level was built, it still follows the level once there is one.
        levelSwitched = levelSwitcher->LevelSwitched.Connect(
            *this, [this](LevelManagement::LevelInfo& level, int) { currentLevel = &level; });
    }
    if (charactersRoomTracker)
        roomChanged = charactersRoomTracker->OnCharacterChangeRoom().Connect(
            *this, [this](Room::RoomInfo* room) { OnPlayerRoomChanged(room); });
}

void GuideRoomsTracker::OnPlayerRoomChanged(Room::RoomInfo* room) {
    // Held through a handle, so a level that has been destroyed reads as null here and the room
    // change is ignored.
    LevelManagement::LevelInfo* level = currentLevel.Get();
    // A null room must stop here: a lesson the level leaves without a room would otherwise compare
    // equal to it and be raised.
    if (!level || !room || !level->IsGuideLevel()) return;
    const std::pair<Room::RoomInfo*, engine::Signal<>*> lessons[] = {
        {level->JumpUnlockRoom(), &JumpEnable},
        {level->GraffitiUnlockRoom(), &GraffitiEnable},
        {level->PushBoxRoom(), &PushBoxGuide},
        {level->DangerObstacleRoom(), &DangerObstaclesGuide},
        {level->BreakingPlatformRoom(), &BreakingPlatformGuide},
        {level->FallingObstacleRoom(), &FallingObstacleGuide},
        {level->ExplosiveBoxRoom(), &ExplosiveBoxGuide},
    };
    // No break after a match: if one room is both the jump and the graffiti room, JumpEnable is
    // raised first, then GraffitiEnable.
    for (const auto& [teachingRoom, event] : lessons)
        if (teachingRoom == room) event->Raise();
}

}  // namespace Lumiro
