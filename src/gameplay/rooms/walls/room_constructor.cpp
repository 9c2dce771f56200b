/*
 * Turns a room's area and the scene's gates into wall colliders and, as a separate step, links the
 * room to its neighbours. CreateWallObjects must come first, since making a wall generator throws
 * for a side without a wall object. A build makes four fresh generators, picks the gates for each
 * side, lays the walls and then updates mask, outline and wall view. Linking follows the lines of
 * the room's own gates to the rooms they end in.
 */
#include "gameplay/rooms/walls/room_constructor.h"

#include <algorithm>
#include <optional>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/rooms/gates/passage_info.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/graph/rooms_provider.h"
#include "gameplay/rooms/lines/custom_line.h"
#include "gameplay/rooms/walls/room_mask_generator.h"
#include "gameplay/rooms/walls/room_outline_generator.h"
#include "gameplay/rooms/walls/room_wall_view.h"
#include "gameplay/rooms/walls/snappable_to_edge_object.h"

namespace Lumiro::Room {

using engine::Vec2;
using Objects::Direction;
using Objects::Gates::PassageInfo;

namespace {
// Building and snapping throw without a room; linking tests for it instead and does nothing.
RoomInfo& RequireRoomInfo(const engine::Object& o) {
    RoomInfo* room = o.Get<RoomInfo>();
    if (!room)
        throw MissingComponentError("RoomConstructor on " + o.Name() +
                                    " needs a RoomInfo on the same object");
    return *room;
}
}  // namespace

RoomConstructor::RoomConstructor(Settings settings) : gateInfluenceDistance(settings.gateInfluenceDistance) {
    for (WallGenerationData* d : {&leftWallData, &rightWallData, &topWallData, &bottomWallData}) {
        d->thickness = settings.thickness;
        d->offset = settings.offset;
    }
}

void RoomConstructor::CreateWallObjects() {
    for (auto [data, direction] : GetWallsGenerationData()) {
        // A side that has its wall keeps it, so a repeated call adds no second child.
        if (data->Transform()) continue;
        engine::Object& wall =
            GetObject().CreateChild(std::string(Objects::DirectionName(direction)) + "Wall");
        wall.SetTag(direction == Direction::Down ? "Floor" : "Wall");
        data->transform = &wall;
    }
}

std::array<WallDataAndDirection, 4> RoomConstructor::GetWallsGenerationData() {
    return {WallDataAndDirection{&leftWallData, Direction::Left},
            WallDataAndDirection{&rightWallData, Direction::Right},
            WallDataAndDirection{&topWallData, Direction::Up},
            WallDataAndDirection{&bottomWallData, Direction::Down}};
}

WallGenerationData& RoomConstructor::GetWallGenerationData(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return leftWallData;
        case Direction::Right:
            return rightWallData;
        case Direction::Up:
            return topWallData;
        case Direction::Down:
            return bottomWallData;
    }
    Objects::ThrowUnknownDirection(direction, "RoomConstructor::GetWallGenerationData");
}

void RoomConstructor::InitializeWallsGenerators(RoomInfo& roomInfo) {
    // Each generator copies thickness and offset when made, so one kept from an earlier build
    // would miss later changes to the side's data.
    wallGenerators.clear();
    for (auto [data, direction] : GetWallsGenerationData())
        wallGenerators.emplace_back(*data, roomInfo, direction);
}

std::vector<PassageInfo*> RoomConstructor::GetPassages(const Objects::QuadrangleArea2D& area,
                                                       const std::vector<PassageInfo*>& gates,
                                                       Direction direction) const {
    Objects::Edge2D edge = area.GetEdge(direction);
    std::vector<PassageInfo*> kept;
    for (PassageInfo* gate : gates) {
        if (!gate->IsNeedPhysicalPassage()) continue;
        Vec2 from = gate->GlobalPosition();
        Vec2 hit(0.f);
        // The scene-wide list lets a neighbour's gate open this side as well. The limit itself is
        // excluded: at the default of 10, a gate 9.9 units from its hit is kept and one exactly 10
        // away is not.
        if (edge.TryGetIntersection(from, gate->GlobalDirection(), hit) &&
            glm::distance(hit, from) < gateInfluenceDistance)
            kept.push_back(gate);
    }
    return kept;
}

void RoomConstructor::BuildCollidersAndUpdateMask() {
    BuildCollidersAndUpdateMask(GetObject().GetScene().FindAll<PassageInfo>(true));
}

