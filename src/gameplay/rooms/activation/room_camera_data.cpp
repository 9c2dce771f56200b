/*
 * Takes a room's id and bounds and passes them to the camera on request. Injection only gathers
 * references; the data is computed when the component is created, or at once when the references
 * come through Construct. Sending relies on that having happened, since the neighbours are looked
 * up by the stored id.
 */
#include "gameplay/rooms/activation/room_camera_data.h"

#include <stdexcept>

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_neighbors_provider.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::Room {

void RoomCameraData::Inject(engine::Resolver& resolver) {
    RoomInfo* room = resolver.TryGet<RoomInfo>();
    if (!room) room = GetObject().Get<RoomInfo>();
    roomInfo = room;
    roomsProvider = resolver.TryGet<RoomsProvider>();
    neighborsProvider = resolver.TryGet<RoomsNeighborsProvider>();
    camera = resolver.TryGet<IRoomCamera>();
}

void RoomCameraData::Construct(RoomInfo& room, const RoomsProvider& rooms,
                               const RoomsNeighborsProvider& neighbors, IRoomCamera* roomCamera) {
    roomInfo = &room;
    roomsProvider = &rooms;
    neighborsProvider = &neighbors;
    camera = roomCamera;
    CalculateRoomData();
}

void RoomCameraData::OnCreate() {
    // Skips the work when Construct already did it, and stays silent when references are missing,
    // where a direct CalculateRoomData call throws.
    if (!calculated && roomInfo && roomsProvider) CalculateRoomData();
}

void RoomCameraData::SetPlans(engine::Object* first, engine::Object* second, engine::Object* third) {
    firstPlan = first;
    secondPlan = second;
    thirdPlan = third;
}

void RoomCameraData::CalculateRoomData() {
    if (!roomInfo || !roomsProvider)
        throw std::logic_error("RoomCameraData of " + GetObject().Name() + " has no room or rooms provider");
    roomId = roomsProvider->GetRoomId(*roomInfo);
    roomBounds = CalculateRoomSize();
    calculated = true;
}

Objects::Bounds RoomCameraData::CalculateRoomSize() const {
    return roomInfo->Area().GetBounds();
}

void RoomCameraData::SendRoomDataToCamera() {
    if (!camera || !neighborsProvider) return;
    // Unlike the stored id and bounds, the neighbours are looked up at each send.
    camera->StartRoomTransition(roomBounds, settings.isTube, &neighborsProvider->GetNeighbors(roomId));
}

}  // namespace Lumiro::Room
