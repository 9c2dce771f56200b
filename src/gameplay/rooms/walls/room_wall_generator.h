#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "gameplay/rooms/geometry/direction.h"
#include "gameplay/rooms/geometry/edge_2d.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"
#include "gameplay/rooms/walls/wall_generation_data.h"

namespace engine {
class Object;
}

namespace Lumiro::Objects {
class QuadrangleArea2DProvider;
namespace Gates {
class PassageInfo;
}
}  // namespace Lumiro::Objects

namespace Lumiro::Room {

class RoomInfo;

/// A required component is not where it must be.
struct MissingComponentError : std::runtime_error {
    explicit MissingComponentError(const std::string& what) : std::runtime_error(what) {}
};

/// Lays one side's wall: the wall object is put on the side's edge (its up axis along the edge), then a
/// row of boxes `thickness` thick is laid just outside the room, leaving a trigger box of the gate's
/// width wherever a gate crosses the side. Made afresh for each generation by the room constructor.
class RoomWallGenerator {
public:
    RoomWallGenerator(WallGenerationData& wallGenerationData, RoomInfo& roomInfo,
                      Objects::Direction wallDirection);

    void UpdateWallColliders(const std::vector<Objects::Gates::PassageInfo*>& passages);
    void GenerateWall(Objects::Direction direction,
                      const std::vector<Objects::Gates::PassageInfo*>& passages);
    /// Takes the nearest RoomInfo above the wall object as the room; MissingComponentError without one.
    void SetupRoomArea();
    /// Takes every box collider off the wall object now and empties the side's passages.
    void ClearColliders();
    void SetupRoomAreaAndClearColliders();
    void AdjustAndPlacePassages(const Objects::QuadrangleArea2D& area, Objects::Direction direction,
                                const std::vector<Objects::Gates::PassageInfo*>& passages);
    /// Cut positions along the edge, 0, start and end of each gap, ..., length.
    [[nodiscard]] std::vector<float> GenerateCollidersRims(
        const Objects::Edge2D& edge, const std::vector<float>& passagesProgress,
        const std::vector<Objects::Gates::PassageInfo*>& passages) const;
    void AddWallCollider(Objects::Direction direction, const Objects::Edge2D& edge);
    engine::BoxCollider& AddCollider(engine::Vec2 size, engine::Vec2 offset, bool isTrigger);
    void MoveToEdge(const Objects::Edge2D& edge);
    /// Half the thickness, signed so the boxes lie outside an upright room.
    [[nodiscard]] float GetThicknessOffset(Objects::Direction direction) const;

    [[nodiscard]] WallGenerationData& GetWallGenerationData() const { return data; }
    [[nodiscard]] const std::vector<Passage>& GetPassages() const { return data.passages; }
    [[nodiscard]] Objects::Direction WallDirection() const { return wallDirection; }

private:
    WallGenerationData& data;
    RoomInfo* roomInfo;
    Objects::QuadrangleArea2DProvider* areaProvider = nullptr;
    Objects::Direction wallDirection;
    engine::Object* wallTransform;
    float wallThickness;
    float wallOffset;
};

}  // namespace Lumiro::Room
