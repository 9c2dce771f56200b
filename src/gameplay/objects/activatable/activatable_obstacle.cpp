/*
 * Counts game time down and calls the derived class's Activate each time the interval runs out, as
 * long as self-activation is on.
 */
#include "gameplay/objects/activatable/activatable_obstacle.h"

#include "engine/core/time.h"

namespace Lumiro::Objects::Obstacles::ActivatableObstacles {

void ActivatableObstacle::OnStart() {
    timer = cycle.activationInterval;
}

void ActivatableObstacle::OnUpdate() {
    // The timer freezes while self-activation is off and resumes from its remaining time.
    if (!cycle.isSelfActivation) return;
    timer -= GetTime().deltaTime;
    if (timer <= 0.f) {
        Activate();
        timer = cycle.activationInterval;
    }
}

}  // namespace Lumiro::Objects::Obstacles::ActivatableObstacles
