#pragma once

#include "engine/core/signal.h"

namespace Lumiro {
class IRaceRival;
namespace Room {
class RoomInfo;
}
}  // namespace Lumiro

namespace Lumiro::Progress {

/// The rivals' room changes, as the room tracker sees them (the character side implements it).
class IRivalRoomEvents {
public:
    virtual ~IRivalRoomEvents() = default;
    /// Raised with the rival and its new room (nullptr: outside every room).
    [[nodiscard]] virtual engine::Signal<const IRaceRival&, Room::RoomInfo*>& OnBotChangeRoom() = 0;
};

}  // namespace Lumiro::Progress
