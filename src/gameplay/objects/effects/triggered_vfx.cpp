/*
 * Looks the effect template up in the world by name both at start and at each play. An unusable
 * name is logged once at start, and from then on PlayEffect returns without a sound or a spawn.
 */
#include "gameplay/objects/effects/triggered_vfx.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/level/finish/participant_checks.h"

namespace Lumiro::Effects {

void TriggeredVFX::OnStart() {
    // NeedsTemplate is asked only about an empty name; a name the world doesn't know is reported
    // whatever an override answers.
    const bool missing =
        vfxSettings.vfxTemplate.empty() ? NeedsTemplate() : !GetWorld().HasTemplate(vfxSettings.vfxTemplate);
    if (missing)
        engine::Log::Error("{}: the effect template \"{}\" is missing", GetObject().Name(),
                           vfxSettings.vfxTemplate);
}

void TriggeredVFX::OnTriggerEnter(engine::Collider& other) {
    if (vfxSettings.onlyPlayerTrigger && !IsPlayerCollider(other)) return;
    PlayEffect();
}

engine::Vec3 TriggeredVFX::SpawnPosition() const {
    const engine::Object& o = GetObject();
    if (!vfxSettings.setVFXSpawnPosition) return o.Position();
    // The transform covers x and y only, so depth is a plain offset: an object at z 2 with a local
    // z of 0.5 spawns at 2.5.
    engine::Vec2 at = o.TransformPoint(engine::Vec2(vfxSettings.vfxSpawnPosition));
    return {at, o.Position().z + vfxSettings.vfxSpawnPosition.z};
}

void TriggeredVFX::PlayEffect() {
    if (vfxSettings.vfxTemplate.empty() || !GetWorld().HasTemplate(vfxSettings.vfxTemplate)) return;
    engine::Placement placement;
    placement.position = SpawnPosition();
    GetWorld().Instantiate(vfxSettings.vfxTemplate, placement);
}

}  // namespace Lumiro::Effects
