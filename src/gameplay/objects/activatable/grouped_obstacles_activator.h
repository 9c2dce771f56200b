#pragma once

#include <vector>

#include "gameplay/objects/activatable/base_obstacles_activator.h"
#include "gameplay/objects/activatable/obstacle_group.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

/// Fires groups of obstacles, each group as one entry with its own interval. The members keep their own
/// self-activation setting.
class GroupedObstaclesActivator final : public BaseObstaclesActivator {
public:
    struct Settings {
        ActivatorSettings activator;
        std::vector<ObstacleGroup> obstacleGroups;
    };
    GroupedObstaclesActivator() = default;
    explicit GroupedObstaclesActivator(Settings settings)
        : BaseObstaclesActivator(settings.activator), obstacleGroups(std::move(settings.obstacleGroups)) {}

    /// An authoring aid: drops empty and foreign members of every group, then gives every group each
    /// obstacle of the hierarchy it does not hold yet.
    void UpdateObstacleGroups();
    [[nodiscard]] std::vector<ObstacleGroup>& Groups() { return obstacleGroups; }

protected:
    [[nodiscard]] std::vector<Entry> GetActivatables() override;

private:
    std::vector<ObstacleGroup> obstacleGroups;
};

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
