#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
struct Collision;
class Object;
}  // namespace engine

namespace Lumiro::Entities {
class Death;
}

namespace Lumiro::Objects::Obstacles::Utilities {

/// The base of everything that kills: touching it, as a trigger or in a collision, kills a living cat.
/// Only an object that carries a Death component itself (not on a child or a parent) and has a
/// CharacterObject on it or below it can die; anything else touching it is ignored. The cat is thrown
/// away from this object.
///
/// Subclasses change what a touch does through the two handlers below (the lava kills only from one
/// side, a projectile recycles itself after a hit).
class DeathTrigger : public engine::Component {
public:
    /// Kills `target` when it can die: true when Death.Die was called (also when the cat is immortal and
    /// nothing happened), false when there is no Death on it, no character, or the character is dead.
    bool TryInvokeDeath(engine::Object& target);
    /// Whether `target` itself carries a Death component, and which.
    static bool HasDeathComponent(const engine::Object& target, Entities::Death*& death);

    void OnTriggerEnter(engine::Collider& other) final { HandleTriggerEnter(other); }
    void OnCollisionEnter(const engine::Collision& collision) final { HandleCollisionEnter(collision); }

protected:
    /// A trigger contact began: kills the other collider's object.
    virtual void HandleTriggerEnter(engine::Collider& other);
    /// A collision began: kills the colliding object.
    virtual void HandleCollisionEnter(const engine::Collision& collision);
};

}  // namespace Lumiro::Objects::Obstacles::Utilities
