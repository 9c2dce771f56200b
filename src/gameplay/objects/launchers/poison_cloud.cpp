#include "gameplay/objects/launchers/poison_cloud.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Lumiro::Objects::Obstacles {

void PoisonCloud::OnCreate() {
    startScale = GetObject().LocalScale();
}

void PoisonCloud::OnActivate(std::optional<engine::Vec2>) {
    isActive = true;
    startPosition = GetObject().Position();
    GetObject().SetLocalScale(startScale);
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
    engine::Vec3 p = self.Position();
    p.y += launchForce * GetTime().deltaTime;
    self.SetPosition(p);
    const float rise = p.y - startPosition.y;
    self.SetLocalScale(startScale * ScaleAt(rise));
    if (rise >= settings.maxHeight) OnDeactivate();
}

void PoisonCloud::OnDeactivate() {
    isActive = false;
    GetObject().SetLocalScale(startScale);
}

}  // namespace Lumiro::Objects::Obstacles
