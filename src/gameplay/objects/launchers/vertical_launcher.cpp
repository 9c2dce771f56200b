/*
 * Throws one pooled object per activation and takes it back. LaunchObject waits out the warning,
 * gets an object, places it, gives it force and direction, then awaits ReturnToPoolOnCondition,
 * which checks the flight once a frame. inFlight covers that last wait, while launches counts what
 * has left. The launched object must set isActive in OnActivate, or the first check ends its
 * flight.
 */
#include "gameplay/objects/launchers/vertical_launcher.h"

#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/objects/launchers/launched_object.h"

namespace Lumiro::Objects::Obstacles {

void VerticalLauncher::Inject(engine::Resolver& resolver) {
    poolProvider = resolver.TryGet<ObjectPoolProvider>();
}

void VerticalLauncher::OnCreate() {
    animator = GetObject().GetInChildren<engine::Animator>(true);
    audioSource = GetObject().Get<ObjectSound>();
    collider = GetObject().Get<engine::Collider>();
    if (!poolProvider) {
        engine::Log::Error("ObjectPoolManager is not injected!");
        return;
    }
    objectPool = &poolProvider->GetOrCreatePool(settings.launchedObjectTemplate);
}

void VerticalLauncher::Activate() {
    StartRoutine(LaunchObject(), "launch");
}

engine::Task<> VerticalLauncher::LaunchObject() {
    if (animator) animator->SetTrigger("LaunchCloud");
    auto pump = engine::Seconds(settings.warningDuration);
    co_await pump;
    if (audioSource) audioSource->Play();
    if (!objectPool) co_return;
    // Stays off until the two colliders are set to ignore each other, so the new object cannot hit
    // its own launcher as it leaves the pool. Both ways on from here switch it back on.
    if (collider) collider->SetEnabled(false);
    engine::Handle<engine::Object> instance = objectPool->Get();
    engine::Object* made = instance.Get();
    LaunchedObject* launched = made ? made->Get<LaunchedObject>() : nullptr;
    if (!made || !launched) {
        if (collider) collider->SetEnabled(true);
        if (made) objectPool->Release(instance);
        co_return;
    }
    if (collider)
        if (auto* own = made->Get<engine::Collider>())
            GetEngine().GetPhysics().IgnoreCollision(*collider, *own);
    if (collider) collider->SetEnabled(true);
    engine::Object* point = settings.launchPoint.Get();
    const engine::Vec2 at = point ? point->Position2() : GetObject().Position2();
    made->SetPosition(at);
    made->SetRotation(0.f);
    if (auto* body = made->Get<engine::Rigidbody>()) body->SetPosition(at);
    // Place, then force, then activation: PoisonCloud, for one, takes its position in OnActivate
    // as the start of its climb.
    launched->Initialize(settings.objectForceValue);
    launched->OnActivate(point ? point->Up() : GetObject().Up());
    ++launches;
    ++inFlight;
    auto wait = ReturnToPoolOnCondition(instance, launched, returnToPoolTime);
    co_await wait;
    --inFlight;
    if (collider) collider->SetEnabled(true);
}

engine::Task<> VerticalLauncher::ReturnToPoolOnCondition(engine::Handle<engine::Object> instance,
                                                         LaunchedObject* launched, float maxLifetime) {
    float elapsed = 0.f;
    engine::Handle<LaunchedObject> watched = launched;
    while (watched && watched->IsActive() && elapsed < maxLifetime) {
        auto frame = engine::NextFrame();
        co_await frame;
        elapsed += GetTime().deltaTime;
    }
    // A cloud climbing 5 units at force 2 ends by itself after 2.5 seconds; at force 0.5 it has
    // risen only 2.5 units after 5 seconds and is stopped here.
    if (watched && watched->IsActive()) watched->OnDeactivate();
    if (instance && objectPool) objectPool->Release(instance);
}

}  // namespace Lumiro::Objects::Obstacles
