/*
 * Connects a component's settings to a Box2D body through `record`, which registering with the
 * physics world in OnEnable() supplies. While there is no record, getters answer from the object's
 * pose or the stored velocities, and setters only store their value. With one, simple changes go
 * straight to the body, while the rest pass through the world, which also carries out teleports
 * and queued moves.
 */
#include "engine/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "engine/host/engine.h"
#include "engine/physics/physics_impl.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 V(b2Vec2 v) {
    return {v.x, v.y};
}
}  // namespace

Rigidbody::~Rigidbody() {
    if (record && world) world->Internal().RemoveRigidbody(*this, false);
}

void Rigidbody::OnEnable() {
    // OnDisable() does not clear this pointer and OnDestroy() still uses it, so `record`, not
    // `world`, tells whether there is a body.
    world = &GetEngine().GetPhysics();
    world->Internal().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (world) world->Internal().RemoveRigidbody(*this);
}

void Rigidbody::OnDestroy() {
    // Disabled before it was destroyed: its colliders still wait for it.
    if (world && !GetObject().IsDestroyed()) world->Internal().ReattachSubtree(GetObject());
}

void Rigidbody::Apply() {
    if (record && world) world->Internal().ApplyBodySettings(*record);
}

void Rigidbody::SetType(BodyType type) {
    if (settings.type == type) return;
    settings.type = type;
    Apply();
}

void Rigidbody::SetMass(float mass) {
    settings.mass = mass;
    if (record && world) world->Internal().ApplyMass(*record);
}

void Rigidbody::SetGravityScale(float scale) {
    settings.gravityScale = scale;
    if (record) record->body->SetGravityScale(scale);
}

void Rigidbody::SetLinearDamping(float damping) {
    settings.linearDamping = damping;
    Apply();
}

void Rigidbody::SetAngularDamping(float damping) {
    settings.angularDamping = damping;
    Apply();
}

void Rigidbody::SetFixedRotation(bool fixed) {
    settings.fixedRotation = fixed;
    Apply();
}

void Rigidbody::SetInterpolate(bool on) {
    // Nothing is sent to the body: this changes how the object is drawn, not how it is stepped.
    settings.interpolate = on;
}

void Rigidbody::SetContinuous(bool on) {
    settings.continuous = on;
    Apply();
}

void Rigidbody::SetSimulated(bool on) {
    if (settings.simulated == on) return;
    settings.simulated = on;
    Apply();
}

bool Rigidbody::InSimulation() const {
    // A record alone is not enough, because its Box2D body can exist and be disabled; Position()
    // and Velocity() still read such a body.
    return record && record->body->IsEnabled();
}

Vec2 Rigidbody::Position() const {
    return record ? V(record->body->GetPosition()) : GetObject().Position2();
}

float Rigidbody::Rotation() const {
    // Box2D does not wrap angles: a body that has spun one and a half turns from zero reads 540
    // here, not 180.
    return record ? record->body->GetAngle() * Rad2Deg : GetObject().Rotation();
}

void Rigidbody::SetPosition(Vec2 position) {
    Object& object = GetObject();
    object.SetPosition(position);
    if (!record || !world) return;
    world->Internal().Teleport(*record, object.Position2(), object.Rotation());
    // Taken after the object was moved, so the stored version covers this move, which the body has
    // already received.
    record->version = object.TransformVersion();
}

void Rigidbody::SetRotation(float degrees) {
    Object& object = GetObject();
    object.SetRotation(degrees);
    if (!record || !world) return;
    world->Internal().Teleport(*record, object.Position2(), degrees);
    record->version = object.TransformVersion();
}

float Rigidbody::BodyAngle() const {
    return record ? record->body->GetAngle() : GetObject().Rotation() * Deg2Rad;
}

// Without a body only the position is used; `radians` is dropped, as the object's rotation is the
// caller's to set.
void Rigidbody::PlaceAsStepped(Vec2 position, float radians) {
    Object& object = GetObject();
    if (!record || !world) {
        object.SetPosition(position);
        return;
    }
    world->Internal().PlaceAsStepped(*record, position, radians);
}

