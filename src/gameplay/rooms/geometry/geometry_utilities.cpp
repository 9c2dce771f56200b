/*
 * Answers side, containment and crossing questions with 2D cross products: the containment tests
 * combine signs from Sign, and the segment test solves p1 + r t = q1 + s u for both parameters.
 */
#include "gameplay/rooms/geometry/geometry_utilities.h"

#include <cmath>
#include <limits>

namespace Lumiro::Utilites::GeometryUtilities {

using engine::Vec2;

float Sign(Vec2 p1, Vec2 p2, Vec2 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool IsPointInTriangle(Vec2 point, Vec2 v1, Vec2 v2, Vec2 v3) {
    float d1 = Sign(point, v1, v2);
    float d2 = Sign(point, v2, v3);
    float d3 = Sign(point, v3, v1);
    bool hasNegative = d1 < 0.f || d2 < 0.f || d3 < 0.f;
    bool hasPositive = d1 > 0.f || d2 > 0.f || d3 > 0.f;
    return !(hasNegative && hasPositive);
}

bool IsPointInQuadrangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return IsPointInTriangle(point, a, b, d) || IsPointInTriangle(point, a, d, c);
}

bool IsApproximatelyZero(float determinant) {
    float a = std::fabs(determinant);
    return a < std::max(1e-6f * a, 8.f * std::numeric_limits<float>::denorm_min());
}

bool TryGetLineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2, Vec2& intersection) {
    intersection = Vec2(0.f);
    Vec2 r = p2 - p1;
    Vec2 s = q2 - q1;
    Vec2 w = q1 - p1;
    float denom = r.x * s.y - r.y * s.x;
    // Parallel segments stop here, even when they overlap on one line, since the divisions below
    // need a nonzero denominator.
    if (IsApproximatelyZero(denom)) return false;
    float u = (r.y * w.x - r.x * w.y) / denom;
    // Negated so that a NaN also counts as a miss.
    if (!(u >= 0.f && u <= 1.f)) return false;
    float t = (w.x * s.y - w.y * s.x) / denom;
    if (!(t >= 0.f && t <= 1.f)) return false;
    // For (0, 0)-(2, 0) against (1, -1)-(1, 1), denom is 4 and u and t are both 0.5, giving (1,
    // 0).
    intersection = p1 + r * t;
    return true;
}

}  // namespace Lumiro::Utilites::GeometryUtilities
