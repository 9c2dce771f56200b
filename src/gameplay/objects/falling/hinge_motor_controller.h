#pragma once

#include "engine/physics/hinge_joint.h"
#include "engine/scene/component.h"

namespace Lumiro::Objects::Obstacles {

/// Swings a rope on its hinge like a pendulum: the hinge's motor turns it at `swingSpeed` and, a little
/// before either limit (`angleBuffer` short of ±`maxAngle`), turns it back, easing through each reversal
/// in about `smoothTime`. Runs in the physics step; needs a HingeJoint on its own object.
class HingeMotorController : public engine::Component {
public:
    struct Settings {
        bool enablePendulum = true;
        float swingSpeed = 30.f;  ///< Degrees per second.
        float maxAngle = 30.f;    ///< Degrees; the joint's limits are ±maxAngle.
        float angleBuffer = 5.f;  ///< Degrees before a limit where the swing reverses.
        bool useSmoothTransition = true;
        float smoothTime = 0.2f;  ///< Seconds.
        bool invertSwingDirection = false;
    };
    HingeMotorController() = default;
    explicit HingeMotorController(Settings settings) : settings(settings) {}

    void InitializeMotor();
    void StartMotor();
    void StopMotor();
    virtual void UpdateMotor();
    void SetSwingSpeed(float speed);
    void SetMaxAngle(float angle);
    void SetSmoothTransition(bool value) { settings.useSmoothTransition = value; }
    void SetEnablePendulum(bool value);

    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] float CurrentSpeed() const { return currentSpeed; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    [[nodiscard]] engine::HingeJoint* Joint() const { return hingeJointComponent; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Settings settings;
    engine::HingeJoint* hingeJointComponent = nullptr;
    engine::JointMotor motor;
    bool isActive = true;
    float currentSpeed = 0.f;
    float velocity = 0.f;
};

}  // namespace Lumiro::Objects::Obstacles
