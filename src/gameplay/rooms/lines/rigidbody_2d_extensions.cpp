/*
 * Applies a push that weakens with distance from a point.
 */
#include "gameplay/rooms/lines/rigidbody_2d_extensions.h"

namespace Lumiro::Utilites::Rigidbody2DExtensions {

using engine::Vec2;

void AddExplosionForce(engine::Rigidbody& rb, float explosionForce, Vec2 explosionPosition,
                       float upwardsModifier, engine::ForceMode mode) {
    Vec2 v = rb.Position() - explosionPosition;
    float distance = glm::length(v);
    // At the exact centre without a modifier the direction is zero, which avoids dividing by zero
    // and gives no push.
    Vec2 direction = upwardsModifier != 0.f ? engine::SafeNormalize({v.x, v.y + upwardsModifier})
                                            : (distance > 0.f ? v / distance : Vec2(0.f));
    // Uses the distance before any lift: at 0.25 units a force of 10 gives 7.5.
    float strength = explosionForce * engine::Clamp01(1.f - distance);
    rb.AddForce(direction * strength, mode);
}

}  // namespace Lumiro::Utilites::Rigidbody2DExtensions
