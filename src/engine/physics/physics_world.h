#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Engine;
class Collider;

/// The settings of one physics world. Units are world units (about a metre: the cat is one unit tall).
struct PhysicsSettings {
    Vec2 gravity{0.f, -9.81f};  ///< Units per second squared.
    int velocityIterations = 8;
    int positionIterations = 3;
    bool allowSleeping = true;  ///< Bodies at rest for half a second stop being simulated until woken.
    /// Units. A collision contact whose two shapes overlap by less than this along the contact's tangent is
    /// ignored for that step: a box running over abutting boxes does not catch on their seams. Shapes
    /// thinner than this cannot be hit edge-on.
    float seamTolerance = 0.02f;
    /// Whether a ray that starts inside a collider reports it (at distance 0).
    bool queriesStartInColliders = true;
};

/// The 2D physics of one engine: bodies, colliders and joints, stepped every Time::PhysicsStep.
///
/// Per step (Engine::RunFrame): Step() first moves bodies whose object was moved (a teleport), applies
/// MovePosition, steps the simulation, writes the bodies' poses back into their objects, then gathers
/// contacts; DeliverContacts() raises the contact hooks of the components, always after the step, in
/// this order: exits, then enters, then stays; triggers before collisions of the same kind; pairs in the
/// order their colliders were first registered. Exits caused by switching a collider off (disabling it,
/// deactivating or destroying its object, disabling its rigidbody) are raised at once, inside that call,
/// to components whose objects are not being destroyed.
///
/// Triggers report enter, stay and exit between colliders of two bodies of which one at least is
/// kinematic or dynamic (two static colliders, a Rigidbody of type Static among them, never meet), except
/// two colliders of the same body. Collisions need one dynamic body.
///
/// Drawing: for bodies with interpolation, Interpolate() puts their objects at the pose between the last
/// two steps, and EndRender() (after the frame was drawn) puts back the simulated pose. Outside of drawing,
/// object transforms always hold the simulated pose.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine, PhysicsSettings settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- the frame (called by Engine::RunFrame) ------------------------------------------------------
    void Step(float seconds);
    void DeliverContacts();
    /// `alpha` in [0, 1]: how far the frame is between the previous step and the last.
    void Interpolate(float alpha);
    void EndRender();

    // --- settings ------------------------------------------------------------------------------------
    [[nodiscard]] const PhysicsSettings& Settings() const;
    [[nodiscard]] Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    /// See PhysicsSettings::seamTolerance; 0 turns the seam cure off.
    void SetSeamTolerance(float units);

    /// Whether colliders on layers a and b collide and trigger each other (all pairs do by default).
    void SetLayerCollision(int a, int b, bool collide);
    [[nodiscard]] bool LayersCollide(int a, int b) const;
    /// Makes two colliders pass through each other (no collision, no trigger), or undoes it.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    [[nodiscard]] bool IsCollisionIgnored(const Collider& a, const Collider& b) const;

    // --- queries (results in the order colliders were registered) --------------------------------------
    [[nodiscard]] std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0.f,
                                                    QueryFilter filter = {}) const;
    [[nodiscard]] std::vector<Collider*> OverlapCircle(Vec2 center, float radius,
                                                       QueryFilter filter = {}) const;
    [[nodiscard]] std::vector<Collider*> OverlapPoint(Vec2 point, QueryFilter filter = {}) const;
    /// The nearest collider along the ray; `direction` need not be unit length.
    [[nodiscard]] RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance,
                                     QueryFilter filter = {}) const;
    /// Every collider along the ray, nearest first, each once.
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                     QueryFilter filter = {}) const;

    /// Bodies in the simulation (rigidbodies and the static bodies of colliders without one).
    [[nodiscard]] size_t BodyCount() const;

    // --- the simulation's own sums, for what keeps account of a body it holds still -----------------
    /// Where a step of `seconds` takes a kinematic body at `position` moving at `velocity` (units per
    /// second), touching nothing that turns it: at most a fixed distance a step, as the simulation moves it.
    [[nodiscard]] static Vec2 KinematicStep(Vec2 position, Vec2 velocity, float seconds);
    /// The body angle (radians) a teleport to `degrees` gives a body whose angle is `current`: the same
    /// direction, within half a turn of `current`.
    [[nodiscard]] static float ContinuousAngle(float current, float degrees);

    class Impl;
    [[nodiscard]] Impl& Internal() const { return *impl; }

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
