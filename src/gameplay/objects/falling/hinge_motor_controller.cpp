/*
 * Drives the hinge motor from the physics step: UpdateMotor picks a target speed from the joint
 * angle, eases `currentSpeed` towards it and writes the result to the joint. `isActive` gates this
 * loop and is switched by StartMotor and StopMotor. InitializeMotor has to run first, as it sets
 * the starting speed and the limits.
 */
#include "gameplay/objects/falling/hinge_motor_controller.h"

#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Lumiro::Objects::Obstacles {

void HingeMotorController::OnCreate() {
    hingeJointComponent = GetObject().Get<engine::HingeJoint>();
    InitializeMotor();
}

void HingeMotorController::InitializeMotor() {
    // The inversion is stored in the sign of `swingSpeed` (30 becomes -30), so this must run once
    // per component; a second call would flip it back.
    if (settings.invertSwingDirection) settings.swingSpeed = -settings.swingSpeed;
    motor = {settings.swingSpeed, 1000.f};
    if (hingeJointComponent) {
        hingeJointComponent->SetLimits({-settings.maxAngle, settings.maxAngle});
        hingeJointComponent->SetUseLimits(true);
    }
    currentSpeed = settings.swingSpeed;
}

void HingeMotorController::OnPhysicsStep() {
    if (!isActive) return;
    if (settings.enablePendulum)
        UpdateMotor();
    else
        StopMotor();
}

void HingeMotorController::UpdateMotor() {
    if (!hingeJointComponent) return;
    // Between the two reversal zones the target is the current speed, so the swing keeps its
    // course.
    float target = currentSpeed;
    const float angle = hingeJointComponent->JointAngle();
    // With a limit of 30 and a buffer of 5, the zones begin at 25 and -25. The target is -30 in
    // the upper zone and 30 in the lower one, inverted or not, because the choice of sign cancels
    // the negation made in InitializeMotor.
    if (angle >= settings.maxAngle - settings.angleBuffer)
        target = settings.invertSwingDirection ? settings.swingSpeed : -settings.swingSpeed;
    else if (angle <= settings.angleBuffer - settings.maxAngle)
        target = settings.invertSwingDirection ? -settings.swingSpeed : settings.swingSpeed;
    const float next =
        settings.useSmoothTransition
            ? engine::SmoothDamp(currentSpeed, target, velocity, settings.smoothTime, GetTime().deltaTime)
            : target;
    currentSpeed = next;
    motor.speed = next;
    hingeJointComponent->SetMotor(motor);
    hingeJointComponent->SetUseMotor(true);
}

void HingeMotorController::StartMotor() {
    isActive = true;
    if (!hingeJointComponent) return;
    // `motor` still holds the last driven speed, since StopMotor sends a separate zero motor and
    // leaves this one untouched.
    hingeJointComponent->SetMotor(motor);
    hingeJointComponent->SetUseMotor(true);
}

void HingeMotorController::StopMotor() {
    isActive = false;
    if (hingeJointComponent) hingeJointComponent->SetMotor({0.f, 0.f});
}

void HingeMotorController::SetSwingSpeed(float speed) {
    // Setting `currentSpeed` too makes the change immediate instead of eased.
    settings.swingSpeed = currentSpeed = speed;
    motor.speed = speed;
    if (hingeJointComponent) hingeJointComponent->SetMotor(motor);
}

void HingeMotorController::SetMaxAngle(float angle) {
    // UpdateMotor reads this value, so the reversal points move along with the joint's limits.
    settings.maxAngle = angle;
    if (hingeJointComponent) hingeJointComponent->SetLimits({-angle, angle});
}

void HingeMotorController::SetEnablePendulum(bool value) {
    settings.enablePendulum = value;
    if (value)
        StartMotor();
    else
        StopMotor();
}

}  // namespace Lumiro::Objects::Obstacles
