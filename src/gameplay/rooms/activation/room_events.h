#pragma once

#include "engine/core/signal.h"
#include "gameplay/rooms/geometry/bounds.h"

namespace engine {
class Collider;
}

namespace Lumiro::Room {

class RoomInfo;
class RoomNeighbors;

/// What the room behaviours listen to. The character side implements these (the room tracker, the
/// character provider, the checkpoint loader, the room camera) and the level's installers bind them;
/// the room behaviours only need the interface, and run without one (nothing happens then).

/// The player's room changes, as the room tracker sees them once a frame.
class IPlayerRoomEvents {
public:
    virtual ~IPlayerRoomEvents() = default;
    /// Raised with the player's new room (nullptr: outside every room).
    [[nodiscard]] virtual engine::Signal<RoomInfo*>& OnCharacterChangeRoom() = 0;
    /// The room last reported for the player.
    [[nodiscard]] virtual RoomInfo* CurrentPlayerRoom() const = 0;
};

/// The player's body, for the one-way passages.
class IPlayerBody {
public:
    virtual ~IPlayerBody() = default;
    /// The player character's main collider; nullptr while there is no character.
    [[nodiscard]] virtual const engine::Collider* PlayerCollider() const = 0;
};

/// Respawns: raised after every load from the start or a checkpoint.
class ICheckpointEvents {
public:
    virtual ~ICheckpointEvents() = default;
    [[nodiscard]] virtual engine::Signal<>& CheckpointLoaded() = 0;
};

/// The room camera, as the rooms feed it.
class IRoomCamera {
public:
    virtual ~IRoomCamera() = default;
    /// The room just entered: its world bounding box, whether it is a tube, its neighbours.
    virtual void StartRoomTransition(const Objects::Bounds& roomBounds, bool isTube,
                                     const RoomNeighbors* roomNeighbors) = 0;
};

}  // namespace Lumiro::Room
