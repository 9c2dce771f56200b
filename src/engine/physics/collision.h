#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;
class Object;

/// One point of a collision contact, as seen by the collider that receives it.
struct ContactPoint {
    Vec2 point{0.f};         ///< World position of the point.
    Vec2 normal{0.f};        ///< Unit normal pointing from the other collider towards the receiver.
    float separation = 0.f;  ///< Units; negative while the shapes overlap.
    /// Receiver's velocity at the point minus the other's, in units per second, taken before the step
    /// resolved the contact (so a landing reads its speed).
    Vec2 relativeVelocity{0.f};
    float normalImpulse = 0.f;  ///< The impulse the step applied along the normal (mass x units / s).
    Collider* other = nullptr;  ///< The collider met at this point (valid while it lives).
};

/// A collision contact between two colliders, passed to OnCollisionEnter, Stay and Exit of the
/// components of the receiving collider's object (and of its rigidbody's object). The pointers are
/// valid during the call only.
struct Collision {
    Collider* collider = nullptr;        ///< The other collider: the one touched.
    Rigidbody* rigidbody = nullptr;      ///< Its rigidbody, or nullptr for a static collider.
    Collider* ownCollider = nullptr;     ///< The receiver's collider.
    Rigidbody* ownRigidbody = nullptr;   ///< The receiver's rigidbody, or nullptr.
    Vec2 relativeVelocity{0.f};          ///< Receiver minus other, units per second (first point's value).
    std::vector<ContactPoint> contacts;  ///< Empty on OnCollisionExit.

    /// The object touched: the other rigidbody's object, or the other collider's when it has none.
    [[nodiscard]] Object& GetObject() const;
};

}  // namespace engine
