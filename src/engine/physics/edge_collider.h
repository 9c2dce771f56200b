#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// An open polyline through `points` (local space, shifted by the offset), solid from both sides and
/// smooth across its inner vertices. Points closer than 0.005 units to the previous one are dropped;
/// fewer than two leave it out of the simulation with an error.
class EdgeCollider final : public Collider {
public:
    explicit EdgeCollider(std::vector<Vec2> points = {{-0.5f, 0.f}, {0.5f, 0.f}},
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
