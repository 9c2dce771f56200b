#pragma once

#include "engine/core/math.h"
#include "gameplay/rooms/geometry/direction.h"

namespace Lumiro::Objects {

/// A segment of the plane from Point0 to Point1 (world or local units, as its user keeps them).
/// A small value, copied freely.
struct Edge2D {
    engine::Vec2 Point0{0.f};
    engine::Vec2 Point1{0.f};

    Edge2D() = default;
    Edge2D(engine::Vec2 point0, engine::Vec2 point1) : Point0(point0), Point1(point1) {}

    [[nodiscard]] float Length() const;
    [[nodiscard]] engine::Vec2 Center() const { return (Point0 + Point1) * 0.5f; }
    /// Point1 - Point0, normalised; zero for an edge of 1e-5 or shorter.
    [[nodiscard]] engine::Vec2 Direction() const;
    [[nodiscard]] engine::Vec2 Min() const;
    [[nodiscard]] engine::Vec2 Max() const;
    /// Direction turned a quarter turn counter-clockwise: (-d.y, d.x). Not oriented outward of any area.
    [[nodiscard]] engine::Vec2 Normal() const;

    /// Point0 + (Point1 - Point0) * clamp(progress, 0, 1).
    [[nodiscard]] engine::Vec2 Interpolate(float progress) const;
    /// length / Length (no guard for a zero-length edge).
    [[nodiscard]] float LengthToProgress(float length) const;
    /// Unclamped progress of the point's x (or y) between the ends; infinite or NaN when the edge has
    /// no extent on that axis.
    [[nodiscard]] float GetProjectionProgressX(engine::Vec2 point) const;
    [[nodiscard]] float GetProjectionProgressY(engine::Vec2 point) const;
    /// The point of the edge at the point's x (or y), clamped to the ends.
    [[nodiscard]] engine::Vec2 ProjectPointOnX(engine::Vec2 point) const;
    [[nodiscard]] engine::Vec2 ProjectPointOnY(engine::Vec2 point) const;
    /// Left or Right project on x, Up or Down on y.
    [[nodiscard]] engine::Vec2 GetProjectionForAxis(engine::Vec2 point, Objects::Direction direction) const;
    /// The nearer of the x and y projections; a tie gives the y projection.
    [[nodiscard]] engine::Vec2 GetNearestProjection(engine::Vec2 point) const;
    /// Whether the two edges overlap (touching counts) on the axis perpendicular to `direction`: one
    /// would meet the other moving along `direction`. A zero direction gives true.
    [[nodiscard]] bool IsCanProjectOnto(const Edge2D& otherEdge, engine::Vec2 direction) const;
    /// The ray from `startPoint` along `direction` against this segment. Both ends and the start itself
    /// count; parallel rays never hit. `intersectionPoint` is (0, 0) on a miss.
    bool TryGetIntersection(engine::Vec2 startPoint, engine::Vec2 direction,
                            engine::Vec2& intersectionPoint) const;
    /// The centre of one side of the edge's bounding box.
    [[nodiscard]] engine::Vec2 GetBoundsSideCenter(Objects::Direction sideDirection) const;

    /// Exact equality, end for end (an edge and its reverse differ).
    [[nodiscard]] bool Equals(const Edge2D& other) const {
        return Point0 == other.Point0 && Point1 == other.Point1;
    }
    /// Editor aid: the segment on the debug overlay.
    void DrawGizmos(engine::Color color = engine::Color{0.f, 0.f, 1.f, 1.f}) const;
};

}  // namespace Lumiro::Objects
