#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/objects/pools/object_pool_provider.h"

namespace engine {
class ParticleSystem;
}

namespace Lumiro::Effects {

/// A pooled one-shot effect (an impact, a blast): every time its object comes out of its pool it
/// plays the particle system of its object (and those below), and when the object is switched off
/// (usually by a DestructOnFinishParticle once the effect has ended) it goes back to its pool. Needs a
/// particle system on its own object.
class PooledVFX final : public engine::Component, public Objects::IPoolMember {
public:
    /// The pool the object returns to when it is switched off; null for none. The pool provider hands
    /// its pool to every effect it makes.
    void Initialize(Objects::ObjectPool* assignedPool) { pool = assignedPool; }
    void SetPool(Objects::ObjectPool* value) override { Initialize(value); }

    /// Times it has started its effect.
    [[nodiscard]] int PlayCount() const { return plays; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Objects::ObjectPool* pool = nullptr;
    engine::Handle<engine::ParticleSystem> particleEffect;
    bool releasing = false;
    int plays = 0;
};

}  // namespace Lumiro::Effects
