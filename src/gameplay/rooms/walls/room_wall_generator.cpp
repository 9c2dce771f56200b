/*
 * Lays the colliders of one side in the wall object's own frame. GenerateWall finds the room
 * afresh, removes the old boxes and passages, puts the wall object on the side's edge and cuts
 * that edge at each gate. The frame starts at the edge's Point0 with its y axis along the edge, so
 * a box's y offset is a distance along the side and its x offset one across it. The resulting
 * passages go into the side's data, which outlasts this generator.
 */
#include "gameplay/rooms/walls/room_wall_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "gameplay/rooms/gates/passage_info.h"
#include "gameplay/rooms/geometry/direction_utilities.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"

namespace Lumiro::Room {

using engine::Vec2;
using Objects::Direction;
using Objects::Edge2D;
using Objects::Gates::PassageInfo;
namespace DU = Utilites::DirectionUtilities;

namespace {
/// A world direction in an object's frame (rotation only).
Vec2 InverseTransformDirection(const engine::Object& o, Vec2 worldDirection) {
    // The rotation is undone first, then an axis with negative scale is flipped. The size of the
    // scale is ignored, so the vector keeps its length.
    Vec2 local = engine::Rotate(worldDirection, -o.Rotation());
    Vec2 scale = o.LossyScale();
    if (scale.x < 0.f) local.x = -local.x;
    if (scale.y < 0.f) local.y = -local.y;
    return local;
}
}  // namespace

RoomWallGenerator::RoomWallGenerator(WallGenerationData& wallGenerationData, RoomInfo& room,
                                     Direction direction)
    : data(wallGenerationData),
      roomInfo(&room),
      areaProvider(room.AreaProvider()),
      wallDirection(direction),
      wallTransform(wallGenerationData.Transform()),
      wallThickness(wallGenerationData.thickness),
      wallOffset(wallGenerationData.offset) {
    if (!wallTransform)
        throw MissingComponentError(std::string("room ") + room.GetObject().Name() +
                                    " has no wall object for its " + Objects::DirectionName(direction) +
                                    " side");
}

void RoomWallGenerator::UpdateWallColliders(const std::vector<PassageInfo*>& passages) {
    GenerateWall(wallDirection, passages);
}

void RoomWallGenerator::GenerateWall(Direction direction, const std::vector<PassageInfo*>& passages) {
    SetupRoomArea();
    ClearColliders();
    AdjustAndPlacePassages(areaProvider->GetTransformedArea(), direction, passages);
}

// The search begins at the wall's parent, so the wall's place in the hierarchy decides the room,
// whatever the constructor was given. The constructor also accepts a room without an area
// provider, hence the check here.
void RoomWallGenerator::SetupRoomArea() {
    RoomInfo* found = wallTransform->Parent() ? wallTransform->Parent()->GetInParent<RoomInfo>() : nullptr;
    if (!found) throw MissingComponentError("Object must contain RoomInfo component in parent!");
    roomInfo = found;
    areaProvider = found->AreaProvider();
    if (!areaProvider)
        throw MissingComponentError("room " + found->GetObject().Name() + " has no QuadrangleArea2DProvider");
}

void RoomWallGenerator::ClearColliders() {
    for (engine::BoxCollider* box : wallTransform->GetAll<engine::BoxCollider>()) {
        // Disabling takes it out of the simulation now; the component itself goes at the end of the frame.
        box->SetEnabled(false);
        box->Destroy();
    }
    // Passages refer to the boxes just destroyed, so they must go with them.
    data.passages.clear();
}

void RoomWallGenerator::SetupRoomAreaAndClearColliders() {
    SetupRoomArea();
    ClearColliders();
}

void RoomWallGenerator::MoveToEdge(const Edge2D& edge) {
    Vec2 d = edge.Direction();
    // Subtracting 90 lays the y axis, not the x axis, along the edge: direction (0, 1) gives 90 -
    // 90 = 0, and (1, 0) gives -90.
    float angle = std::atan2(d.y, d.x) * engine::Rad2Deg - 90.f;
    wallTransform->SetPosition(engine::Vec3(edge.Point0, 0.f));
    wallTransform->SetRotation(angle);
}

float RoomWallGenerator::GetThicknessOffset(Direction direction) const {
    Vec2 v = DU::GetDirection(direction);
    // Outward is -x on the left and +x on the right. A top wall is turned by -90, so its x axis
    // points down and outward is -x, or -0.25 for a thickness of 0.5; the bottom takes +x. This
    // presumes edges that run upwards or left to right.
    float sign = DU::IsHorizontalAxis(direction) ? (v.x >= 0.f ? 1.f : -1.f) : (v.y >= 0.f ? -1.f : 1.f);
    return sign * wallThickness / 2.f;
}

engine::BoxCollider& RoomWallGenerator::AddCollider(Vec2 size, Vec2 offset, bool isTrigger) {
    Vec2 v = InverseTransformDirection(*wallTransform, DU::GetDirection(wallDirection));
    engine::ColliderSettings settings;
    settings.offset = offset + v * wallOffset;
    settings.isTrigger = isTrigger;
    return wallTransform->Add<engine::BoxCollider>(size, settings);
}

void RoomWallGenerator::AddWallCollider(Direction direction, const Edge2D& edge) {
    float length = edge.Length();
    AddCollider({wallThickness, length}, {GetThicknessOffset(direction), length / 2.f}, false);
    MoveToEdge(edge);
}

std::vector<float> RoomWallGenerator::GenerateCollidersRims(const Edge2D& edge,
                                                            const std::vector<float>& progress,
                                                            const std::vector<PassageInfo*>& passages) const {
    float length = edge.Length();
    std::vector<float> cuts{0.f};
    for (size_t i = 0; i < passages.size(); ++i) {
        // The progress values are the openings' centres as fractions of the edge, index for index
        // with the passages. On an edge of length 10, a gate 2 wide at 0.5 gives half = 0.1 and
        // the cuts 0, 4, 6, 10.
        float half = edge.LengthToProgress(passages[i]->PassageLength()) * 0.5f;
        cuts.push_back(length * (progress[i] - half));
        cuts.push_back(length * (progress[i] + half));
    }
    cuts.push_back(length);
    return cuts;
}

void RoomWallGenerator::AdjustAndPlacePassages(const Objects::QuadrangleArea2D& area, Direction direction,
                                               const std::vector<PassageInfo*>& passages) {
    Edge2D edge = area.GetEdge(direction);
    // Has to precede the boxes, since AddCollider and the gate directions below read the wall's
    // rotation.
    MoveToEdge(edge);
    if (passages.empty()) {
        AddWallCollider(direction, edge);
        return;
    }
    bool horizontal = !DU::IsHorizontalAxis(direction);  // the Up and Down sides run along x
    struct Hit {
        PassageInfo* gate;
        Vec2 point;
    };
    std::vector<Hit> hits;
    hits.reserve(passages.size());
    for (PassageInfo* gate : passages) hits.push_back({gate, gate->GetIntersection(edge)});
    // Wall and gap alternate along the edge, so the gates must follow its course, whatever order
    // they came in. Gates at the same point keep their list order.
    std::stable_sort(hits.begin(), hits.end(), [&](const Hit& a, const Hit& b) {
        return horizontal ? a.point.x < b.point.x : a.point.y < b.point.y;
    });
    std::vector<PassageInfo*> sorted;
    std::vector<float> progress;
    for (const Hit& h : hits) {
        sorted.push_back(h.gate);
        progress.push_back(horizontal ? edge.GetProjectionProgressX(h.point)
                                      : edge.GetProjectionProgressY(h.point));
    }
    std::vector<float> cuts = GenerateCollidersRims(edge, progress, sorted);
    // The side's box stops at the room's corners, and so does the next side's: an opening that reaches
    // a corner would leave the square between them open, a hole under (or over) the way through to a
    // room set apart. There the wall closes the corner and the opening stops at it.
    if (cuts[1] <= 0.f) {
        // With thickness 0.5, an opening from -0.3 to 1.7 becomes wall from -0.5 to 0 and a gap
        // from 0 to 1.7.
        cuts[0] = -wallThickness;
        cuts[1] = 0.f;
    }
    if (size_t last = cuts.size() - 1; cuts[last - 1] >= edge.Length()) {
        // On an edge of length 10, an opening up to 10.4 now ends at 10, followed by wall up to
        // 10.5.
        cuts[last - 1] = edge.Length();
        cuts[last] = edge.Length() + wallThickness;
    }
    float thicknessOffset = GetThicknessOffset(direction);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        float start = cuts[i];
        float size = cuts[i + 1] - start;
        // Overlapping openings can make the wall piece between them negative: cuts 0, 3, 5, 4, 6,
        // 10 give no box from 5 to 4.
        if (size <= 0.f) continue;
        bool gap = i % 2 == 1;
        engine::BoxCollider& box =
            AddCollider({wallThickness, size}, {thicknessOffset, start + size / 2.f}, gap);
        if (!gap) continue;
        // Pieces 1, 3, 5 are the gaps of sorted gates 0, 1, 2: for i = 3, (3 + 1) / 2 - 1 = 1.
        PassageInfo* gate = sorted[(i + 1) / 2 - 1];
        Vec2 local = InverseTransformDirection(*wallTransform, gate->GlobalDirection());
        data.passages.push_back({&box, DU::SnapVectorToDirection(local), gate->IsAlwaysOpened()});
    }
}

}  // namespace Lumiro::Room
