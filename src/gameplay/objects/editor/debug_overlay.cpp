/*
 * Switches the engine's debug drawing with a key and supplies part of what it shows. Turning it on
 * equips the rooms with drawing components, which then draw by themselves in their own late
 * updates. Custom lines get no such component, so this class draws them each frame while the
 * overlay is shown.
 */
#include "gameplay/objects/editor/debug_overlay.h"

#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/render/debug_draw.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/objects/editor/neighbors_gizmos.h"
#include "gameplay/objects/editor/room_grid_drawer.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro::Objects {

bool DebugOverlay::IsShown() const {
    return GetEngine().GetRenderer().Debug().Enabled();
}

void DebugOverlay::Toggle() {
    engine::DebugDraw& debug = GetEngine().GetRenderer().Debug();
    debug.SetEnabled(!debug.Enabled());
    // Rooms are decorated only on the way on, so a room added while the overlay is up gets its
    // drawings at the next switch-on.
    if (debug.Enabled()) DecorateRooms();
}

void DebugOverlay::DecorateRooms() {
    for (Room::RoomInfo* room : GetWorld().FindAll<Room::RoomInfo>()) {
        engine::Object& o = room->GetObject();
        // The grid drawer doubles as the mark of a decorated room; without this test each
        // switch-on would add another pair of components.
        if (o.Get<Room::RoomGridDrawer>()) continue;
        Room::RoomGridDrawer::Settings grid;
        grid.roomInfo = room;
        auto& drawer = o.Add<Room::RoomGridDrawer>(grid);
        // A new drawer has both of its flags off and draws nothing until these calls.
        drawer.ShowGrid();
        drawer.ShowCenterLines();
        o.Add<Room::NeighborsGizmos>();
    }
}

void DebugOverlay::OnUpdate() {
    if (GetEngine().GetInput().GetKeyDown(settings.toggleKey)) Toggle();
}

void DebugOverlay::OnLateUpdate() {
    if (!IsShown()) return;
    for (Lumiro::Utilites::CustomLine* line : GetWorld().FindAll<Lumiro::Utilites::CustomLine>())
        line->DrawGizmos();
}

}  // namespace Lumiro::Objects
