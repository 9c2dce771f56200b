#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

namespace physics_detail {
struct JointRecord;
}

class Rigidbody;
class PhysicsWorld;

/// The drive of a hinge.
struct JointMotor {
    float speed = 0.f;          ///< Degrees per second, counter-clockwise.
    float maxTorque = 10000.f;  ///< Mass x units^2 / s^2; the motor pushes no harder.
};
/// The range of a hinge's angle.
struct JointLimits {
    float lower = 0.f;  ///< Degrees.
    float upper = 0.f;  ///< Degrees, at least `lower`.
};
/// Where and how a hinge pins its body.
struct HingeJointSettings {
    Vec2 anchor{0.f};                     ///< In the object's local space.
    Handle<Rigidbody> connectedBody;      ///< Empty: the world.
    std::optional<Vec2> connectedAnchor;  ///< In the connected object's local space (the world's with no
                                          ///< body); unset: wherever the anchor is when first pinned.
    bool useMotor = false;
    JointMotor motor;
    bool useLimits = false;
    JointLimits limits;
    bool enableCollision = false;  ///< Whether the two connected bodies still collide.
};

/// Pins its object's Rigidbody (required on the same object) to another body, or to the world, at one
/// point, around which it can turn. The angle is that of this body relative to the connected one since
/// the joint was first made, in degrees counter-clockwise. An optional motor drives the relative
/// turning speed, and optional limits keep the angle in a range. Disabling the component frees the
/// body; enabling it again pins it with the same reference angle and anchors.
class HingeJoint final : public Component {
public:
    using Motor = JointMotor;
    using Limits = JointLimits;
    using Settings = HingeJointSettings;

    explicit HingeJoint(Settings settings = {})
        : settings(std::move(settings)), connectsToBody(static_cast<bool>(this->settings.connectedBody)) {}
    ~HingeJoint() override;

    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    [[nodiscard]] bool UseMotor() const { return settings.useMotor; }
    void SetUseMotor(bool on);
    [[nodiscard]] Motor GetMotor() const { return settings.motor; }
    void SetMotor(Motor motor);
    [[nodiscard]] bool UseLimits() const { return settings.useLimits; }
    void SetUseLimits(bool on);
    [[nodiscard]] Limits GetLimits() const { return settings.limits; }
    void SetLimits(Limits limits);
    void SetConnectedBody(Rigidbody* body);
    [[nodiscard]] Rigidbody* ConnectedBody() const { return settings.connectedBody.Get(); }

    /// Degrees; 0 while the joint is not in the simulation.
    [[nodiscard]] float JointAngle() const;
    /// Degrees per second.
    [[nodiscard]] float JointSpeed() const;
    /// Whether the joint holds its bodies now.
    [[nodiscard]] bool InSimulation() const;
    /// The anchor in the world.
    [[nodiscard]] Vec2 WorldAnchor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsWorld::Impl;
    Settings settings;
    std::optional<float> referenceAngle;  ///< Radians, fixed when first pinned.
    bool connectsToBody = false;          ///< A body was given: while it is gone, nothing is pinned.
    bool warned = false;
    PhysicsWorld* world = nullptr;  ///< Set while registered with the physics world.
    physics_detail::JointRecord* record = nullptr;
};

}  // namespace engine
