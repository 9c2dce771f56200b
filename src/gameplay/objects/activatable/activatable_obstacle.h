#pragma once

#include "engine/scene/component.h"
#include "gameplay/objects/activatable/activatable.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

/// An obstacle that runs in cycles. By itself (IsSelfActivation) it activates every
/// `activationInterval` seconds of game time, the first time one interval after its start; the
/// overshoot of a frame is dropped, so the period is a whole number of frames. An activator that takes
/// it over turns its own timer off.
class ActivatableObstacle : public engine::Component, public IActivatable {
public:
    struct CycleSettings {
        float activationInterval = 2.f;  ///< Seconds.
        bool isSelfActivation = true;
    };
    ActivatableObstacle() = default;
    explicit ActivatableObstacle(CycleSettings cycle) : cycle(cycle) {}

    [[nodiscard]] float GetActivationInterval() const override { return cycle.activationInterval; }
    void Activate() override = 0;

    [[nodiscard]] bool IsSelfActivation() const { return cycle.isSelfActivation; }
    void SetIsSelfActivation(bool value) { cycle.isSelfActivation = value; }
    [[nodiscard]] float Timer() const { return timer; }
    [[nodiscard]] bool IsActive() const { return isActive; }

protected:
    void OnStart() override;
    void OnUpdate() override;

    CycleSettings cycle;
    bool isActive = false;  ///< A busy flag for the obstacles that need one.
    float timer = 0.f;
};

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
