/*
 * Precomputes the neighbours of each room by scanning its four sides. FindAllNeighbors repeatedly
 * asks TryFindNearestRoom for the closest room not yet hidden, then adds that room's facing edge
 * to the ignore list, which hides it and what lies behind it in later passes. Within one pass
 * TryFindInitialValues supplies a first candidate in range and a full scan improves on it. The
 * results are kept by room id and not refreshed, so rooms that move later keep their old
 * neighbours.
 */
#include "gameplay/rooms/graph/rooms_neighbors_provider.h"

#include <stdexcept>

#include "gameplay/rooms/geometry/direction_utilities.h"

namespace Lumiro::Room {

using engine::Vec2;
using Objects::Direction;
using Objects::Edge2D;
namespace DU = Utilites::DirectionUtilities;

RoomsNeighborsProvider::RoomsNeighborsProvider(const RoomsProvider& provider, float maxDistance)
    : roomsProvider(provider), maxNeighboringDistance(maxDistance) {
    for (int id = 0; id < roomsProvider.Count(); ++id) {
        auto left = FindAllNeighbors(id, Direction::Left);
        auto right = FindAllNeighbors(id, Direction::Right);
        auto top = FindAllNeighbors(id, Direction::Up);
        auto bottom = FindAllNeighbors(id, Direction::Down);
        // All four lists have the same type, so a swapped pair would still compile. Entries are
        // appended in id order, which makes the index the id.
        neighbors.emplace_back(std::move(left), std::move(right), std::move(top), std::move(bottom));
    }
}

// An id of -1, the answer of RoomsProvider::GetRoomIdByPoint for no room, ends in the exception.
const RoomNeighbors& RoomsNeighborsProvider::GetNeighbors(int roomId) const {
    if (roomId < 0 || roomId >= static_cast<int>(neighbors.size()))
        throw std::out_of_range("no neighbours for room id " + std::to_string(roomId));
    return neighbors[static_cast<size_t>(roomId)];
}

Edge2D RoomsNeighborsProvider::GetRoomEdge(int id, Direction edgeDirection) const {
    return roomsProvider.GetRoom(id).Area().GetEdge(edgeDirection);
}

bool RoomsNeighborsProvider::TryGetDistanceToCurrentRoom(const Edge2D& targetEdge, Vec2 targetEdgeCenter,
                                                         const Edge2D& currentRoomEdge,
                                                         Vec2 /*currentEdgeCenter*/, Direction direction,
                                                         float& currentRoomDistance) const {
    Direction axis = DU::RotateClockwise(direction);
    // The point goes to the candidate's edge and back to the target's, so a sideways offset is not
    // counted where the edges overlap: from (0, 5) on an edge at x = 0, y 0 to 10, to an edge at x
    // = 2, y 0 to 2, the points are (2, 2) and (0, 2), a gap of 2.
    Vec2 p1 = currentRoomEdge.GetProjectionForAxis(targetEdgeCenter, axis);
    Vec2 p2 = targetEdge.GetProjectionForAxis(p1, axis);
    currentRoomDistance = glm::distance(p1, p2);
    // Strict, so a gap of exactly the maximum is no neighbour.
    return currentRoomDistance < maxNeighboringDistance;
}

bool RoomsNeighborsProvider::IsIntersectsWithAny(const Edge2D& currentRoomEdge, Vec2 direction,
                                                 const std::vector<Edge2D>& edges) {
    for (const Edge2D& e : edges)
        if (e.IsCanProjectOnto(currentRoomEdge, direction)) return true;
    return false;
}

bool RoomsNeighborsProvider::TryFindInitialValues(int targetRoomId, Direction scanDirection,
                                                  const Edge2D& targetEdge,
                                                  const std::vector<Edge2D>& ignoreEdges, int& nearestRoomId,
                                                  float& nearestRoomDistance) const {
    // Scanning right compares the target's right edge with the left edges of the others.
    Direction facing = DU::InvertDirection(scanDirection);
    Vec2 scan = DU::GetDirection(scanDirection);
    Vec2 reference = targetEdge.Center();
    for (int id = 0; id < roomsProvider.Count(); ++id) {
        if (id == targetRoomId) continue;
        Edge2D candidate = GetRoomEdge(id, facing);
        if (IsIntersectsWithAny(candidate, scan, ignoreEdges)) continue;
        float distance = 0.f;
        if (TryGetDistanceToCurrentRoom(targetEdge, reference, candidate, candidate.Center(), scanDirection,
                                        distance)) {
            nearestRoomId = id;
            nearestRoomDistance = distance;
            return true;
        }
    }
    // Zero is also a valid id, so only the return value tells a miss.
    nearestRoomId = 0;
    nearestRoomDistance = 0.f;
    return false;
}

bool RoomsNeighborsProvider::TryFindNearestRoom(int targetRoomId, Direction scanDirection,
                                                const std::vector<Edge2D>& ignoreEdges,
                                                int& nearestRoomId) const {
    nearestRoomId = -1;
    if (roomsProvider.Count() < 2) return false;
    Direction facing = DU::InvertDirection(scanDirection);
    Vec2 scan = DU::GetDirection(scanDirection);
    Edge2D targetEdge = GetRoomEdge(targetRoomId, scanDirection);
    Vec2 reference = targetEdge.GetBoundsSideCenter(facing);
    int firstId = 0;
    float best = 0.f;
    // Without a candidate in range there is no distance for the loop below to beat.
    if (!TryFindInitialValues(targetRoomId, scanDirection, targetEdge, ignoreEdges, firstId, best))
        return false;
    nearestRoomId = firstId;
    for (int id = 0; id < roomsProvider.Count(); ++id) {
        if (id == targetRoomId) continue;
        Edge2D candidate = GetRoomEdge(id, facing);
        if (IsIntersectsWithAny(candidate, scan, ignoreEdges)) continue;
        float distance = 0.f;
        // The strict comparison with best keeps the earlier find when distances are equal.
        if (TryGetDistanceToCurrentRoom(targetEdge, reference, candidate, candidate.Center(), scanDirection,
                                        distance) &&
            distance < best) {
            nearestRoomId = id;
            best = distance;
        }
    }
    return true;
}

RoomNeighbors::List RoomsNeighborsProvider::FindAllNeighbors(int targetRoomId,
                                                             Direction scanDirection) const {
    RoomNeighbors::List result;
    if (targetRoomId == -1) return result;
    Direction facing = DU::InvertDirection(scanDirection);
    std::vector<Edge2D> ignore;
    int id = -1;
    while (TryFindNearestRoom(targetRoomId, scanDirection, ignore, id)) {
        result.emplace_back(&roomsProvider.GetRoom(id));
        // The loop ends only if a stored edge also hides the room it came from; otherwise the same
        // room would be found again on every pass.
        ignore.push_back(GetRoomEdge(id, facing));
    }
    return result;
}

}  // namespace Lumiro::Room
