/*
 * Looks up a room's neighbours through its level and draws a line to each of them. The room and
 * level come from injection or, failing that, from the parents of this object. Draw then goes from
 * room to id to neighbour lists, and gives up quietly at the first step that finds nothing.
 */
#include "gameplay/objects/editor/neighbors_gizmos.h"

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/objects/editor/gizmos.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/room_neighbors.h"
#include "gameplay/rooms/graph/rooms_neighbors_provider.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::Room {

void NeighborsGizmos::Inject(engine::Resolver& resolver) {
    // TryGet may leave either pointer null; Draw fills the gap later.
    roomInfo = resolver.TryGet<RoomInfo>();
    levelInfo = resolver.TryGet<LevelManagement::LevelInfo>();
}

template <class List>
void NeighborsGizmos::DrawNeighbors(const List& rooms, const RoomInfo& from) {
    // The lists may hold handle-like entries with a Get() or plain pointers, and the choice is
    // made at compile time for each list type. Null entries are skipped.
    for (const auto& entry : rooms) {
        const RoomInfo* to = nullptr;
        if constexpr (requires { entry.Get(); })
            to = entry.Get();
        else
            to = entry;
        if (to) Objects::Gizmos::Line(GetWorld(), from.Area().Center(), to->Area().Center(), settings.color);
    }
}

void NeighborsGizmos::Draw() {
    // A parent found here is kept, so the search is repeated only while it fails. The pointers are
    // plain ones: the room and level must outlive their use here.
    if (!roomInfo) roomInfo = GetObject().GetInParent<RoomInfo>();
    if (!levelInfo) levelInfo = GetObject().GetInParent<LevelManagement::LevelInfo>();
    if (!roomInfo || !levelInfo) return;
    const int id = levelInfo->RoomsProvider().GetRoomId(*roomInfo);
    // A negative id means the provider has no such room, so there are no neighbours to ask for.
    if (id < 0) return;
    const RoomNeighbors& neighbors = levelInfo->RoomsNeighborsProvider().GetNeighbors(id);
    if (settings.showAll) {
        DrawNeighbors(neighbors.Left(), *roomInfo);
        DrawNeighbors(neighbors.Right(), *roomInfo);
        DrawNeighbors(neighbors.Top(), *roomInfo);
        DrawNeighbors(neighbors.Bottom(), *roomInfo);
    } else {
        DrawNeighbors(neighbors.GetNeighbor(settings.showDirection), *roomInfo);
    }
}

}  // namespace Lumiro::Room
