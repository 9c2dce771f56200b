/*
 * Resolves what belongs to a room: each component getter prefers the one that was set and
 * otherwise looks on the room's own object. A component found that way is not stored, so the
 * lookup repeats on every call. Area goes through it, and Center through Area.
 */
#include "gameplay/rooms/graph/room_info.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/walls/room_constructor.h"

namespace Lumiro::Room {

Objects::QuadrangleArea2DProvider* RoomInfo::AreaProvider() const {
    if (auto* p = areaProvider.Get()) return p;
    return GetObject().Get<Objects::QuadrangleArea2DProvider>();
}

RoomCameraData* RoomInfo::GetRoomCameraData() const {
    if (auto* p = roomCameraData.Get()) return p;
    return GetObject().Get<RoomCameraData>();
}

RoomConstructor* RoomInfo::GetRoomConstructor() const {
    if (auto* p = roomConstructor.Get()) return p;
    return GetObject().Get<RoomConstructor>();
}

void RoomInfo::SetRoomCameraData(RoomCameraData* data) {
    roomCameraData = data;
}

void RoomInfo::SetRoomConstructor(RoomConstructor* constructor) {
    roomConstructor = constructor;
}

Objects::QuadrangleArea2D RoomInfo::Area() const {
    const auto* provider = AreaProvider();
    // The getter may return null, but an area cannot be made without corners, so a room without a
    // provider throws, from Center as well.
    if (!provider)
        throw std::logic_error("room " + GetObject().Name() +
                               " has no QuadrangleArea2DProvider for its corners");
    return provider->GetTransformedArea();
}

engine::Vec2 RoomInfo::Center() const {
    return Area().Center();
}

}  // namespace Lumiro::Room
