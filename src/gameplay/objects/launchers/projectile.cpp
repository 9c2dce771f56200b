/*
 * Runs a pooled shot from enabling to release. OnEnable opens the flight, HandleTriggerEnter only
 * marks a hit, and OnUpdate ends the flight after a hit or once the timer reaches maxLifeTime.
 * ReturnToPool cleans up behind the inFlight guard, which OnEnable alone sets to true. Inject has
 * to run before OnCreate, which takes the effect pool from the provider.
 */
#include "gameplay/objects/launchers/projectile.h"

#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"

namespace Lumiro::Objects::Obstacles {

void Projectile::Inject(engine::Resolver& resolver) {
    poolProvider = resolver.TryGet<ObjectPoolProvider>();
}

void Projectile::OnCreate() {
    if (poolProvider && !settings.destroyEffectTemplate.empty())
        destroyEffectPool = &poolProvider->GetOrCreatePool(settings.destroyEffectTemplate);
}

void Projectile::OnEnable() {
    timer = 0.f;
    isContact = false;
    inFlight = true;
}

void Projectile::SetParams(ObjectPool* pool, float lifeTime) {
    projectilePool = pool;
    maxLifeTime = lifeTime;
}

void Projectile::HandleTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.GetObject();
    // The cat, known by its CharacterObject, passes both tests below. A "Player" object without
    // one is skipped even when solid, so it does not end the flight.
    const bool cat = o.Get<Character::CharacterObject>() != nullptr;
    if (o.CompareTag("Player") && !cat) return;
    if (other.IsTrigger() && !cat) return;
    TryInvokeDeath(o);
    isContact = true;
}

void Projectile::OnUpdate() {
    if (!inFlight) return;
    timer += GetTime().deltaTime;
    if (isContact || timer >= maxLifeTime) ReturnToPool();
}

void Projectile::ReturnToPool() {
    // Released once per flight, whatever asks twice.
    if (!inFlight) return;
    inFlight = false;
    isContact = false;
    timer = 0.f;
    engine::Object& self = GetObject();
    if (destroyEffectPool) {
        engine::Handle<engine::Object> effect = destroyEffectPool->Get();
        if (engine::Object* e = effect.Get()) {
            // The offset turns with the shot: with {0.5, 0}, one turned 90 degrees leaves its
            // effect 0.5 above itself.
            const engine::Vec2 at = self.Position2() + self.Right() * settings.destroyEffectSpawnOffset.x +
                                    self.Up() * settings.destroyEffectSpawnOffset.y;
            e->SetPosition(at);
            e->SetRotation(0.f);
        }
    }
    if (auto* body = self.Get<engine::Rigidbody>()) body->SetVelocity(engine::Vec2(0.f));
    ++releases;
    if (projectilePool)
        projectilePool->Release(&self);
    else
        self.SetActive(false);
}

}  // namespace Lumiro::Objects::Obstacles
