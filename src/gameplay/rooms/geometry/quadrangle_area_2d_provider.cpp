/*
 * Keeps a component's four local corners and turns them into areas on request: as stored, moved to
 * world space, or shifted to start at the origin. The mesh is built from the local area, the gizmo
 * from the world one.
 */
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"

#include "engine/scene/object.h"

namespace Lumiro::Objects {

using engine::Vec2;
using engine::Vec3;

QuadrangleArea2D QuadrangleArea2DProvider::GetUntransformedArea() const {
    return QuadrangleArea2D(corners[0], corners[1], corners[2], corners[3]);
}

QuadrangleArea2D QuadrangleArea2DProvider::GetTransformedArea() const {
    const engine::Object& o = GetObject();
    // Corner order survives the transform, so after a half turn EdgeLeft still joins the same two
    // corners but lies on the right.
    return QuadrangleArea2D(o.TransformPoint(corners[0]), o.TransformPoint(corners[1]),
                            o.TransformPoint(corners[2]), o.TransformPoint(corners[3]));
}

QuadrangleArea2D QuadrangleArea2DProvider::GetPositiveArea() const {
    QuadrangleArea2D local = GetUntransformedArea();
    Vec2 lo(local.GetBounds().Min());
    return QuadrangleArea2D(corners[0] - lo, corners[1] - lo, corners[2] - lo, corners[3] - lo);
}

std::array<Vec3, 4> QuadrangleArea2DProvider::GetVertices(const QuadrangleArea2D& area) {
    return {Vec3(area.Point0(), 0.f), Vec3(area.Point1(), 0.f), Vec3(area.Point2(), 0.f),
            Vec3(area.Point3(), 0.f)};
}

AreaMesh QuadrangleArea2DProvider::CreateNewCurrentAreaMesh() const {
    QuadrangleArea2D area = GetUntransformedArea();
    Bounds b = area.GetBounds();
    Vec2 lo(b.Min()), size(b.Size());
    AreaMesh mesh;
    for (Vec3 v : GetVertices(area)) {
        Vec2 p(v);
        // A flat side would divide by zero, so its uv is 0; with x from -1 to 1, a corner at 1
        // gets u = 2 / 2 = 1.
        Vec2 uv(size.x > 0.f ? (p.x - lo.x) / size.x : 0.f, size.y > 0.f ? (p.y - lo.y) / size.y : 0.f);
        mesh.vertices.push_back({p, uv, engine::Color::White});
    }
    auto tris = GetTriangles();
    mesh.indices.assign(tris.begin(), tris.end());
    return mesh;
}

void QuadrangleArea2DProvider::Reset() {
    corners = {{-1.f, 1.f}, {1.f, 1.f}, {-1.f, -1.f}, {1.f, -1.f}};
}

// The area getters index corners 0 to 3 unchecked, so they rely on the length of four that this
// restores.
void QuadrangleArea2DProvider::Validate() {
    if (corners.size() != 4) Reset();
}

void QuadrangleArea2DProvider::DrawGizmos() const {
    GetTransformedArea().DrawEdgesGizmos(engine::Color{0.f, 0.f, 1.f, 1.f});
}

}  // namespace Lumiro::Objects
