#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/physics/physics_types.h"
#include "engine/tween/tween.h"
#include "gameplay/objects/common/death_trigger.h"
#include "gameplay/objects/explosive/destroyable.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine
namespace Lumiro::Room {
class ICheckpointEvents;
}
namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Obstacles {

class ExplosiveBoxView;

/// A crate of explosives. The living cat bumping into it lights its fuse: it blinks and swells, hissing,
/// for `explosionDelay` seconds, then blows up: the cat dies when its collider reaches within
/// `explosionRadius` of the box's centre (thrown away from the box), and other destroyables in range
/// (boxes) light their own fuses, so boxes go off in chains. Only the first 15 colliders found count.
/// The exploded box is gone until the next checkpoint load, which puts every box back whole, unlit.
class ExplosiveBox final : public Utilities::DeathTrigger, public IDestroyable, public engine::Injectable {
public:
    static constexpr int MaxHits = 15;
    struct Settings {
        float explosionDelay = 2.f;   ///< Seconds of fuse.
        float explosionRadius = 5.f;  ///< World units.
        engine::LayerMask layersForExplode = engine::AllLayers;
    };
    ExplosiveBox() = default;
    explicit ExplosiveBox(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;
    void SetCheckpointEvents(Room::ICheckpointEvents* events) { checkpointLoader = events; }

    void DestroyAction() override { ExplodeAfterDelay(); }
    void ExplodeAfterDelay();
    void Explode();
    void Restore();
    [[nodiscard]] bool IsExploded() const { return isExploded; }
    [[nodiscard]] bool IsGone() const { return gone; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void HandleCollisionEnter(const engine::Collision& collision) override;

private:
    Settings settings;
    Room::ICheckpointEvents* checkpointLoader = nullptr;
    engine::Collider* colliderComponent = nullptr;
    engine::Rigidbody* rb = nullptr;
    engine::Animator* animator = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    ExplosiveBoxView* view = nullptr;
    ObjectSound* activateSound = nullptr;
    engine::Vec3 initialPosition{0.f};
    bool isExploded = false;
    bool gone = false;
    engine::Tween fuse;
    engine::ScopedConnection loaded;
};

}  // namespace Lumiro::Objects::Obstacles
