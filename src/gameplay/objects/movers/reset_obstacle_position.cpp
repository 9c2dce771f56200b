/*
 * Remembers an object's local position at creation and restores it, at rest, on each checkpoint
 * load. The events must be supplied before OnEnable, the one place that connects to them.
 */
#include "gameplay/objects/movers/reset_obstacle_position.h"

#include "engine/inject/container.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/activation/room_events.h"

namespace Lumiro::Objects {

void ResetObstaclePosition::Inject(engine::Resolver& resolver) {
    checkpointLoader = resolver.TryGet<Room::ICheckpointEvents>();
}

void ResetObstaclePosition::OnCreate() {
    initialPosition = GetObject().LocalPosition();
}

void ResetObstaclePosition::OnEnable() {
    if (checkpointLoader) loaded = checkpointLoader->CheckpointLoaded().Connect(*this, [this] { Reset(); });
}

// Assigning an empty connection drops the old one, so a disabled object is not moved by a load.
void ResetObstaclePosition::OnDisable() {
    loaded = {};
}

void ResetObstaclePosition::Reset() {
    GetObject().SetLocalPosition(initialPosition);
    // A pushed body would carry its old speed into the restored place.
    if (auto* body = GetObject().Get<engine::Rigidbody>()) {
        body->SetVelocity(engine::Vec2(0.f));
        body->SetAngularVelocity(0.f);
    }
}

}  // namespace Lumiro::Objects
