#pragma once

#include "engine/core/math.h"

namespace Lumiro::Objects {

/// An axis-aligned box by its centre and half-extents (z is 0 for areas of the plane). World units.
struct Bounds {
    engine::Vec3 center{0.f};
    engine::Vec3 extents{0.f};

    [[nodiscard]] engine::Vec3 Min() const { return center - extents; }
    [[nodiscard]] engine::Vec3 Max() const { return center + extents; }
    [[nodiscard]] engine::Vec3 Size() const { return extents * 2.f; }
    [[nodiscard]] engine::Rect ToRect() const { return {engine::Vec2(Min()), engine::Vec2(Max())}; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Lumiro::Objects
