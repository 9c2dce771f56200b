#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "gameplay/objects/activatable/activatable_obstacle.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

/// Several obstacles fired as one by a grouped activator, with an interval of its own. Its members
/// keep their own self-activation setting.
struct ObstacleGroup final : IActivatable {
    std::vector<engine::Handle<ActivatableObstacle>> obstacles;
    float activationInterval = 2.f;  ///< Seconds; set in the level.

    /// Activates every member still there, in list order.
    void Activate() override {
        for (auto& obstacle : obstacles)
            if (ActivatableObstacle* o = obstacle.Get()) o->Activate();
    }
    [[nodiscard]] float GetActivationInterval() const override { return activationInterval; }
};

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