void RoomConstructor::BuildCollidersAndUpdateMask(const std::vector<PassageInfo*>& gates) {
    RoomInfo& roomInfo = RequireRoomInfo(GetObject());
    InitializeWallsGenerators(roomInfo);
    Objects::QuadrangleArea2D area = roomInfo.Area();
    for (size_t i = 0; i < wallGenerators.size(); ++i) {
        // The cast needs Direction's values to run Left, Right, Up, Down from 0, the order in
        // which the generators were made; otherwise a side would get the gates of another.
        auto direction = static_cast<Direction>(i);
        std::vector<PassageInfo*> passages = GetPassages(area, gates, direction);
        wallGenerators[i].GenerateWall(wallGenerators[i].WallDirection(), passages);
    }
    // These three helpers are optional. The view comes after the walls because it is given this
    // constructor, whose passages are new by then.
    if (auto* mask = GetObject().GetInChildren<RoomMaskGenerator>()) mask->UpdateMaskMesh(roomInfo);
    if (auto* outline = GetObject().GetInChildren<RoomOutlineGenerator>()) outline->UpdateOutline(roomInfo);
    if (auto* view = GetObject().GetInChildren<RoomWallView>()) view->Refresh(*this);
}

void RoomConstructor::UpdateNextRoomsForRoom() {
    if (!GetObject().Get<RoomInfo>()) return;
    UpdateNextRoomsForRoom(RoomsProvider(GetObject().Root()));
}

void RoomConstructor::UpdateNextRoomsForRoom(const RoomsProvider& rooms) {
    RoomInfo* room = GetObject().Get<RoomInfo>();
    if (!room) return;
    std::vector<engine::Handle<RoomInfo>> next;
    for (PassageInfo* gate : GetObject().GetAllInChildren<PassageInfo>(true)) {
        Utilites::CustomLine* line = gate->GetObject().Get<Utilites::CustomLine>();
        if (!line) continue;
        RoomInfo* target = nullptr;
        if (!rooms.TryGetRoomByPoint(line->TransformedEndPoint(), target) || target == room) continue;
        // Two gates into the same room give one entry, placed where the first of them came.
        if (std::none_of(next.begin(), next.end(), [&](const auto& r) { return r.Get() == target; }))
            next.emplace_back(target);
    }
    // Replaces the whole list, so a room whose gates lead to no other room loses its former links.
    room->SetNextRooms(std::move(next));
}

void RoomConstructor::ConstructEach(std::span<RoomConstructor* const> constructors, bool keepKnownNextRooms) {
    const engine::Scene* gatesScene = nullptr;
    std::vector<PassageInfo*> gates;
    const engine::Object* roomsTop = nullptr;
    std::optional<RoomsProvider> rooms;
    for (RoomConstructor* constructor : constructors) {
        engine::Scene& scene = constructor->GetObject().GetScene();
        // Just the last scene searched is remembered, so a list that alternates between scenes
        // repeats the search at each change. The gates found are reused as plain pointers, so none
        // may be destroyed during the pass.
        if (&scene != gatesScene) {
            gates = scene.FindAll<PassageInfo>(true);
            gatesScene = &scene;
        }
        constructor->BuildCollidersAndUpdateMask(gates);
        const RoomInfo* room = constructor->GetObject().Get<RoomInfo>();
        // The walls are already rebuilt here; known links skip the linking alone.
        if (keepKnownNextRooms && room && !room->NextRooms().empty()) continue;
        engine::Object& top = constructor->GetObject().Root();
        if (&top != roomsTop) {
            rooms.emplace(top);
            roomsTop = &top;
        }
        constructor->UpdateNextRoomsForRoom(*rooms);
    }
}

void RoomConstructor::SnapObjectsToEdges() {
    RoomInfo& room = RequireRoomInfo(GetObject());
    InitializeWallsGenerators(room);
    Objects::QuadrangleArea2D area = room.Area();
    for (auto* snappable : GetObject().GetAllInChildren<Objects::SnappableToEdgeObject>()) {
        // The break leaves the loop over sides, not the one over objects. Sides are tried left,
        // right, top, bottom, so an object that would fit both left and top goes left.
        for (auto [data, direction] : GetWallsGenerationData())
            if (snappable->TrySnapToEdge(area.GetEdge(direction), data->offset)) break;
    }
}

}  // namespace Lumiro::Room
