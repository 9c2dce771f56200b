/*
 * Measures a segment, projects points onto it and tests it against other segments and rays. A
 * projection turns the point's x or y into a progress along the edge, and Interpolate clamps that
 * and turns it back into a point. The progress divisions are unguarded, so an edge with no extent
 * on an axis yields an infinite or NaN progress.
 */
#include "gameplay/rooms/geometry/edge_2d.h"

#include <cmath>

#include "engine/render/debug_draw.h"
#include "gameplay/rooms/geometry/geometry_utilities.h"

namespace Lumiro::Objects {

using engine::Vec2;

namespace {
// Clamp that lets a NaN through (a point level with an edge that has no extent on the axis).
float ClampProgress(float p) {
    // An infinite progress ends up at 0 or 1, so it selects an end of the edge. NaN fails both
    // comparisons and is returned as it came.
    if (p < 0.f) return 0.f;
    if (p > 1.f) return 1.f;
    return p;
}
}  // namespace

float Edge2D::Length() const {
    return glm::length(Point1 - Point0);
}

Vec2 Edge2D::Direction() const {
    return engine::SafeNormalize(Point1 - Point0);
}

Vec2 Edge2D::Min() const {
    return glm::min(Point0, Point1);
}

Vec2 Edge2D::Max() const {
    return glm::max(Point0, Point1);
}

Vec2 Edge2D::Normal() const {
    Vec2 d = Direction();
    return engine::SafeNormalize(Vec2(-d.y, d.x));
}

Vec2 Edge2D::Interpolate(float progress) const {
    return Point0 + (Point1 - Point0) * ClampProgress(progress);
}

float Edge2D::LengthToProgress(float length) const {
    // Not clamped: on an edge 4 long, a length of 1 gives 0.25 and a length of 6 gives 1.5.
    return length / Length();
}

float Edge2D::GetProjectionProgressX(Vec2 point) const {
    return (point.x - Point0.x) / (Point1.x - Point0.x);
}

float Edge2D::GetProjectionProgressY(Vec2 point) const {
    return (point.y - Point0.y) / (Point1.y - Point0.y);
}

Vec2 Edge2D::ProjectPointOnX(Vec2 point) const {
    return Interpolate(GetProjectionProgressX(point));
}

Vec2 Edge2D::ProjectPointOnY(Vec2 point) const {
    return Interpolate(GetProjectionProgressY(point));
}

Vec2 Edge2D::GetProjectionForAxis(Vec2 point, Objects::Direction direction) const {
    switch (direction) {
        case Objects::Direction::Left:
        case Objects::Direction::Right:
            return ProjectPointOnX(point);
        case Objects::Direction::Up:
        case Objects::Direction::Down:
            return ProjectPointOnY(point);
    }
    ThrowUnknownDirection(direction, "Edge2D::GetProjectionForAxis");
}

Vec2 Edge2D::GetNearestProjection(Vec2 point) const {
    Vec2 a = ProjectPointOnX(point);
    Vec2 b = ProjectPointOnY(point);
    // For the edge (0, 0) to (4, 2) and the point (2, 2), the x projection is (2, 1) at distance 1
    // and the y projection is (4, 2) at distance 2, so (2, 1) is returned.
    return glm::distance(a, point) < glm::distance(b, point) ? a : b;
}

bool Edge2D::IsCanProjectOnto(const Edge2D& otherEdge, Vec2 direction) const {
    Vec2 n = engine::SafeNormalize(direction);
    // Both edges are flattened onto this perpendicular and their ranges compared. Moving along (0,
    // 1), edges spanning x 0 to 2 and 2 to 5 become -2 to 0 and -5 to -2, which touch at -2 and so
    // count.
    Vec2 axis(-n.y, n.x);
    float a0 = glm::dot(Point0, axis), a1 = glm::dot(Point1, axis);
    float b0 = glm::dot(otherEdge.Point0, axis), b1 = glm::dot(otherEdge.Point1, axis);
    float minA = std::min(a0, a1), maxA = std::max(a0, a1);
    float minB = std::min(b0, b1), maxB = std::max(b0, b1);
    return maxA >= minB && minA <= maxB;
}

// Solves startPoint + d * t = Point0 + e * u, where t is the distance along the ray and u the
// progress along the edge. From (0, 0) along (1, 0) against (3, -1) to (3, 1), denom is 2, u is
// 0.5 and t is 3, so the hit is (3, 0).
bool Edge2D::TryGetIntersection(Vec2 startPoint, Vec2 direction, Vec2& intersectionPoint) const {
    intersectionPoint = Vec2(0.f);
    Vec2 d = engine::SafeNormalize(direction);
    Vec2 e = Point1 - Point0;
    Vec2 w = Point0 - startPoint;
    float denom = d.x * e.y - d.y * e.x;
    // Besides parallel rays, this catches a zero direction and an edge without length, and it must
    // come before the divisions.
    if (Utilites::GeometryUtilities::IsApproximatelyZero(denom)) return false;
    float u = (d.y * w.x - d.x * w.y) / denom;
    // Written as a negated comparison so that a NaN is rejected too; the test of t below works the
    // same way.
    if (!(u <= 1.f)) return false;
    float t = (e.y * w.x - e.x * w.y) / denom;
    if (!(t >= 0.f && u >= 0.f)) return false;
    intersectionPoint = startPoint + d * t;
    return true;
}

Vec2 Edge2D::GetBoundsSideCenter(Objects::Direction sideDirection) const {
    Vec2 lo = Min(), hi = Max();
    // The midpoint of the edge is also the centre of its bounding box. For (0, 0) to (4, 2), Right
    // gives (4, 1) and Up gives (2, 2).
    Vec2 mid = (Point0 + Point1) * 0.5f;
    switch (sideDirection) {
        case Objects::Direction::Left:
            return {lo.x, mid.y};
        case Objects::Direction::Right:
            return {hi.x, mid.y};
        case Objects::Direction::Up:
            return {mid.x, hi.y};
        case Objects::Direction::Down:
            return {mid.x, lo.y};
    }
    ThrowUnknownDirection(sideDirection, "Edge2D::GetBoundsSideCenter");
}

void Edge2D::DrawGizmos(engine::Color color) const {
    engine::DebugDraw::Line(Point0, Point1, color);
}

}  // namespace Lumiro::Objects
