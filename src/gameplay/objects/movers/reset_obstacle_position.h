#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"

namespace Lumiro::Room {
class ICheckpointEvents;
}

namespace Lumiro::Objects {

/// Puts its object back at the local position it was created at whenever a checkpoint is loaded (a
/// pushed crate, a knocked block). Listens only while enabled; without the level's checkpoint events
/// it does nothing.
class ResetObstaclePosition final : public engine::Component, public engine::Injectable {
public:
    void Inject(engine::Resolver& resolver) override;
    void SetCheckpointEvents(Room::ICheckpointEvents* events) { checkpointLoader = events; }
    void Reset();
    [[nodiscard]] engine::Vec3 InitialPosition() const { return initialPosition; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Room::ICheckpointEvents* checkpointLoader = nullptr;
    engine::Vec3 initialPosition{0.f};
    engine::ScopedConnection loaded;
};

}  // namespace Lumiro::Objects
