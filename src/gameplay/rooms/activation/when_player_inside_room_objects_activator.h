#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/container.h"
#include "engine/inject/disposable.h"
#include "engine/scene/handle.h"

namespace Lumiro::Room {

class RoomInfo;
class RoomsProvider;
class IPlayerRoomEvents;
class ActivableWhenPlayerInsideRoomObject;

/// Puts every ActivableWhenPlayerInsideRoomObject of a room into its inside state while the player is
/// in that room and into its outside state otherwise. Made with the level (all objects start outside);
/// ends with the level's container.
class WhenPlayerInsideRoomObjectsActivator final : public engine::IDisposable {
public:
    using Dependencies = engine::Needs<const RoomsProvider&, IPlayerRoomEvents&>;
    WhenPlayerInsideRoomObjectsActivator(const RoomsProvider& roomsProvider, IPlayerRoomEvents& tracker);
    ~WhenPlayerInsideRoomObjectsActivator() override;

    /// The previous room's objects go outside, then the new room's inside.
    void OnRoomChanged(RoomInfo* info);
    void Dispose() override;

private:
    using Objects = std::vector<engine::Handle<ActivableWhenPlayerInsideRoomObject>>;
    std::unordered_map<const RoomInfo*, Objects> objectsAssociations;
    engine::Handle<RoomInfo> previousInfo;
    engine::ScopedConnection subscription;
};

}  // namespace Lumiro::Room
