/*
 * Turns an activation into a delayed shot taken from a pool. OnCreate fetches the pool from the
 * injected provider, Activate starts the charge through Shoot, and a delayed call then hands the
 * spawn points to LaunchProjectile. isShooting stays true from the start of the charge until that
 * call ends, which is what turns further activations away. Without a provider the charge still
 * runs, but LaunchProjectile returns before firing.
 */
#include "gameplay/objects/launchers/projectile_launcher.h"

#include <cmath>

#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/objects/launchers/projectile.h"

namespace Lumiro::Objects::Obstacles {

void ProjectileLauncher::Inject(engine::Resolver& resolver) {
    poolProvider = resolver.TryGet<ObjectPoolProvider>();
}

void ProjectileLauncher::OnCreate() {
    animator = GetObject().GetInChildren<engine::Animator>(true);
    audioSource = GetObject().Get<ObjectSound>();
    if (!poolProvider) {
        engine::Log::Error("ObjectPoolManager is not injected!");
        return;
    }
    projectilePool = &poolProvider->GetOrCreatePool(settings.projectileTemplate);
}

void ProjectileLauncher::Activate() {
    if (!isShooting) Shoot();
}

void ProjectileLauncher::Shoot() {
    if (isShooting) return;
    isShooting = true;
    if (animator) animator->SetBool("StartShooting", true);
    // Not bound to the launcher's object: a launcher switched off mid-charge still fires.
    GetEngine().GetTweens().DelayedCall(
        settings.shootDelay,
        [this] {
            engine::Object* first = settings.spawnPoint.Get();
            if (first) {
                // A launcher mirrored to face left fires to the left: the mirror is in its scale,
                // which the muzzle's turn does not carry.
                engine::Vec2 direction = first->Right();
                if (GetObject().LossyScale().x < 0.f) direction = -direction;
                LaunchProjectile(*first, direction);
                if (settings.dualShooting)
                    if (engine::Object* second = settings.secondSpawnPoint.Get())
                        LaunchProjectile(*second, -direction);
            }
            if (animator) animator->SetBool("StartShooting", false);
            // Cleared even when no spawn point was found, since a flag left true would make
            // Activate and Shoot ignore every later call.
            isShooting = false;
        },
        *this);
}

void ProjectileLauncher::LaunchProjectile(engine::Object& point, engine::Vec2 direction) {
    if (!projectilePool) return;
    engine::Handle<engine::Object> made = projectilePool->Get();
    engine::Object* projectile = made.Get();
    if (!projectile) return;
    projectile->SetPosition(point.Position2());
    projectile->SetRotation(0.f);
    if (auto* body = projectile->Get<engine::Rigidbody>()) {
        // Radians to degrees: a direction of (0, 1) gives an atan2 of about 1.5708, so a heading
        // of 90. This turn goes on the body, after the object itself was reset to 0.
        const float heading = std::atan2(direction.y, direction.x) * 57.29578f;
        body->SetPosition(point.Position2());
        body->SetRotation(heading);
        body->SetVelocity(direction * settings.projectileSpeed);
    }
    // Tells the shot where to go back to; with no pool set, ReturnToPool only switches the object
    // off.
    if (auto* p = projectile->Get<Projectile>()) p->SetParams(projectilePool, settings.projectileMaxLifeTime);
    ++shots;
    if (audioSource) audioSource->Play();
}

void ProjectileLauncher::OnDisable() {
    GetEngine().GetTweens().KillTarget(&GetObject());
    if (animator) animator->SetBool("StartShooting", false);
}

}  // namespace Lumiro::Objects::Obstacles
