/*
 * Collects the obstacles below its object and takes over their firing. The list is refreshed at
 * creation, before the base class asks for the entries at its start.
 */
#include "gameplay/objects/activatable/obstacles_activator.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

void ObstaclesActivator::OnCreate() {
    UpdateActivatableObjects();
}

void ObstaclesActivator::UpdateActivatableObjects() {
    // The empty check comes first because the second test dereferences the handle.
    std::erase_if(activatableObstacles, [this](const engine::Handle<ActivatableObstacle>& h) {
        return !h || !h->GetObject().IsChildOf(GetObject());
    });
    for (ActivatableObstacle* found : GetObject().GetAllInChildren<ActivatableObstacle>()) {
        bool listed =
            std::any_of(activatableObstacles.begin(), activatableObstacles.end(),
                        [found](const engine::Handle<ActivatableObstacle>& h) { return h.Get() == found; });
        // Obstacles already listed keep their place and new ones go to the end, which sets the
        // firing order in sequence mode.
        if (!listed) activatableObstacles.emplace_back(found);
    }
}

std::vector<BaseObstaclesActivator::Entry> ObstaclesActivator::GetActivatables() {
    std::vector<Entry> entries;
    for (auto& handle : activatableObstacles)
        if (ActivatableObstacle* obstacle = handle.Get()) {
            // Stops the obstacle's own timer, which would otherwise fire it in addition to this
            // activator.
            obstacle->SetIsSelfActivation(false);
            entries.push_back({obstacle, obstacle->Watch()});
        }
    return entries;
}

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
