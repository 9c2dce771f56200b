#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "gameplay/objects/common/death_trigger.h"
#include "gameplay/objects/pools/object_pool_provider.h"

namespace Lumiro::Objects::Obstacles {

/// A straight shot from a launcher's pool: it flies at the velocity its launcher gave it until it
/// touches something solid (killing the cat if that is what it touched) or lives `maxLifeTime`, then
/// leaves an impact effect and goes back to its pool, once. Every flight starts from nothing: no timer,
/// no contact, no speed left from the last one. Other triggers (zones, coins) and the cat's auxiliary
/// colliders are flown through.
class Projectile final : public Utilities::DeathTrigger, public engine::Injectable {
public:
    struct Settings {
        std::string destroyEffectTemplate;           ///< World template of the impact; empty for none.
        engine::Vec2 destroyEffectSpawnOffset{0.f};  ///< In its own axes: x along right, y along up.
    };
    Projectile() = default;
    explicit Projectile(Settings settings) : settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;
    /// The pool it returns to and how long it may fly (what the launcher writes when it fires).
    void SetParams(ObjectPool* pool, float maxLifeTime);
    void ReturnToPool();

    [[nodiscard]] bool IsContact() const { return isContact; }
    void SetIsContact(bool value) { isContact = value; }
    [[nodiscard]] float Timer() const { return timer; }
    [[nodiscard]] int ReleaseCount() const { return releases; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void HandleTriggerEnter(engine::Collider& other) override;

private:
    Settings settings;
    ObjectPoolProvider* poolProvider = nullptr;
    ObjectPool* destroyEffectPool = nullptr;
    ObjectPool* projectilePool = nullptr;
    float maxLifeTime = 10.f;
    float timer = 0.f;
    bool isContact = false;
    bool inFlight = false;
    int releases = 0;
};

}  // namespace Lumiro::Objects::Obstacles
