/*
 * Turns a sized rectangle into collision shapes in its body's frame. An unrotated, unsheared
 * matrix gives one exact box, and any other gives convex polygon pieces cut from the four
 * transformed corners. Resizing goes through ShapeChanged, so a registered collider is rebuilt at
 * once.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/physics/polygon_geometry.h"

namespace engine {

void BoxCollider::SetSize(Vec2 value) {
    size = value;
    ShapeChanged();
}

bool BoxCollider::BuildShapes(const Mat3& toBody, std::vector<ColliderShape>& out,
                              std::string& problem) const {
    constexpr float smallest = 0.0025f;  // half extent; anything thinner is scaled away, not simulated
    Vec2 half = glm::abs(size) * 0.5f;
    Vec2 offset = Offset();
    if (std::abs(toBody[0][1]) < 1e-6f && std::abs(toBody[1][0]) < 1e-6f) {
        // Unrotated in the body: an exact box (a mirror only moves its centre).
        Vec2 scale(toBody[0][0], toBody[1][1]);
        ColliderShape box;
        box.kind = ColliderShape::Kind::Box;
        box.center = Vec2(toBody * Vec3(offset, 1.f));
        // The magnitude is taken because a mirror makes the scale negative: half (1, 0.5) with
        // scale (-3, 1) gives (3, 0.5).
        box.halfExtents = glm::abs(half * scale);
        // Returns with `problem` untouched, which tells the caller that the box was merely scaled
        // to nothing.
        if (box.halfExtents.x < smallest || box.halfExtents.y < smallest) return false;
        out.push_back(std::move(box));
        return true;
    }
    Vec2 corners[4] = {offset + Vec2(-half.x, -half.y), offset + Vec2(half.x, -half.y),
                       offset + Vec2(half.x, half.y), offset + Vec2(-half.x, half.y)};
    for (Vec2& c : corners) c = Vec2(toBody * Vec3(c, 1.f));
    ConvexPieces pieces = MakeConvexPieces(corners);
    if (pieces.pieces.empty()) return false;
    (void)problem;
    for (auto& piece : pieces.pieces) out.push_back({ColliderShape::Kind::Polygon, std::move(piece)});
    return true;
}

}  // namespace engine
