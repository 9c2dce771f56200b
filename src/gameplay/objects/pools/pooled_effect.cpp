/*
 * Restarts its particle systems on each enable, then polls them every update until none is alive
 * and hands the object back.
 */
#include "gameplay/objects/pools/pooled_effect.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

namespace Lumiro::Objects {

void PooledEffect::OnEnable() {
    for (engine::ParticleSystem* system : GetObject().GetAllInChildren<engine::ParticleSystem>()) {
        system->Clear(false);
        system->Play(false);
    }
    playing = true;
    ++plays;
}

void PooledEffect::OnUpdate() {
    if (!playing) return;
    for (engine::ParticleSystem* system : GetObject().GetAllInChildren<engine::ParticleSystem>())
        if (system->IsAlive(false)) return;
    // Cleared before the release, which may switch the object off, so one play leads to one
    // return.
    playing = false;
    if (pool)
        pool->Release(&GetObject());
    else
        GetObject().SetActive(false);
}

}  // namespace Lumiro::Objects
