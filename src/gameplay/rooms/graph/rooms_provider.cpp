/*
 * Numbers the rooms of a level in the order the hierarchy walk returns them and answers lookups by
 * id, by room and by place. The list leads from id to room and the map from room to id; both are
 * filled together, only in the constructor, which keeps them inverse. Place lookups walk the list
 * and take the first match.
 */
#include "gameplay/rooms/graph/rooms_provider.h"

#include <stdexcept>

#include "engine/scene/object.h"

namespace Lumiro::Room {

RoomsProvider::RoomsProvider(engine::Object& levelObject) {
    for (RoomInfo* room : levelObject.GetAllInChildren<RoomInfo>(true)) {
        // Read before the append below, so the size is the id the room is about to get: 0 for the
        // first.
        roomsIds.emplace(room, static_cast<int>(rooms.size()));
        rooms.emplace_back(room);
    }
}

RoomInfo& RoomsProvider::GetRoom(int roomId) const {
    if (roomId < 0 || roomId >= Count())
        throw std::out_of_range("room id " + std::to_string(roomId) + " is outside 0 to " +
                                std::to_string(Count() - 1));
    return *rooms[static_cast<size_t>(roomId)];
}

int RoomsProvider::GetRoomId(const RoomInfo& roomInfo) const {
    auto it = roomsIds.find(&roomInfo);
    if (it == roomsIds.end())
        throw std::out_of_range("room " + roomInfo.GetObject().Name() + " is not a room of this level");
    return it->second;
}

int RoomsProvider::GetRoomIdByPoint(engine::Vec2 pointInsideRoom) const {
    // A point on a shared border belongs to both rooms, and the lower id wins.
    for (int i = 0; i < Count(); ++i)
        if (rooms[static_cast<size_t>(i)]->Area().IsContainsPoint(pointInsideRoom)) return i;
    return -1;
}

bool RoomsProvider::TryGetRoomByPoint(engine::Vec2 pointInsideRoom, RoomInfo*& roomInfo) const {
    int id = GetRoomIdByPoint(pointInsideRoom);
    roomInfo = id >= 0 ? rooms[static_cast<size_t>(id)].Get() : nullptr;
    return roomInfo != nullptr;
}

bool RoomsProvider::TryGetRoomByArea(const Objects::QuadrangleArea2D& areaInsideRoom,
                                     RoomInfo*& roomInfo) const {
    roomInfo = nullptr;
    for (const auto& room : rooms) {
        // An empty area counts as contained, so it yields the first room.
        if (room->Area().IsContainsArea(areaInsideRoom)) {
            roomInfo = room.Get();
            return true;
        }
    }
    return false;
}

}  // namespace Lumiro::Room
