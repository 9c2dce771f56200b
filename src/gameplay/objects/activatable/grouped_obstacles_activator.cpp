/*
 * Hands each obstacle group to the base activator as a single entry, and offers a separate pass
 * that refreshes the groups' member lists from the object's hierarchy.
 */
#include "gameplay/objects/activatable/grouped_obstacles_activator.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

std::vector<BaseObstaclesActivator::Entry> GroupedObstaclesActivator::GetActivatables() {
    std::vector<Entry> entries;
    // The entry points into obstacleGroups, so groups must not be added or removed once the
    // activator has started. A group has no life of its own to watch, hence the activator's.
    for (ObstacleGroup& group : obstacleGroups) entries.push_back({&group, Watch()});
    return entries;
}

void GroupedObstaclesActivator::UpdateObstacleGroups() {
    auto all = GetObject().GetAllInChildren<ActivatableObstacle>(true);
    for (ObstacleGroup& group : obstacleGroups) {
        std::erase_if(group.obstacles, [this](const engine::Handle<ActivatableObstacle>& h) {
            return !h || !h->GetObject().IsChildOf(GetObject());
        });
        for (ActivatableObstacle* obstacle : all) {
            bool held = std::any_of(
                group.obstacles.begin(), group.obstacles.end(),
                [obstacle](const engine::Handle<ActivatableObstacle>& h) { return h.Get() == obstacle; });
            // Appending keeps the existing members' order, which is the order the group fires in.
            if (!held) group.obstacles.emplace_back(obstacle);
        }
    }
}

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
