/*
 * Gathers the particle systems and skeletons under an object once at start, then polls them until
 * the effect is over. Effects added below the object later are not watched. With nothing gathered,
 * the first check already counts as finished.
 */
#include "gameplay/objects/effects/destruct_on_finish_particle.h"

#include "engine/host/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Lumiro::Cleanup {

namespace {

void TurnOffStopActions(engine::ParticleSystem& system, int depth = 0) {
    system.settings.stopAction = engine::StopAction::None;
    // Bounds the recursion on cyclic sub-emitters: a system at depth 17 still loses its stop
    // action, but its own sub-emitters are not visited.
    if (depth > 16) return;  // sub-emitters may feed each other
    for (engine::SubEmitter& sub : system.SubEmitters())
        if (sub.system) TurnOffStopActions(*sub.system, depth + 1);
}

}  // namespace

void DestructOnFinishParticle::OnStart() {
    for (engine::ParticleSystem* system : GetObject().GetAllInChildren<engine::ParticleSystem>(true)) {
        TurnOffStopActions(*system);
        particleSystems.emplace_back(system);
    }
    for (engine::SkeletonAnimation* skeleton : GetObject().GetAllInChildren<engine::SkeletonAnimation>(true))
        spineAnimations.emplace_back(skeleton);
}

bool DestructOnFinishParticle::IsFinished() const {
    for (const auto& system : particleSystems)
        if (system && system->IsAlive(false)) return false;
    for (const auto& skeleton : spineAnimations) {
        if (!skeleton) continue;
        // An empty track 0 counts as finished, as does a skeleton whose handle has expired.
        if (auto entry = skeleton->GetState().GetCurrent(0); entry && !entry->IsComplete()) return false;
    }
    return true;
}

void DestructOnFinishParticle::OnUpdate() {
    if (settings.clearBehavior == ClearBehavior::None) return;
    // The engine's frame count is tested, not frames since start, so the first check may come
    // sooner than 20 frames in.
    if (GetEngine().GetTime().frameCount % CHECK_EVERY_N_FRAME != 0) return;
    if (!IsFinished()) return;
    if (settings.clearBehavior == ClearBehavior::Disable)
        GetObject().SetActive(false);
    else
        GetObject().Destroy();
}

}  // namespace Lumiro::Cleanup
