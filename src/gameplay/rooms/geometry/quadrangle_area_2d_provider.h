#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"

namespace Lumiro::Objects {

/// Triangles of an area, for a room's mask: the four corners as vertices (uv spanning the bounds) and
/// the two triangles 0, 1, 2 and 1, 3, 2.
struct AreaMesh {
    std::vector<engine::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Holds four corners in its object's local frame, in area order (top-left, top-right, bottom-left,
/// bottom-right): a room's outline, a body's box for room tracking. World areas are computed afresh on
/// every call, so a moved room is seen at once and nothing is cached.
class QuadrangleArea2DProvider final : public engine::Component {
public:
    QuadrangleArea2DProvider() : corners(4, engine::Vec2(0.f)) {}
    explicit QuadrangleArea2DProvider(std::array<engine::Vec2, 4> points)
        : corners(points.begin(), points.end()) {}

    /// The corners as stored (local frame).
    [[nodiscard]] QuadrangleArea2D GetUntransformedArea() const;
    /// Each corner through the object's full local-to-world transform: the world area.
    [[nodiscard]] QuadrangleArea2D GetTransformedArea() const;
    /// The local area moved so that the minimum of its bounds is the origin.
    [[nodiscard]] QuadrangleArea2D GetPositiveArea() const;
    void SetCorner(int cornerId, engine::Vec2 value) { corners.at(static_cast<size_t>(cornerId)) = value; }
    [[nodiscard]] const std::vector<engine::Vec2>& Corners() const { return corners; }

    /// The area's corners 0 to 3 as (x, y, 0).
    [[nodiscard]] static std::array<engine::Vec3, 4> GetVertices(const QuadrangleArea2D& area);
    /// 0, 1, 2, 1, 3, 2.
    [[nodiscard]] static std::array<std::uint32_t, 6> GetTriangles() { return {0, 1, 2, 1, 3, 2}; }
    /// The local area as a mesh.
    [[nodiscard]] AreaMesh CreateNewCurrentAreaMesh() const;

    /// The square (-1, 1), (1, 1), (-1, -1), (1, -1).
    void Reset();
    /// A corner list that is not exactly four long goes back to the square.
    void Validate();
    /// Editor aid: the world edges in blue on the debug overlay.
    void DrawGizmos() const;

private:
    std::vector<engine::Vec2> corners;
};

}  // namespace Lumiro::Objects
