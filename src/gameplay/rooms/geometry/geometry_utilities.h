#pragma once

#include "engine/core/math.h"

namespace Lumiro::Utilites::GeometryUtilities {

/// (p1.x - p3.x)(p2.y - p3.y) - (p2.x - p3.x)(p1.y - p3.y): which side of p2-p3 the point p1 lies on.
[[nodiscard]] float Sign(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
/// Inside unless the three signs disagree; points on an edge or a corner are inside, either winding.
[[nodiscard]] bool IsPointInTriangle(engine::Vec2 point, engine::Vec2 v1, engine::Vec2 v2, engine::Vec2 v3);
/// Split along the a-d diagonal (top-left to bottom-right for corners a, b, c, d in area order).
[[nodiscard]] bool IsPointInQuadrangle(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c,
                                       engine::Vec2 d);
/// Segment p1-p2 against q1-q2; ends count. `intersection` is (0, 0) on a miss.
bool TryGetLineSegmentIntersection(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 q1, engine::Vec2 q2,
                                   engine::Vec2& intersection);
/// |d| < max(1e-6 |d|, 8 x the smallest positive float): in effect only an exact zero.
[[nodiscard]] bool IsApproximatelyZero(float determinant);

}  // namespace Lumiro::Utilites::GeometryUtilities
