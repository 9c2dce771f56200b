/*
 * Gathers the room constructors of the new level, in the order its provider lists the rooms, and
 * builds them in a single call. Empty room handles and rooms without a constructor are left out,
 * so the list holds no null pointers.
 */
#include "gameplay/level/switching/level_switch_behaviour.h"

#include <vector>

#include "engine/scene/object.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_provider.h"
#include "gameplay/rooms/walls/room_constructor.h"

namespace Lumiro::LevelManagement {

void DefaultLevelSwitchBehaviour::OnLevelSwitched(LevelInfo* /*previousLevel*/, LevelInfo& newLevel) {
    std::vector<Room::RoomConstructor*> constructors;
    for (const auto& handle : newLevel.RoomsProvider().Rooms())
        if (Room::RoomInfo* room = handle.Get())
            if (Room::RoomConstructor* constructor = room->GetRoomConstructor())
                constructors.push_back(constructor);
    Room::RoomConstructor::ConstructEach(constructors, true);
}

}  // namespace Lumiro::LevelManagement
