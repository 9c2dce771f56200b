/*
 * Builds an area from four corners and answers bounds, clamping, containment and overlap questions
 * about it. The four-point constructor derives the edges once, and no method here changes corners
 * or edges afterwards, so the two stay in step. The point test is the base: the tests against
 * another area run it on corners.
 */
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"

#include "gameplay/rooms/geometry/geometry_utilities.h"

namespace Lumiro::Objects {

using engine::Vec2;
using engine::Vec3;

QuadrangleArea2D::QuadrangleArea2D(Vec2 point1, Vec2 point2, Vec2 point3, Vec2 point4)
    : points{point1, point2, point3, point4}, count(4), edgeCount(4) {
    edges[0] = Edge2D(point4, point2);  // right: bottom-right to top-right
    edges[1] = Edge2D(point3, point4);  // bottom: bottom-left to bottom-right
    edges[2] = Edge2D(point3, point1);  // left: bottom-left to top-left
    edges[3] = Edge2D(point1, point2);  // top: top-left to top-right
}

// The list must hold at least four items, because indexing a span is not checked; further items
// are ignored.
QuadrangleArea2D::QuadrangleArea2D(std::span<const Vec2> pointsList)
    : QuadrangleArea2D(pointsList[0], pointsList[1], pointsList[2], pointsList[3]) {}

Bounds QuadrangleArea2D::GetBounds() const {
    Vec2 lo = PointAt(0), hi = PointAt(0);
    for (int i = 1; i < count; ++i) {
        lo = glm::min(lo, points[i]);
        hi = glm::max(hi, points[i]);
    }
    // The result is a centre and half-sizes, so corners spanning 2 to 6 in x give centre 4 and
    // extent 2.
    Vec2 half = (hi - lo) / 2.f;
    return {Vec3(lo + half, 0.f), Vec3(half, 0.f)};
}

Bounds QuadrangleArea2D::GetPositiveBounds() const {
    Bounds b = GetBounds();
    // Using the extents as the centre puts the minimum at zero: the 2 to 6 span becomes centre 2,
    // extent 2, which is 0 to 4.
    return {b.extents, b.extents};
}

Edge2D QuadrangleArea2D::GetEdge(Direction direction) const {
    switch (direction) {
        case Direction::Left:
            return EdgeLeft();
        case Direction::Right:
            return EdgeRight();
        case Direction::Up:
            return EdgeTop();
        case Direction::Down:
            return EdgeBottom();
    }
    ThrowUnknownDirection(direction, "QuadrangleArea2D::GetEdge");
}

Vec2 QuadrangleArea2D::ClampPoint(Vec2 point) const {
    // All four limits are taken at the original point, so the clamped x does not alter the y
    // limits.
    float xl = EdgeLeft().ProjectPointOnY(point).x;
    float xr = EdgeRight().ProjectPointOnY(point).x;
    float yt = EdgeTop().ProjectPointOnX(point).y;
    float yb = EdgeBottom().ProjectPointOnX(point).y;
    float x = point.x < xl ? xl : (point.x > xr ? xr : point.x);
    float y = point.y < yb ? yb : (point.y > yt ? yt : point.y);
    return {x, y};
}

bool QuadrangleArea2D::IsContainsPoint(Vec2 point) const {
    return Utilites::GeometryUtilities::IsPointInQuadrangle(point, Point0(), Point1(), Point2(), Point3());
}

bool QuadrangleArea2D::IsContainsArea(const QuadrangleArea2D& otherArea) const {
    for (int i = 0; i < otherArea.count; ++i)
        if (!IsContainsPoint(otherArea.points[i])) return false;
    return true;
}

bool QuadrangleArea2D::IsIntersectArea(const QuadrangleArea2D& otherArea) const {
    for (int i = 0; i < otherArea.count; ++i)
        if (IsContainsPoint(otherArea.points[i])) return true;
    // The second pass catches this area lying wholly inside the other, where no corner of the
    // other is inside this one.
    for (int i = 0; i < count; ++i)
        if (otherArea.IsContainsPoint(points[i])) return true;
    return false;
}

bool QuadrangleArea2D::Equals(const QuadrangleArea2D& other) const {
    if (count != other.count) return false;
    for (int i = 0; i < count; ++i) {
        Vec2 d = points[i] - other.points[i];
        // Compares squared distances, so the limit is about 1e-5 squared; the negated test makes a
        // NaN corner unequal.
        if (!(glm::dot(d, d) < 9.9999994e-11f)) return false;
    }
    return true;
}

void QuadrangleArea2D::DrawEdgesGizmos(engine::Color color) const {
    for (int i = 0; i < edgeCount; ++i) edges[i].DrawGizmos(color);
}

}  // namespace Lumiro::Objects
