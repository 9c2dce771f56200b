/*
 * Swaps the box's picture and plays its blast on request from ExplosiveBox, keeping no lit or
 * exploded state of its own. The renderer and particle handles are resolved at each call, and
 * whatever is absent is skipped.
 */
#include "gameplay/objects/explosive/explosive_box_view.h"

#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/character/fsm/character_hooks.h"

namespace Lumiro::Objects::Obstacles {

void ExplosiveBoxView::Inject(engine::Resolver& resolver) {
    cameraShaker = resolver.TryGet<Character::FSM::ICameraShaker>();
}

void ExplosiveBoxView::SetActiveSprite() {
    if (auto* sprite = settings.spriteRenderer.Get()) sprite->SetSprite(settings.activeSprite);
}

void ExplosiveBoxView::SetInactiveSprite() {
    if (auto* sprite = settings.spriteRenderer.Get()) sprite->SetSprite(settings.inactiveSprite);
}

void ExplosiveBoxView::StartExplosionEffect() {
    if (auto* sprite = settings.spriteRenderer.Get()) sprite->SetEnabled(false);
    if (auto* particles = settings.explosionParticles.Get()) {
        // Stopping and clearing first makes a repeated blast start from an empty burst.
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
    // Counts blasts even when there is no camera shaker to call.
    ++shakes;
    if (cameraShaker) cameraShaker->Shake(settings.explosionCameraShakePreset);
}

}  // namespace Lumiro::Objects::Obstacles
