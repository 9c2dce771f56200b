/*
 * Builds a map from each room to its switchable objects once, then on room changes switches the
 * old room's objects out and the new room's in. Objects added to a room after construction are not
 * in the map and are not switched here.
 */
#include "gameplay/rooms/activation/when_player_inside_room_objects_activator.h"

#include "engine/scene/object.h"
#include "gameplay/rooms/activation/activable_when_player_inside_room_object.h"
#include "gameplay/rooms/activation/room_events.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::Room {

WhenPlayerInsideRoomObjectsActivator::WhenPlayerInsideRoomObjectsActivator(const RoomsProvider& roomsProvider,
                                                                           IPlayerRoomEvents& tracker) {
    for (const auto& room : roomsProvider.Rooms()) {
        Objects list;
        for (auto* o : room->GetObject().GetAllInChildren<ActivableWhenPlayerInsideRoomObject>(true)) {
            // An object meant to be active outside its room is activated here, hook and signal
            // included.
            o->SetInside(false);
            list.emplace_back(o);
        }
        objectsAssociations[room.Get()] = std::move(list);
    }
    subscription = tracker.OnCharacterChangeRoom().Connect([this](RoomInfo* r) { OnRoomChanged(r); });
}

WhenPlayerInsideRoomObjectsActivator::~WhenPlayerInsideRoomObjectsActivator() = default;

void WhenPlayerInsideRoomObjectsActivator::OnRoomChanged(RoomInfo* info) {
    // Handles are resolved at each use, so objects destroyed since construction are skipped. A
    // repeated report of the same room switches its objects out and back in.
    if (RoomInfo* previous = previousInfo.Get()) {
        if (auto it = objectsAssociations.find(previous); it != objectsAssociations.end())
            for (auto& o : it->second)
                if (auto* live = o.Get()) live->SetInside(false);
    }
    if (info) {
        if (auto it = objectsAssociations.find(info); it != objectsAssociations.end())
            for (auto& o : it->second)
                if (auto* live = o.Get()) live->SetInside(true);
    }
    previousInfo = info;
}

void WhenPlayerInsideRoomObjectsActivator::Dispose() {
    subscription.Disconnect();
}

}  // namespace Lumiro::Room
