#include "gameplay/objects/launchers/poison_cloud.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderable.h"
#include "engine/scene/object.h"

namespace Lumiro::Objects::Obstacles {

void PoisonCloud::OnCreate() {
    startScale = GetObject().LocalScale();
}

void PoisonCloud::OnActivate(std::optional<engine::Vec2>) {
    isActive = true;
    startPosition = GetObject().Position();
    GetObject().SetLocalScale(startScale);
    place = startPosition;
    placed = true;
    // The column from the launch to the top, as wide as the cloud at its largest (its collider lies
    // under its pictures). Puffs already loose in the world stay where they were let go, wherever the
    // pool last flew this cloud: they are no part of this flight.
    engine::Object& self = GetObject();
    const engine::Vec2 at = self.Position2();
    engine::Vec2 half(0.5f);
    for (engine::Renderable* r : self.GetAllInChildren<engine::Renderable>(true)) {
        if (r->GetObject().Get<engine::ParticleSystem>()) continue;
        const engine::Rect b = r->WorldBounds();
        if (b.Size() == engine::Vec2(0.f)) continue;
        half = glm::max(half, glm::max(at - b.min, b.max - at));
    }
    half *= std::max(1.f, settings.maxSize);
    reach = {at - half, at + engine::Vec2(0.f, std::max(0.f, settings.maxHeight)) + half};
}

float PoisonCloud::ScaleAt(float rise) const {
    if (rise <= settings.maxHeight * 0.5f)
        return 1.f + (settings.maxSize - 1.f) * std::clamp(2.f * rise / settings.maxHeight, 0.f, 1.f);
    return settings.maxSize +
           (1.f - settings.maxSize) * std::clamp((rise / settings.maxHeight - 0.5f) * 2.f, 0.f, 1.f);
}

void PoisonCloud::OnUpdate() {
    if (!isActive) return;
    engine::Object& self = GetObject();
    const bool inPlay = sight.InPlay(*this, reach);
    engine::Vec3 p = inPlay && placed ? self.Position() : place;
    p.y += launchForce * GetTime().deltaTime;
    place = p;
    const float rise = p.y - startPosition.y;
    if (inPlay) {
        self.SetPosition(p);
        self.SetLocalScale(startScale * ScaleAt(rise));
        placed = true;
    } else {
        placed = false;
    }
    if (rise >= settings.maxHeight) OnDeactivate();
}

void PoisonCloud::OnDeactivate() {
    isActive = false;
    if (!placed) GetObject().SetPosition(place);
    placed = true;
    GetObject().SetLocalScale(startScale);
}

}  // namespace Lumiro::Objects::Obstacles
