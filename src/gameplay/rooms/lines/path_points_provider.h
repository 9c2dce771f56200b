#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Lumiro::Utilites {

/// Something that gives a path as points in its own object's local frame, in order: a line, a sampled
/// curve. Consumers turn the path into a collider or a strip.
class IPathPointsProvider {
public:
    virtual ~IPathPointsProvider() = default;
    [[nodiscard]] virtual std::vector<engine::Vec3> GetPathPoints() const = 0;
};

}  // namespace Lumiro::Utilites
