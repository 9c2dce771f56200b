#include "gameplay/objects/movers/rotator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"
#include "engine/render/renderable.h"
#include "engine/scene/object.h"

namespace Lumiro::Objects::Obstacles::Utilities {

engine::Object& Rotator::Target() const {
    if (settings.rotateOtherObject)
        if (engine::Object* other = settings.targetObject.Get()) return *other;
    return GetObject();
}

void Rotator::OnStart() {
    engine::Object& target = Target();
    // A body's angle follows every turn it is given (kept continuous across whole turns): a kinematic
    // body of the target itself, which nothing but the teleports of the steps turns, is accounted for
    // here; any other body turns at every frame.
    if (const engine::Rigidbody* body = target.GetInChildren<engine::Rigidbody>(true)) {
        if (body != target.Get<engine::Rigidbody>() || body->Type() != engine::BodyType::Kinematic) return;
        holdsBody = true;
    }
    // Whatever the turn, its pictures stay within this circle.
    const engine::Vec2 at = target.Position2();
    radius = 0.5f;
    for (engine::Renderable* r : target.GetAllInChildren<engine::Renderable>(true)) {
        const engine::Rect b = r->WorldBounds();
        if (b.Size() == engine::Vec2(0.f)) continue;
        for (engine::Vec2 corner :
             {b.min, b.max, engine::Vec2(b.min.x, b.max.y), engine::Vec2(b.max.x, b.min.y)})
            radius = std::max(radius, glm::length(corner - at));
    }
}

float Rotator::Angle() const {
    return pending ? *pending : Target().LocalRotation();
}

void Rotator::Release() {
    if (!held) return;
    engine::Object& target = Target();
    if (pending) target.SetLocalRotation(*pending);
    // The body goes where the steps would have turned it; its object keeps its own place in its parent.
    const engine::Vec3 local = target.LocalPosition();
    if (engine::Rigidbody* body = target.Get<engine::Rigidbody>())
        body->PlaceAsStepped(held->position, held->radians);
    target.SetLocalPosition(local);
    held.reset();
}

void Rotator::OnUpdate() {
    engine::Object& target = Target();
    float step = settings.rotationSpeed * GetTime().deltaTime;
    if (settings.invertRotation) step = -step;
    // Moved by something else while left still: the simulation follows it again from here.
    if (held && target.TransformVersion() != held->version) Release();
    const engine::Vec2 at = radius > 0.f ? target.Position2() : engine::Vec2(0.f);
    if (radius > 0.f && !sight.InPlay(*this, {at - engine::Vec2(radius), at + engine::Vec2(radius)})) {
        if (holdsBody && !held)
            if (const engine::Rigidbody* body = target.Get<engine::Rigidbody>())
                held = HeldBody{body->Position(), body->BodyAngle(), target.TransformVersion()};
        pending = Angle() + step;
        unsynced = true;
        return;
    }
    Release();
    target.SetLocalRotation(Angle() + step);
    pending.reset();
    if (settings.rotateOtherObject && &target != &GetObject())
        engine::DebugDraw::Circle(target.Position2(), 0.5f, engine::Color{0.f, 1.f, 1.f, 1.f});
}

void Rotator::OnPhysicsStep() {
    // What the step's sync of a moved body does: a teleport to the object's angle, unless it is within
    // the simulation's tolerance of the body's.
    if (held && unsynced && pending) {
        const float degrees = Target().RotationAt(*pending);
        if (std::abs(std::remainder(degrees - held->radians * engine::Rad2Deg, 360.f)) > 1e-3f)
            held->radians = engine::PhysicsWorld::ContinuousAngle(held->radians, degrees);
    }
    unsynced = false;
}

}  // namespace Lumiro::Objects::Obstacles::Utilities
