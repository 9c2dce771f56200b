#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "gameplay/rooms/geometry/bounds.h"
#include "gameplay/rooms/geometry/edge_2d.h"

namespace Lumiro::Objects {

/// A four-cornered area of the plane: a room, a body's box. Corners in the fixed order top-left
/// (Point0), top-right (Point1), bottom-left (Point2), bottom-right (Point3); edges Right (Point3 to
/// Point1), Bottom (Point2 to Point3), Left (Point2 to Point0), Top (Point0 to Point1), so on an upright
/// area vertical edges run up and horizontal ones right. Stored inline, no heap; the default value is
/// empty (no corners).
class QuadrangleArea2D {
public:
    QuadrangleArea2D() = default;
    QuadrangleArea2D(engine::Vec2 point1, engine::Vec2 point2, engine::Vec2 point3, engine::Vec2 point4);
    /// Items 0 to 3 of the list.
    explicit QuadrangleArea2D(std::span<const engine::Vec2> pointsList);

    [[nodiscard]] std::vector<engine::Vec2> Points() const {
        return {points.begin(), points.begin() + count};
    }
    [[nodiscard]] std::vector<Edge2D> Edges() const { return {edges.begin(), edges.begin() + edgeCount}; }
    [[nodiscard]] int PointsCount() const { return count; }

    [[nodiscard]] Edge2D EdgeRight() const { return EdgeAt(0); }
    [[nodiscard]] Edge2D EdgeBottom() const { return EdgeAt(1); }
    [[nodiscard]] Edge2D EdgeLeft() const { return EdgeAt(2); }
    [[nodiscard]] Edge2D EdgeTop() const { return EdgeAt(3); }
    [[nodiscard]] engine::Vec2 Point0() const { return PointAt(0); }
    [[nodiscard]] engine::Vec2 Point1() const { return PointAt(1); }
    [[nodiscard]] engine::Vec2 Point2() const { return PointAt(2); }
    [[nodiscard]] engine::Vec2 Point3() const { return PointAt(3); }
    /// The average of the four corners.
    [[nodiscard]] engine::Vec2 Center() const { return (Point0() + Point1() + Point2() + Point3()) * 0.25f; }

    /// Axis-aligned box of the corners, z 0.
    [[nodiscard]] Bounds GetBounds() const;
    /// GetBounds() moved so that its minimum is the origin.
    [[nodiscard]] Bounds GetPositiveBounds() const;
    [[nodiscard]] Edge2D GetEdge(Direction direction) const;
    /// The point pulled inside: x between the left and right edges at its height, y between the bottom
    /// and top edges at its x.
    [[nodiscard]] engine::Vec2 ClampPoint(engine::Vec2 point) const;
    /// Borders and corners count as inside.
    [[nodiscard]] bool IsContainsPoint(engine::Vec2 point) const;
    /// Every corner of the other inside; true for an empty other.
    [[nodiscard]] bool IsContainsArea(const QuadrangleArea2D& otherArea) const;
    /// Some corner of one inside the other (only corners are tested: a plus-sign crossing is no
    /// intersection).
    [[nodiscard]] bool IsIntersectArea(const QuadrangleArea2D& otherArea) const;
    /// Same count and corners closer than 1e-5; edges are not compared.
    [[nodiscard]] bool Equals(const QuadrangleArea2D& other) const;
    /// Editor aid: the four edges on the debug overlay.
    void DrawEdgesGizmos(engine::Color color = engine::Color{0.f, 0.f, 1.f, 1.f}) const;

private:
    [[nodiscard]] Edge2D EdgeAt(int i) const { return i < edgeCount ? edges[i] : Edge2D{}; }
    [[nodiscard]] engine::Vec2 PointAt(int i) const { return i < count ? points[i] : engine::Vec2(0.f); }

    std::array<engine::Vec2, 4> points{};
    std::array<Edge2D, 4> edges{};
    std::uint16_t count = 0;
    std::uint16_t edgeCount = 0;
};

}  // namespace Lumiro::Objects
