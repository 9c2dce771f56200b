#pragma once

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace Lumiro::Room {

class RoomInfo;
class RoomConstructor;
class IPlayerBody;
class ICheckpointEvents;
class IPlayerRoomEvents;

/// Makes a room's passage gaps one-way: a gap stays a trigger while any part of the player is on its
/// entry side or inside it, and turns solid once the whole player is beyond its exit face, so the race
/// runs forward only. Gaps marked always opened stay triggers. Updates every frame while enabled; on
/// each room change every room updates once and then only the player's new room stays enabled; at the
/// end of a frame with a respawn every room updates once, so a respawned player finds its gaps open.
class PassagesTriggersController final : public engine::Component, public engine::Injectable {
public:
    PassagesTriggersController() = default;

    /// Takes its room (bound per room, else the RoomInfo of this object) and, when bound, the player's
    /// body, the respawn events and the room changes.
    void Inject(engine::Resolver& resolver) override;
    /// The same by hand; any of the three sources may be null.
    void Construct(RoomInfo* roomInfo, const IPlayerBody* characterProvider,
                   ICheckpointEvents* checkpointLoader, IPlayerRoomEvents* charactersRoomTracker);

    void OnRoomChanged(RoomInfo* newRoomInfo);
    void CheckpointLoaded();
    void UpdatePassages();

protected:
    void OnUpdate() override { UpdatePassages(); }

private:
    engine::Task<> DelayedPassagesUpdate();

    engine::Handle<RoomInfo> roomInfo;
    engine::Handle<RoomConstructor> roomConstructor;
    const IPlayerBody* characterProvider = nullptr;
    ICheckpointEvents* checkpointLoader = nullptr;
    IPlayerRoomEvents* charactersRoomTracker = nullptr;
};

}  // namespace Lumiro::Room
