#include "gameplay/objects/movers/rotator.h"

#include <algorithm>

#include "engine/core/time.h"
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
    // A body's angle follows every turn it is given (kept continuous across whole turns), so one that
    // turns a simulated body turns at every frame; pictures alone, or on a body, may wait.
    if (target.GetInChildren<engine::Rigidbody>(true)) return;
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

void Rotator::OnUpdate() {
    engine::Object& target = Target();
    float step = settings.rotationSpeed * GetTime().deltaTime;
    if (settings.invertRotation) step = -step;
    const engine::Vec2 at = radius > 0.f ? target.Position2() : engine::Vec2(0.f);
    if (radius > 0.f && !sight.InPlay(*this, {at - engine::Vec2(radius), at + engine::Vec2(radius)})) {
        pending = Angle() + step;
        return;
    }
    target.SetLocalRotation(Angle() + step);
    pending.reset();
    if (settings.rotateOtherObject && &target != &GetObject())
        engine::DebugDraw::Circle(target.Position2(), 0.5f, engine::Color{0.f, 1.f, 1.f, 1.f});
}

}  // namespace Lumiro::Objects::Obstacles::Utilities
