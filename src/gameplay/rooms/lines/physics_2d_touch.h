#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/physics/collision.h"

namespace Lumiro::Utilites {

/// Whether a contact comes from a wanted side with enough speed: embedded in what senses landings,
/// head bumps and side hits. A contact counts when its relative speed reaches `forceThreshold` (or the
/// threshold is 0) and dot(idealTouchVector, normal) is at least 1 - dotProductMaxDeviation. Normals
/// are as the physics reports them to the receiving body (pointing towards it).
struct Physics2DTouch {
    engine::Vec2 idealTouchVector{0.f, -1.f};  ///< The normal of a perfect touch; (0, -1): landing on it.
    float dotProductMaxDeviation = 0.2f;       ///< 0 to 2: how far the dot product may fall short of 1.
    float forceThreshold = 0.f;                ///< Units per second, at least 0; 0 ignores speed.

    [[nodiscard]] bool IsTouched(std::span<const engine::ContactPoint> contactPoints) const {
        for (const auto& c : contactPoints) {
            bool strongEnough = forceThreshold == 0.f || glm::length(c.relativeVelocity) >= forceThreshold;
            if (strongEnough && dotProductMaxDeviation + glm::dot(idealTouchVector, c.normal) >= 1.f)
                return true;
        }
        return false;
    }
};

}  // namespace Lumiro::Utilites
