/*
 * Forwards room changes to the camera by having the player's current room send its own data. The
 * tracker has to be set before creation, because the subscription is made there.
 */
#include "gameplay/rooms/activation/room_camera_data_applier.h"

#include <stdexcept>

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/graph/room_info.h"

namespace Lumiro::Room {

void RoomCameraDataApplier::Inject(engine::Resolver& resolver) {
    charactersRoomTracker = resolver.TryGet<IPlayerRoomEvents>();
}

void RoomCameraDataApplier::OnCreate() {
    if (!charactersRoomTracker) return;
    subscription = charactersRoomTracker->OnCharacterChangeRoom().Connect(
        *this, [this](RoomInfo* room) { ApplyCameraData(room); });
}

void RoomCameraDataApplier::ApplyCameraData(RoomInfo* /*currentRoom*/) {
    // Asks the tracker instead of using the argument, so a direct call with any room still sends
    // the current one. Outside all rooms nothing is sent.
    RoomInfo* room = charactersRoomTracker ? charactersRoomTracker->CurrentPlayerRoom() : nullptr;
    if (!room) return;
    RoomCameraData* data = room->GetRoomCameraData();
    if (!data) throw std::logic_error("room " + room->GetObject().Name() + " has no RoomCameraData");
    data->SendRoomDataToCamera();
}

}  // namespace Lumiro::Room
