#pragma once

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/lines/physics_2d_touch.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Platforms {

/// A floor piece that gives way: a landing on its top makes it shake for `fallDelay` (the warning,
/// with dust), then it drops away and lets the cat through; `resetDuration` later it comes back, but
/// only once the cat is out of the way (it looks again every half second). Every landing starts the
/// sequence again; the fall sound plays once per fall until the platform is back.
class FallingPlatform final : public engine::Component {
public:
    struct Settings {
        float fallDelay = 0.7f;     ///< Seconds of shaking.
        float resetDuration = 1.f;  ///< Seconds gone before it tries to come back.
        Lumiro::Utilites::Physics2DTouch topTouch{{0.f, -1.f}, 0.7f, 0.f};
        engine::Handle<engine::ParticleSystem> fallingEffectTemplate;  ///< Optional dust.
        engine::LayerMask playerLayer = engine::AllLayers;
        engine::Handle<engine::Collider> physicalCollider;  ///< What the cat stands on.
        engine::Handle<engine::Collider> triggerCollider;   ///< Its bounds size the free-space test.
    };
    FallingPlatform() = default;
    explicit FallingPlatform(Settings settings) : settings(std::move(settings)) {}

    void StartShakeAndFall();
    void Fall();
    void TryResetPlatform();
    [[nodiscard]] bool IsPlayerStillOnPlatform() const;
    void ResetPlatform();

    [[nodiscard]] bool IsSolid() const;
    [[nodiscard]] int FallSoundCount() const { return fallSounds; }

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void OnStart() override;

private:
    Settings settings;
    engine::Animator* animator = nullptr;
    ObjectSound* audioSource = nullptr;
    engine::Vec3 initialPosition{0.f};
    bool soundActivated = false;
    int fallSounds = 0;
};

}  // namespace Lumiro::Objects::Platforms
