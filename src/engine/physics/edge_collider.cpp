/*
 * Turns a polyline into one chain shape in the body's frame. The spacing rule runs on the
 * transformed points, since an object's scale can bring apart points together: 0.01 units at scale
 * 0.5 become 0.005, and the second is dropped.
 */
#include "engine/physics/edge_collider.h"

namespace engine {
namespace {

constexpr float minimumSpacing = 0.006f;  // the simulation refuses chain points closer than 0.005

// Compares with the last kept point, not the previous input, so x values 0, 0.004, 0.008 keep 0
// and 0.008.
std::vector<Vec2> Spaced(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    for (Vec2 p : points)
        if (kept.empty() || glm::length(p - kept.back()) >= minimumSpacing) kept.push_back(p);
    return kept;
}

}  // namespace

void EdgeCollider::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    ShapeChanged();
}

bool EdgeCollider::BuildShapes(const Mat3& toBody, std::vector<ColliderShape>& out,
                               std::string& problem) const {
    std::vector<Vec2> moved;
    moved.reserve(points.size());
    for (Vec2 p : points) moved.push_back(Vec2(toBody * Vec3(p + Offset(), 1.f)));
    ColliderShape chain;
    chain.kind = ColliderShape::Kind::Chain;
    chain.points = Spaced(moved);
    if (chain.points.size() < 2) {
        // Points that are fine unscaled but collapse under the transform give false with no
        // message.
        if (Spaced(points).size() < 2)
            problem = "an edge collider needs at least two points 0.006 units or more apart";
        return false;
    }
    out.push_back(std::move(chain));
    return true;
}

}  // namespace engine
