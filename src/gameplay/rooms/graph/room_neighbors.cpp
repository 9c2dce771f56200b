/*
 * Stores the four neighbour lists of a room and strips duplicates between them once, at
 * construction; lookups then only pick a list by direction.
 */
#include "gameplay/rooms/graph/room_neighbors.h"

#include <algorithm>

namespace Lumiro::Room {

namespace {
bool Holds(const RoomNeighbors::List& list, const engine::Handle<RoomInfo>& room) {
    // Compares the rooms pointed to, so two handles that both give null count as the same.
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.Get() == room.Get(); });
}

void RemoveFoundIn(RoomNeighbors::List& list, const RoomNeighbors::List& a, const RoomNeighbors::List& b,
                   const RoomNeighbors::List& c) {
    std::erase_if(list, [&](const auto& r) { return Holds(a, r) || Holds(b, r) || Holds(c, r); });
}
}  // namespace

RoomNeighbors::RoomNeighbors(List leftRooms, List rightRooms, List topRooms, List bottomRooms)
    : left(std::move(leftRooms)),
      right(std::move(rightRooms)),
      top(std::move(topRooms)),
      bottom(std::move(bottomRooms)) {
    // Each call sees the lists as already thinned by those before it, so the order decides which
    // list keeps a room: one in left and top leaves left first, is then no longer found there, and
    // stays in top.
    RemoveFoundIn(left, right, top, bottom);
    RemoveFoundIn(right, left, top, bottom);
    RemoveFoundIn(top, right, left, bottom);
    RemoveFoundIn(bottom, right, top, left);
}

const RoomNeighbors::List& RoomNeighbors::GetNeighbor(Objects::Direction direction) const {
    switch (direction) {
        case Objects::Direction::Left:
            return left;
        case Objects::Direction::Right:
            return right;
        case Objects::Direction::Up:
            return top;
        case Objects::Direction::Down:
            return bottom;
    }
    Objects::ThrowUnknownDirection(direction, "RoomNeighbors::GetNeighbor");
}

}  // namespace Lumiro::Room
