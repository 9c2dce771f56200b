#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "gameplay/objects/activatable/activatable_obstacle.h"
#include "gameplay/objects/activatable/base_obstacles_activator.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

/// Takes over the obstacles on its object and below it (plus any listed by hand, ahead of them): from
/// its start they fire only when it says so.
class ObstaclesActivator final : public BaseObstaclesActivator {
public:
    struct Settings {
        ActivatorSettings activator;
        std::vector<engine::Handle<ActivatableObstacle>> activatableObstacles;
    };
    ObstaclesActivator() = default;
    explicit ObstaclesActivator(Settings settings)
        : BaseObstaclesActivator(settings.activator),
          activatableObstacles(std::move(settings.activatableObstacles)) {}

    /// Drops empty entries and ones outside its hierarchy, then appends every obstacle of its object and
    /// its active descendants not listed yet (run at creation).
    void UpdateActivatableObjects();
    [[nodiscard]] const std::vector<engine::Handle<ActivatableObstacle>>& Obstacles() const {
        return activatableObstacles;
    }

protected:
    void OnCreate() override;
    [[nodiscard]] std::vector<Entry> GetActivatables() override;

private:
    std::vector<engine::Handle<ActivatableObstacle>> activatableObstacles;
};

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
