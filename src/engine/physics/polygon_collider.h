#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A convex polygon through `points` (local space, shifted by the offset), in either winding. More than
/// eight vertices are split into several convex pieces; concave input takes its convex hull, with a
/// warning; points on one line, or an area too small to simulate, leave it out of the simulation with an
/// error that names the collider.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(
        std::vector<Vec2> points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},
        ColliderSettings settings = {})
        : Collider(settings), points(std::move(points)) {}
    [[nodiscard]] const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);
    bool BuildShapes(const Mat3& localToBody, std::vector<ColliderShape>& out,
                     std::string& problem) const override;

private:
    std::vector<Vec2> points;
};

}  // namespace engine
