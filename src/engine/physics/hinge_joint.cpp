/*
 * Keeps a hinge's settings on the component and mirrors each change into the live Box2D joint, if
 * there is one. Enabling registers the hinge with the physics world, which makes the joint when
 * its bodies exist; disabling removes it, while anchors and reference angle stay here for the next
 * time. Angles are degrees outside and radians in Box2D.
 */
#include "engine/physics/hinge_joint.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/host/engine.h"
#include "engine/physics/physics_impl.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
b2RevoluteJoint* Revolute(const physics_detail::JointRecord* record) {
    return record && record->b2 ? static_cast<b2RevoluteJoint*>(record->b2) : nullptr;
}
// A sleeping pair is not solved, so a changed motor or limit would otherwise show no effect until
// something else woke it.
void Wake(b2RevoluteJoint* joint) {
    joint->GetBodyA()->SetAwake(true);
    joint->GetBodyB()->SetAwake(true);
}
}  // namespace

HingeJoint::~HingeJoint() {
    if (record && world) world->Internal().RemoveJoint(*this);
}

void HingeJoint::OnEnable() {
    world = &GetEngine().GetPhysics();
    world->Internal().AddJoint(*this);
}

void HingeJoint::OnDisable() {
    if (world) world->Internal().RemoveJoint(*this);
}

void HingeJoint::SetUseMotor(bool on) {
    settings.useMotor = on;
    if (auto* j = Revolute(record)) {
        j->EnableMotor(on);
        Wake(j);
    }
}

void HingeJoint::SetMotor(Motor motor) {
    settings.motor = motor;
    if (auto* j = Revolute(record)) {
        j->SetMotorSpeed(motor.speed * Deg2Rad);
        j->SetMaxMotorTorque(std::max(0.f, motor.maxTorque));
        Wake(j);
    }
}

void HingeJoint::SetUseLimits(bool on) {
    settings.useLimits = on;
    if (auto* j = Revolute(record)) {
        j->EnableLimit(on);
        Wake(j);
    }
}

void HingeJoint::SetLimits(Limits limits) {
    settings.limits = limits;
    if (auto* j = Revolute(record)) {
        // Box2D asserts lower <= upper, so swapped limits are put in order: 30 and -30 give -30 to
        // 30 degrees.
        j->SetLimits(std::min(limits.lower, limits.upper) * Deg2Rad,
                     std::max(limits.lower, limits.upper) * Deg2Rad);
        Wake(j);
    }
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
    settings.connectedBody = body;
    // The old anchor and angle were measured against the former body; clearing them makes
    // TryCreateJoint take new ones from the present pose.
    settings.connectedAnchor.reset();
    referenceAngle.reset();
    connectsToBody = body != nullptr;
    warned = false;
    if (record && world) {
        world->Internal().DestroyJoint(*record);
        world->Internal().TryCreateJoint(*record);
    }
}

float HingeJoint::JointAngle() const {
    auto* j = Revolute(record);
    return j ? j->GetJointAngle() * Rad2Deg : 0.f;
}

float HingeJoint::JointSpeed() const {
    auto* j = Revolute(record);
    return j ? j->GetJointSpeed() * Rad2Deg : 0.f;
}

bool HingeJoint::InSimulation() const {
    return Revolute(record) != nullptr;
}

Vec2 HingeJoint::WorldAnchor() const {
    return GetObject().TransformPoint(settings.anchor);
}

}  // namespace engine
