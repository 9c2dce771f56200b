/*
 * Makes each component of a vector non-negative on its own, leaving the length unchanged.
 */
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace Lumiro::Utilites::Vector3Extensions {

/// (|x|, |y|, |z|).
[[nodiscard]] inline engine::Vec3 Abs(engine::Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace Lumiro::Utilites::Vector3Extensions
