#include "gameplay/objects/effects/pooled_vfx.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

namespace Lumiro::Effects {

void PooledVFX::OnCreate() {
    particleEffect = GetObject().Get<engine::ParticleSystem>();
    if (!particleEffect)
        engine::Log::Error("{}: a pooled effect needs a ParticleSystem on its object", GetObject().Name());
}

void PooledVFX::OnEnable() {
    if (!particleEffect) return;
    particleEffect->Clear();
    particleEffect->Play();
    ++plays;
}

void PooledVFX::OnDisable() {
    // The pool's own release switches the object off too: that second call must not release again.
    if (!pool || releasing || GetObject().IsDestroyed()) return;
    releasing = true;
    pool->Release(&GetObject());
    releasing = false;
}

}  // namespace Lumiro::Effects
