#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Lumiro {

/// The part of `bounds` that none of `areas` covers (each area taken as the convex hull of its points,
/// in any order), as convex pieces with their corners counter-clockwise: the rock round a level's
/// rooms, drawn as shapes instead of through a mask. The pieces are bands between the heights where an
/// area starts, ends or crosses another, merged upwards while their sides run straight on. A corner of
/// one piece that lies on another's top or bottom is a corner of that one too, so the pieces meet
/// without cracks under any transform. Areas that touch or overlap leave no rock between them.
std::vector<std::vector<engine::Vec2>> CutOutAreas(const engine::Rect& bounds,
                                                   std::span<const std::vector<engine::Vec2>> areas);

}  // namespace Lumiro
