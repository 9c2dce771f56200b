#pragma once

#include "engine/core/math.h"

namespace Lumiro::Utilites {
class CustomLine;
}

namespace Lumiro::Objects::Gates {

/// Whether a character at `position` has reached a gate line's start: the ray from it along the line's
/// world direction meets a crossbar `threshold` long through the start point, across the line. So its
/// centre is on the near side of the start and within half the threshold of the line.
[[nodiscard]] bool ReachesGateStart(const Utilites::CustomLine& line, engine::Vec2 position, float threshold);

}  // namespace Lumiro::Objects::Gates
