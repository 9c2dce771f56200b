#include "gameplay/objects/movers/rotator.h"

#include "engine/core/time.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/object.h"

namespace Lumiro::Objects::Obstacles::Utilities {

engine::Object& Rotator::Target() const {
    if (settings.rotateOtherObject)
        if (engine::Object* other = settings.targetObject.Get()) return *other;
    return GetObject();
}

void Rotator::OnUpdate() {
    engine::Object& target = Target();
    float step = settings.rotationSpeed * GetTime().deltaTime;
    if (settings.invertRotation) step = -step;
    target.SetLocalRotation(target.LocalRotation() + step);
    if (settings.rotateOtherObject && &target != &GetObject())
        engine::DebugDraw::Circle(target.Position2(), 0.5f, engine::Color{0.f, 1.f, 1.f, 1.f});
}

}  // namespace Lumiro::Objects::Obstacles::Utilities
