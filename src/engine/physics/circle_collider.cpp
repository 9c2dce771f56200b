/*
 * Builds one circle in the body's frame, its radius scaled by the longer of the matrix's two axis
 * columns, so rotation and mirroring leave it unchanged: radius 0.5 under scale (2, 3) becomes
 * 1.5.
 */
#include "engine/physics/circle_collider.h"

#include <algorithm>

namespace engine {

void CircleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

bool CircleCollider::BuildShapes(const Mat3& toBody, std::vector<ColliderShape>& out,
                                 std::string& problem) const {
    (void)problem;
    float scale = std::max(glm::length(Vec2(toBody[0])), glm::length(Vec2(toBody[1])));
    ColliderShape circle;
    circle.kind = ColliderShape::Kind::Circle;
    circle.center = Vec2(toBody * Vec3(Offset(), 1.f));
    circle.radius = std::abs(radius) * scale;
    if (circle.radius < 0.0025f) return false;
    out.push_back(std::move(circle));
    return true;
}

}  // namespace engine
