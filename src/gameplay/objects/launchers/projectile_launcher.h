#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/handle.h"
#include "gameplay/objects/activatable/activatable_obstacle.h"
#include "gameplay/objects/pools/object_pool_provider.h"

namespace engine {
class Animator;
}
namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Obstacles {

/// A turret: each activation charges for `shootDelay` (the warning: its barrel swells and glows) and
/// then fires a projectile from its pool along the right axis of `spawnPoint`, and with `dualShooting`
/// a second one from `secondSpawnPoint` the opposite way. Activations while it charges are ignored.
class ProjectileLauncher final : public ActivatableObstacles::ActivatableObstacle, public engine::Injectable {
public:
    struct Settings {
        CycleSettings cycle;
        float shootDelay = 0.5f;  ///< Seconds from the start of the charge to the shot.
        engine::Handle<engine::Object> spawnPoint;
        bool dualShooting = false;
        engine::Handle<engine::Object> secondSpawnPoint;
        std::string projectileTemplate;  ///< World template with a Projectile.
        float projectileSpeed = 8.f;     ///< Units per second.
        float projectileMaxLifeTime = 10.f;
    };
    ProjectileLauncher() = default;
    explicit ProjectileLauncher(Settings settings)
        : ActivatableObstacle(settings.cycle), settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;
    void Activate() override;
    virtual void Shoot();
    void LaunchProjectile(engine::Object& point, engine::Vec2 direction);
    [[nodiscard]] bool IsShooting() const { return isShooting; }
    [[nodiscard]] int ShotCount() const { return shots; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Settings settings;
    ObjectPoolProvider* poolProvider = nullptr;
    ObjectPool* projectilePool = nullptr;
    engine::Animator* animator = nullptr;
    ObjectSound* audioSource = nullptr;
    bool isShooting = false;
    int shots = 0;
};

}  // namespace Lumiro::Objects::Obstacles
