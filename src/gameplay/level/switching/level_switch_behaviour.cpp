#include "gameplay/level/switching/level_switch_behaviour.h"

#include "engine/scene/object.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_provider.h"
#include "gameplay/rooms/walls/room_constructor.h"

namespace Lumiro::LevelManagement {

void DefaultLevelSwitchBehaviour::OnLevelSwitched(LevelInfo* /*previousLevel*/, LevelInfo& newLevel) {
    for (const auto& handle : newLevel.RoomsProvider().Rooms()) {
        Room::RoomInfo* room = handle.Get();
        if (!room) continue;
        Room::RoomConstructor* constructor = room->GetRoomConstructor();
        if (!constructor) continue;
        constructor->BuildCollidersAndUpdateMask();
        if (room->NextRooms().empty()) constructor->UpdateNextRoomsForRoom();
    }
}

}  // namespace Lumiro::LevelManagement
