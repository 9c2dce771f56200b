#pragma once

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"

namespace Lumiro::Room {

class RoomInfo;
class IPlayerRoomEvents;

/// Sends the player's current room's camera data to the camera on every room change. Subscribes when
/// created and stops for good when disabled.
class RoomCameraDataApplier final : public engine::Component, public engine::Injectable {
public:
    void Inject(engine::Resolver& resolver) override;
    void Construct(IPlayerRoomEvents* tracker) { charactersRoomTracker = tracker; }
    /// The RoomCameraData of the tracker's current player room sends itself; a room without one is a
    /// missing-reference error.
    void ApplyCameraData(RoomInfo* currentRoom);

protected:
    void OnCreate() override;
    void OnDisable() override { subscription.Disconnect(); }

private:
    IPlayerRoomEvents* charactersRoomTracker = nullptr;
    engine::ScopedConnection subscription;
};

}  // namespace Lumiro::Room
