#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"

namespace Lumiro::Room {

class RoomCameraData;
class RoomConstructor;

/// One room of a level: the record the room graph, the walls, the camera and the room tracking share.
/// Its area comes from a QuadrangleArea2DProvider (the one set, else the one on its object); the same
/// holds for its camera data and its wall builder. Lives as long as the level object it is part of.
class RoomInfo final : public engine::Component {
public:
    RoomInfo() = default;

    [[nodiscard]] Objects::QuadrangleArea2DProvider* AreaProvider() const;
    [[nodiscard]] RoomCameraData* GetRoomCameraData() const;
    [[nodiscard]] RoomConstructor* GetRoomConstructor() const;
    void SetAreaProvider(Objects::QuadrangleArea2DProvider* provider) { areaProvider = provider; }
    void SetRoomCameraData(RoomCameraData* data);
    void SetRoomConstructor(RoomConstructor* constructor);

    /// The rooms its gates lead into (forward), in the order first found.
    [[nodiscard]] const std::vector<engine::Handle<RoomInfo>>& NextRooms() const { return nextRooms; }
    void SetNextRooms(std::vector<engine::Handle<RoomInfo>> rooms) { nextRooms = std::move(rooms); }

    /// The centre of the world area (the average of its corners), read afresh.
    [[nodiscard]] engine::Vec2 Center() const;
    /// The world area, read afresh.
    [[nodiscard]] Objects::QuadrangleArea2D Area() const;

private:
    engine::Handle<RoomCameraData> roomCameraData;
    engine::Handle<Objects::QuadrangleArea2DProvider> areaProvider;
    engine::Handle<RoomConstructor> roomConstructor;
    std::vector<engine::Handle<RoomInfo>> nextRooms;
};

}  // namespace Lumiro::Room
