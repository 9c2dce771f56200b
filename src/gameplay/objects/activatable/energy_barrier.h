#pragma once

#include "gameplay/objects/activatable/activatable_obstacle.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine
namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

/// A beam between two emitters that switches on for a moment. An activation arms it: after
/// `activationInterval` seconds it plays its warning (the animator's clip "on": the beam flickers,
/// humming), then turns lethal (the collider on its own object comes on) for `duration` seconds, or
/// for good when `isPermanent`. Activations while it is arming or lethal are ignored.
class EnergyBarrier final : public ActivatableObstacle {
public:
    struct Settings {
        CycleSettings cycle;
        bool isPermanent = false;
        float duration = 0.5f;  ///< Seconds lethal.
    };
    EnergyBarrier() = default;
    explicit EnergyBarrier(Settings settings) : ActivatableObstacle(settings.cycle), settings(settings) {}

    void Activate() override;
    void ActivateBarrier();
    void Deactivate();
    [[nodiscard]] bool IsLethal() const;
    [[nodiscard]] float ActivationAnimationDuration() const { return activationAnimationDuration; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Settings settings;
    ObjectSound* audioSource = nullptr;
    engine::Collider* deathCollider = nullptr;
    engine::Animator* animator = nullptr;
    float activationAnimationDuration = 0.f;
};

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
