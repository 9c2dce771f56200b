#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/handle.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"
#include "gameplay/rooms/graph/room_info.h"

namespace engine {
class Object;
}

namespace Lumiro::Room {

/// The rooms of one level and their lookups. Every RoomInfo of the level object's hierarchy (the object
/// itself and inactive ones included) in depth-first order, parents before children; a room's id is its
/// place in that list, 0 to n - 1, fixed for the provider's life. Areas are read afresh on every lookup.
/// Made once per level instance (the level keeps it); lives no longer than the level's objects.
class RoomsProvider {
public:
    explicit RoomsProvider(engine::Object& levelObject);

    [[nodiscard]] const std::vector<engine::Handle<RoomInfo>>& Rooms() const { return rooms; }
    [[nodiscard]] int Count() const { return static_cast<int>(rooms.size()); }
    /// std::out_of_range for an id outside 0 to n - 1.
    [[nodiscard]] RoomInfo& GetRoom(int roomId) const;
    /// std::out_of_range (key not found) for a room of another level.
    [[nodiscard]] int GetRoomId(const RoomInfo& roomInfo) const;
    /// The first room in id order whose world area holds the point (borders count); -1 for none.
    [[nodiscard]] int GetRoomIdByPoint(engine::Vec2 pointInsideRoom) const;
    bool TryGetRoomByPoint(engine::Vec2 pointInsideRoom, RoomInfo*& roomInfo) const;
    /// The first room in id order whose world area holds all four corners of the given area.
    bool TryGetRoomByArea(const Objects::QuadrangleArea2D& areaInsideRoom, RoomInfo*& roomInfo) const;

private:
    std::vector<engine::Handle<RoomInfo>> rooms;
    std::unordered_map<const RoomInfo*, int> roomsIds;
};

}  // namespace Lumiro::Room
