/*
 * Flies on one impulse and blows up on its first valid hit, with isActive as the switch between
 * the two states. OnActivate resets the body and arms the bomb, HandleCollisionEnter plays the
 * sound and calls Explode, and Explode kills, places the effect and disarms. OnDeactivate puts the
 * bomb back at the point its last launch recorded.
 */
#include "gameplay/objects/launchers/bomb.h"

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Obstacles {

void Bomb::Inject(engine::Resolver& resolver) {
    poolProvider = resolver.TryGet<ObjectPoolProvider>();
    if (!poolProvider) {
        engine::Log::Error("ObjectPoolManager is not injected!");
        // Without the provider the effect pool stays null; the bomb still explodes and kills, only
        // with no effect.
        return;
    }
    if (!settings.explosiveEffectTemplate.empty())
        explosiveEffectsPool = &poolProvider->GetOrCreatePool(settings.explosiveEffectTemplate);
}

void Bomb::OnCreate() {
    rb = GetObject().Get<engine::Rigidbody>();
    startPosition = GetObject().Position();
}

void Bomb::OnActivate(std::optional<engine::Vec2> direction) {
    const engine::Vec2 d = direction.value_or(engine::Vec2(0.f, 1.f));
    isActive = true;
    // Recorded at each launch, since the launch point may differ from where the object was
    // created.
    startPosition = GetObject().Position();
    if (rb) {
        // Nothing of the last flight: no speed, no spin, upright, awake.
        rb->SetPosition(GetObject().Position2());
        rb->SetRotation(0.f);
        rb->SetVelocity(engine::Vec2(0.f));
        rb->SetAngularVelocity(0.f);
        rb->WakeUp();
        // The impulse comes last: setting the velocity to zero after it would wipe out the launch.
        rb->AddImpulse(d * launchForce);
    }
}

void Bomb::HandleCollisionEnter(const engine::Collision& collision) {
    engine::Object& other = collision.GetObject();
    if (other.CompareTag("Player") && !other.Get<Character::CharacterObject>()) return;
    // One flight can report several collisions. Testing the flag before the sound keeps later ones
    // from playing it again.
    if (!isActive) return;
    ObjectSound::PlayOnce(*this, settings.explosionSound);
    Explode();
}

void Bomb::Explode() {
    if (!isActive) return;
    ++explosions;
    const engine::Vec2 at = GetObject().Position2();
    auto found = GetEngine().GetPhysics().OverlapCircle(at, settings.explosionRadius);
    // With 20 colliders found only the first 15 are examined, so a cat that comes later in the
    // list survives.
    const size_t seen = std::min<size_t>(found.size(), MaxHits);
    for (size_t i = 0; i < seen; ++i) {
        Character::CharacterObject* character = nullptr;
        if (Lumiro::Utilites::PlayerChecker::IsPlayer(*found[i], character))
            TryInvokeDeath(found[i]->GetObject());
    }
    if (explosiveEffectsPool) {
        engine::Handle<engine::Object> effect = explosiveEffectsPool->Get();
        // The pool's handle may resolve to nothing, in which case the blast goes without an
        // effect.
        if (engine::Object* e = effect.Get()) {
            e->SetPosition(at);
            e->SetRotation(0.f);
        }
    }
    isActive = false;
}

void Bomb::OnDeactivate() {
    isActive = false;
    if (rb) {
        rb->SetVelocity(engine::Vec2(0.f));
        // The body takes only x and y; the object's own position, set below, also restores z.
        rb->SetPosition(engine::Vec2(startPosition));
    }
    GetObject().SetPosition(startPosition);
}

void Bomb::OnUpdate() {
    if (isActive)
        engine::DebugDraw::Circle(GetObject().Position2(), settings.explosionRadius,
                                  engine::Color{1.f, 0.f, 0.f, 1.f});
}

}  // namespace Lumiro::Objects::Obstacles
