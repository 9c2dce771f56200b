#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "gameplay/rooms/geometry/direction.h"
#include "gameplay/rooms/graph/room_info.h"

namespace Lumiro::Room {

/// A room's spatial neighbours on its four sides, nearest first. No room is in two lists: a room found
/// in several directions stays only in the last of left, right, top, bottom.
class RoomNeighbors {
public:
    using List = std::vector<engine::Handle<RoomInfo>>;

    RoomNeighbors() = default;
    RoomNeighbors(List left, List right, List top, List bottom);

    [[nodiscard]] const List& Left() const { return left; }
    [[nodiscard]] const List& Right() const { return right; }
    [[nodiscard]] const List& Top() const { return top; }
    [[nodiscard]] const List& Bottom() const { return bottom; }
    /// Left, Right, Up (top), Down (bottom).
    [[nodiscard]] const List& GetNeighbor(Objects::Direction direction) const;

private:
    List left, right, top, bottom;
};

}  // namespace Lumiro::Room
