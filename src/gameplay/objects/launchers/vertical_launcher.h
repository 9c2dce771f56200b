#pragma once

#include <string>

#include "engine/inject/injectable.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "gameplay/objects/activatable/activatable_obstacle.h"
#include "gameplay/objects/pools/object_pool_provider.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine
namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Obstacles {

class LaunchedObject;

/// A mortar that throws bombs or clouds upward along the up axis of `launchPoint`. Each activation pumps
/// (the warning, `warningDuration`), then launches one object from its pool with `objectForceValue`, and
/// takes it back when it has ended by itself or after `returnToPoolTime`, once. Activations during a
/// flight start another flight.
class VerticalLauncher final : public ActivatableObstacles::ActivatableObstacle, public engine::Injectable {
public:
    static constexpr float returnToPoolTime = 5.f;  ///< Seconds: the longest flight.
    struct Settings {
        CycleSettings cycle;
        std::string launchedObjectTemplate;  ///< World template with a LaunchedObject.
        engine::Handle<engine::Object> launchPoint;
        float objectForceValue = 2.f;
        float warningDuration = 0.3f;  ///< Seconds of pumping before the object leaves.
    };
    VerticalLauncher() = default;
    explicit VerticalLauncher(Settings settings)
        : ActivatableObstacle(settings.cycle), settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;
    void Activate() override;
    engine::Task<> LaunchObject();
    engine::Task<> ReturnToPoolOnCondition(engine::Handle<engine::Object> instance, LaunchedObject* launched,
                                           float maxLifetime);
    [[nodiscard]] int LaunchCount() const { return launches; }
    [[nodiscard]] int InFlight() const { return inFlight; }

protected:
    void OnCreate() override;

private:
    Settings settings;
    ObjectPoolProvider* poolProvider = nullptr;
    ObjectPool* objectPool = nullptr;
    engine::Animator* animator = nullptr;
    ObjectSound* audioSource = nullptr;
    engine::Collider* collider = nullptr;
    int launches = 0;
    int inFlight = 0;
};

}  // namespace Lumiro::Objects::Obstacles
