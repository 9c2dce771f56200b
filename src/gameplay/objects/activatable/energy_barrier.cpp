/*
 * Runs the barrier through a chain of delayed calls: arming wait, warning animation, lethal phase,
 * shutdown. Activate starts the chain and isActive marks it as busy, while the collider's enabled
 * state alone decides whether the beam is lethal. Each stage schedules the next, so the delays add
 * up.
 */
#include "gameplay/objects/activatable/energy_barrier.h"

#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "gameplay/objects/common/object_sound.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

void EnergyBarrier::OnCreate() {
    deathCollider = GetObject().Get<engine::Collider>();
    animator = GetObject().GetInChildren<engine::Animator>(true);
    audioSource = GetObject().Get<ObjectSound>();
    // The clip's length is the warning time; without an animator it is zero, and no warning time
    // is added before the collider comes on.
    activationAnimationDuration = animator ? animator->ClipLength("on") : 0.f;
    if (!deathCollider) {
        engine::Log::Warning("Collider 2D not found");
        return;
    }
    deathCollider->SetEnabled(false);
}

bool EnergyBarrier::IsLethal() const {
    return deathCollider && deathCollider->Enabled();
}

void EnergyBarrier::Activate() {
    if (isActive) return;
    // Set at once, not when the beam appears, so that calls during the wait cannot start a second
    // chain. With an interval of 2 s, a 1 s clip and a duration of 0.5 s, the beam is lethal from
    // 3 s to 3.5 s after the call.
    isActive = true;
    GetEngine().GetTweens().DelayedCall(
        cycle.activationInterval, [this] { ActivateBarrier(); }, *this);
}

void EnergyBarrier::ActivateBarrier() {
    if (animator) animator->Play("Activate");
    if (audioSource) audioSource->Play();
    GetEngine().GetTweens().DelayedCall(
        activationAnimationDuration,
        [this] {
            if (deathCollider) deathCollider->SetEnabled(true);
            if (animator) animator->Play("Idle");
            if (!settings.isPermanent)
                GetEngine().GetTweens().DelayedCall(
                    settings.duration, [this] { Deactivate(); }, *this);
        },
        *this);
}

void EnergyBarrier::Deactivate() {
    // A permanent barrier never gets past this line, so isActive stays set and later activations
    // are ignored.
    if (settings.isPermanent || !isActive || !animator) return;
    isActive = false;
    if (audioSource) audioSource->Stop();
    animator->Play("Deactivate");
    if (deathCollider) deathCollider->SetEnabled(false);
}

void EnergyBarrier::OnDisable() {
    // Tweens of the barrier's own object end with it; the timed calls above go on.
    GetEngine().GetTweens().KillTarget(&GetObject());
}

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