void Rigidbody::MovePosition(Vec2 position) {
    if (record && settings.type != BodyType::Static) {
        // Only noted here and carried out by the next step; a second call before that step
        // replaces the target. A static or absent body cannot travel there by velocity, so it is
        // teleported instead.
        record->moveTarget = position;
        world->Internal().QueueMove(*record);
    } else
        SetPosition(position);
}

void Rigidbody::MoveRotation(float degrees) {
    if (record && settings.type != BodyType::Static) {
        record->moveAngleTarget = degrees * Deg2Rad;
        world->Internal().QueueMove(*record);
    } else
        SetRotation(degrees);
}

Vec2 Rigidbody::Velocity() const {
    return record ? V(record->body->GetLinearVelocity()) : velocity;
}

void Rigidbody::SetVelocity(Vec2 value) {
    // Remembered even when the body cannot take it. On a static body Velocity() goes on reading
    // the body, not this value.
    velocity = value;
    if (record && settings.type != BodyType::Static) record->body->SetLinearVelocity(B2(value));
}

float Rigidbody::AngularVelocity() const {
    return record ? record->body->GetAngularVelocity() * Rad2Deg : angularVelocity;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity = degreesPerSecond;
    if (record && settings.type != BodyType::Static)
        record->body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

// Adds the spin's share to the body's velocity: at 2 radians per second, a point 3 units right of
// the centre of mass moves 6 units per second upward on top of it. Without a body the spin is left
// out.
Vec2 Rigidbody::PointVelocity(Vec2 worldPoint) const {
    return record ? V(record->body->GetLinearVelocityFromWorldPoint(B2(worldPoint))) : velocity;
}

Vec2 Rigidbody::WorldCenterOfMass() const {
    return record ? V(record->body->GetWorldCenter()) : GetObject().Position2();
}

// Pushes on a body that is absent or not dynamic are dropped, not kept for later as a velocity is.
void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
    if (!record || settings.type != BodyType::Dynamic) return;
    if (mode == ForceMode::Force) {
        // The `true` wakes a sleeping body, which would otherwise ignore the push.
        record->body->ApplyForceToCenter(B2(force), true);
        // Forces pile up in the body until a step uses them, so the world is told that some are
        // waiting. An impulse changes the velocity at once and needs no flag.
        world->Internal().forcesApplied = true;
    } else
        record->body->ApplyLinearImpulseToCenter(B2(force), true);
}

void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!record || settings.type != BodyType::Dynamic) return;
    if (mode == ForceMode::Force) {
        // Off centre, a force also turns the body: 10 upward, 2 units right of the centre of mass,
        // adds a torque of 20.
        record->body->ApplyForce(B2(force), B2(worldPoint), true);
        world->Internal().forcesApplied = true;
    } else
        record->body->ApplyLinearImpulse(B2(force), B2(worldPoint), true);
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
    if (!record || settings.type != BodyType::Dynamic) return;
    if (mode == ForceMode::Force) {
        record->body->ApplyTorque(torque, true);
        world->Internal().forcesApplied = true;
    } else
        record->body->ApplyAngularImpulse(torque, true);
}

bool Rigidbody::IsSleeping() const {
    // A body the world rests while it stands apart would have stayed awake.
    return record && !record->body->IsAwake() && !record->resting;
}

void Rigidbody::Sleep() {
    if (!record) return;
    // Cleared first, or IsSleeping() would go on returning false after an explicit Sleep().
    record->resting = false;
    record->body->SetAwake(false);
}

void Rigidbody::WakeUp() {
    if (!record) return;
    record->resting = false;
    if (settings.type != BodyType::Static) record->body->SetAwake(true);
}

std::vector<Collider*> Rigidbody::AttachedColliders() const {
    std::vector<Collider*> out;
    if (!record) return out;
    // A collider without fixtures has no shape in the simulation, so it is skipped although it
    // belongs to this body.
    for (auto* c : record->colliders)
        if (c->collider && !c->fixtures.empty()) out.push_back(c->collider);
    return out;
}

}  // namespace engine
