/*
 * Moves a polygon's offset points into body space and only then cuts them into convex shapes, so
 * the weld distance and the minimum area are measured after the object's scale. Replacing the
 * points reports the change through ShapeChanged().
 */
#include "engine/physics/polygon_collider.h"

#include "engine/physics/polygon_geometry.h"

namespace engine {

void PolygonCollider::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    ShapeChanged();
}

bool PolygonCollider::BuildShapes(const Mat3& toBody, std::vector<ColliderShape>& out,
                                  std::string& problem) const {
    std::vector<Vec2> moved;
    moved.reserve(points.size());
    for (Vec2 p : points) moved.push_back(Vec2(toBody * Vec3(p + Offset(), 1.f)));
    ConvexPieces pieces = MakeConvexPieces(moved);
    if (pieces.pieces.empty()) {
        // Report bad data, not a shape that its object's scale merely flattens for a while.
        ConvexPieces own = MakeConvexPieces(points);
        // `problem` stays untouched when the unscaled points would do, so a false return without a
        // message means flattened, not faulty.
        if (own.pieces.empty()) problem = "the polygon collider is left out of the simulation: " + own.error;
        return false;
    }
    if (pieces.wasConcave)
        problem =
            "the polygon collider's points do not make a convex polygon, so their convex hull is used; use "
            "several "
            "polygon colliders for a concave shape";
    for (auto& piece : pieces.pieces) out.push_back({ColliderShape::Kind::Polygon, std::move(piece)});
    return true;
}

}  // namespace engine
