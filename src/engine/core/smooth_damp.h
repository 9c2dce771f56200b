#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

/// Moves `current` towards `target` like a critically damped spring that settles in about `smoothTime`
/// seconds (0.1 to 0.5 is usual; at least 0.0001 is used) and never overshoots the target. `velocity`
/// is the spring's state: keep one per damped value, start it at 0, and pass the same one every frame.
/// `maxSpeed` caps the speed in units per second. A `deltaTime` of 0 or less changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

/// The same for a point: the speed cap applies to the vector's length.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
