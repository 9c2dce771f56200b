#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics_detail {
struct BodyRecord;
}

class Collider;
class PhysicsWorld;

/// How a Rigidbody moves; every value can also be changed in play.
struct RigidbodySettings {
    BodyType type = BodyType::Dynamic;
    float mass = 1.f;              ///< Of a dynamic body, spread over its colliders' area.
    float gravityScale = 1.f;      ///< 0 floats.
    float linearDamping = 0.f;     ///< Per second; 0 to a few.
    float angularDamping = 0.05f;  ///< Per second.
    bool fixedRotation = false;    ///< Never turns (the cat).
    bool interpolate = false;      ///< Drawn between the last two steps (smooth at any frame rate).
    bool continuous = false;       ///< Swept against other moving bodies too (fast small things).
    bool allowSleep = true;        ///< May rest out of the simulation after a while without motion.
    bool simulated = true;         ///< false takes the body and its colliders out of the simulation.
};

/// Makes its object (and the colliders on it and on its children that have no rigidbody of their own)
/// one body of the simulation. After each step the body's pose is written into the object; moving the
/// object (SetPosition, a parent moving) teleports the body there before the next step. To move a
/// kinematic body so that it carries and pushes what it meets, give it a velocity or use MovePosition.
///
/// Values can be read and set at any time; while the body is not in the simulation (the component
/// disabled, its object inactive) they are kept and applied when it comes back.
class Rigidbody final : public Component {
public:
    using Settings = RigidbodySettings;

    explicit Rigidbody(Settings settings = {}) : settings(settings) {}
    ~Rigidbody() override;

    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    [[nodiscard]] BodyType Type() const { return settings.type; }
    /// Switching in play keeps the pose. Turned static, it stops; turned kinematic, it keeps its velocity
    /// and goes on at it, deaf to gravity and pushes; turned dynamic, its contacts come back after one step.
    void SetType(BodyType type);
    [[nodiscard]] bool IsDynamic() const { return settings.type == BodyType::Dynamic; }
    [[nodiscard]] bool IsKinematic() const { return settings.type == BodyType::Kinematic; }
    [[nodiscard]] float Mass() const { return settings.mass; }
    void SetMass(float mass);
    [[nodiscard]] float GravityScale() const { return settings.gravityScale; }
    void SetGravityScale(float scale);
    [[nodiscard]] float LinearDamping() const { return settings.linearDamping; }
    void SetLinearDamping(float damping);
    [[nodiscard]] float AngularDamping() const { return settings.angularDamping; }
    void SetAngularDamping(float damping);
    [[nodiscard]] bool FixedRotation() const { return settings.fixedRotation; }
    void SetFixedRotation(bool fixed);
    [[nodiscard]] bool Interpolates() const { return settings.interpolate; }
    void SetInterpolate(bool on);
    [[nodiscard]] bool Continuous() const { return settings.continuous; }
    void SetContinuous(bool on);
    [[nodiscard]] bool Simulated() const { return settings.simulated; }
    void SetSimulated(bool on);
    /// Whether the body is in the simulation now (enabled, active and simulated).
    [[nodiscard]] bool InSimulation() const;

    /// The simulated pose (the object's pose except while a frame is drawn interpolated).
    [[nodiscard]] Vec2 Position() const;
    [[nodiscard]] float Rotation() const;  ///< Degrees, counter-clockwise.
    /// Teleports the body and its object.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    /// The body's own angle in radians, as the simulation keeps it (continuous across whole turns).
    [[nodiscard]] float BodyAngle() const;
    /// Puts the body at a pose the simulation would have given it: exactly at `position` and `radians`
    /// (its own angle), its object moved there as a step moves it (its rotation is left to the caller),
    /// with nothing to draw in between. For what kept its own account of a body it left still.
    void PlaceAsStepped(Vec2 position, float radians);
    /// Moves the body to `position` during the next step, at the velocity that takes it there: what it
    /// meets on the way is pushed (for kinematic bodies) and what stands on it is carried. The body's own
    /// velocity is restored after that step.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    [[nodiscard]] Vec2 Velocity() const;  ///< Units per second.
    void SetVelocity(Vec2 velocity);
    [[nodiscard]] float AngularVelocity() const;  ///< Degrees per second, counter-clockwise.
    void SetAngularVelocity(float degreesPerSecond);
    /// The velocity of the body's material at a world point.
    [[nodiscard]] Vec2 PointVelocity(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 WorldCenterOfMass() const;

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode::Impulse); }
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    /// Force mode: mass x units^2 / s^2 (torque); impulse mode: an angular impulse.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    [[nodiscard]] bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// The colliders in the simulation that move with this body.
    [[nodiscard]] std::vector<Collider*> AttachedColliders() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();
    friend class PhysicsWorld;
    friend class PhysicsWorld::Impl;
    Settings settings;
    Vec2 velocity{0.f};  ///< Kept while out of the simulation.
    float angularVelocity = 0.f;
    PhysicsWorld* world = nullptr;  ///< Set while registered with the physics world.
    physics_detail::BodyRecord* record = nullptr;
};

}  // namespace engine
