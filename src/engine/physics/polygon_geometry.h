#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Convex pieces the simulation accepts (3 to 8 vertices, counter-clockwise, no two closer than `weld`,
/// no three on one line, area above `minArea`) made from the polygon `points`: their convex hull, split
/// into a fan when it has more than eight vertices.
struct ConvexPieces {
    std::vector<std::vector<Vec2>> pieces;  ///< Empty when the input cannot be used.
    std::string error;                      ///< Why the input cannot be used.
    bool wasConcave = false;  ///< Some points lay inside the hull (or on its edges) and were dropped.
};
ConvexPieces MakeConvexPieces(std::span<const Vec2> points, float weld = 0.003f, float minArea = 1e-5f);

/// The convex hull, counter-clockwise, without points closer than `weld` or on the hull's edges.
std::vector<Vec2> ConvexHull(std::span<const Vec2> points, float weld = 0.003f);

/// Twice the signed area (positive when counter-clockwise).
float SignedArea2(std::span<const Vec2> polygon);

}  // namespace engine
