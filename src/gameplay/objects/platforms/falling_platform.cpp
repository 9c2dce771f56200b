/*
 * A landing on the platform's top starts a chain of delayed calls: shake, fall, then reset
 * attempts until the player's space is free. Each step queues the next on the engine's tweens with
 * this component as owner, so no update method is needed. The physical collider being on or off is
 * the platform's real state: Fall switches it off, ResetPlatform switches it on, and IsSolid reads
 * it. OnStart must run first, since it records the position that a reset restores.
 */
#include "gameplay/objects/platforms/falling_platform.h"

#include "engine/animator/animator.h"
#include "engine/host/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "gameplay/character/character_object.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Platforms {

void FallingPlatform::OnStart() {
    animator = GetObject().Get<engine::Animator>();
    audioSource = GetObject().Get<ObjectSound>();
    initialPosition = GetObject().Position();
}

bool FallingPlatform::IsSolid() const {
    engine::Collider* collider = settings.physicalCollider.Get();
    return collider && collider->Enabled();
}

void FallingPlatform::OnCollisionEnter(const engine::Collision& collision) {
    // Contacts that miss the top test end here, so a touch that fails it never starts the fall,
    // whoever made it.
    if (!settings.topTouch.IsTouched(collision.contacts)) return;
    Character::CharacterObject* character = nullptr;
    if (Lumiro::Utilites::PlayerChecker::IsPlayer(collision, character)) StartShakeAndFall();
}

void FallingPlatform::StartShakeAndFall() {
    if (animator) animator->Play("Interaction");
    if (engine::ParticleSystem* dust = settings.fallingEffectTemplate.Get()) dust->Play();
    GetEngine().GetTweens().DelayedCall(
        settings.fallDelay, [this] { Fall(); }, *this);
}

void FallingPlatform::Fall() {
    // The flag stays set until ResetPlatform. With the default 0.7 s delay, landings at 0 s and
    // 0.3 s queue falls at 0.7 s and 1.0 s; the second finds the flag set and adds no sound or
    // count.
    if (!soundActivated) {
        ++fallSounds;
        if (audioSource) audioSource->Play();
    }
    if (animator) animator->Play("Fall");
    if (engine::Collider* collider = settings.physicalCollider.Get()) collider->SetEnabled(false);
    soundActivated = true;
    GetEngine().GetTweens().DelayedCall(
        settings.resetDuration, [this] { TryResetPlatform(); }, *this);
}

void FallingPlatform::TryResetPlatform() {
    // The space is tested before the collider returns; otherwise the platform could turn solid
    // around the player.
    if (IsPlayerStillOnPlatform()) {
        GetEngine().GetTweens().DelayedCall(
            0.5f, [this] { TryResetPlatform(); }, *this);
        return;
    }
    ResetPlatform();
}

bool FallingPlatform::IsPlayerStillOnPlatform() const {
    engine::Collider* trigger = settings.triggerCollider.Get();
    engine::Vec2 size = trigger ? trigger->Bounds().Size() : engine::Vec2(1.f);
    // A trigger outside the simulation isn't relied on for its bounds, so the test falls back to a
    // 1 by 1 box, as with no trigger at all.
    if (trigger && !trigger->InSimulation()) size = engine::Vec2(1.f);
    auto found = GetEngine().GetPhysics().OverlapBox(GetObject().Position2(), size, 0.f,
                                                     {.layers = settings.playerLayer});
    // The player's layer is shared with the level here, so the player test picks the cat out.
    for (engine::Collider* collider : found) {
        Character::CharacterObject* character = nullptr;
        if (Lumiro::Utilites::PlayerChecker::IsPlayer(*collider, character)) return true;
    }
    return false;
}

void FallingPlatform::ResetPlatform() {
    if (animator) animator->Play("Idle");
    GetObject().SetPosition(initialPosition);
    if (engine::Collider* collider = settings.physicalCollider.Get()) collider->SetEnabled(true);
    soundActivated = false;
}

}  // namespace Lumiro::Objects::Platforms
