#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A circle of `radius` around the offset; a non-uniform scale takes the larger axis.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, ColliderSettings settings = {})
        : Collider(settings), radius(radius) {}
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value);
    bool BuildShapes(const Mat3& localToBody, std::vector<ColliderShape>& out,
                     std::string& problem) const override;

private:
    float radius;
};

}  // namespace engine
