#pragma once

#include <string>

#include "engine/inject/injectable.h"
#include "gameplay/objects/launchers/launched_object.h"
#include "gameplay/objects/pools/object_pool_provider.h"

namespace engine {
class Rigidbody;
}

namespace Lumiro::Objects::Obstacles {

/// A bomb thrown up by a launcher: it flies (a dynamic body), and the first thing it hits (anything but
/// the cat's auxiliary colliders) sets it off: a blast that kills the cat within `explosionRadius` (of
/// the first 15 colliders found), a sound and an effect from its pool. It then turns inactive and its
/// launcher takes it back. Each flight starts still, from the launch point.
class Bomb final : public LaunchedObject, public engine::Injectable {
public:
    static constexpr int MaxHits = 15;
    struct Settings {
        float explosionRadius = 1.5f;         ///< World units.
        std::string explosiveEffectTemplate;  ///< World template of the blast; empty for none.
        std::string explosionSound = "bomb";
    };
    Bomb() = default;
    explicit Bomb(Settings settings) : settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;
    void Explode();
    void OnActivate(std::optional<engine::Vec2> direction = std::nullopt) override;
    void OnDeactivate() override;
    [[nodiscard]] int ExplosionCount() const { return explosions; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void HandleCollisionEnter(const engine::Collision& collision) override;

private:
    Settings settings;
    ObjectPoolProvider* poolProvider = nullptr;
    ObjectPool* explosiveEffectsPool = nullptr;
    engine::Rigidbody* rb = nullptr;
    engine::Vec3 startPosition{0.f};
    int explosions = 0;
};

}  // namespace Lumiro::Objects::Obstacles
