#pragma once

#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"

namespace Lumiro::Utilites::Rigidbody2DExtensions {

/// Pushes the body away from `explosionPosition`: full `explosionForce` at the centre, falling
/// linearly to nothing one unit away. A non-zero `upwardsModifier` lifts the push direction by that
/// much before normalising.
void AddExplosionForce(engine::Rigidbody& rb, float explosionForce, engine::Vec2 explosionPosition,
                       float upwardsModifier = 0.f, engine::ForceMode mode = engine::ForceMode::Force);

}  // namespace Lumiro::Utilites::Rigidbody2DExtensions
