#pragma once

#include <vector>

#include "gameplay/rooms/geometry/direction.h"
#include "gameplay/rooms/geometry/edge_2d.h"
#include "gameplay/rooms/graph/room_neighbors.h"
#include "gameplay/rooms/graph/rooms_provider.h"

namespace Lumiro::Room {

/// The room graph: for every room, the rooms that lie next to each of its sides, within
/// `maxNeighboringDistance` of it and not hidden behind a nearer one. The room camera may look past a
/// wall only where a neighbour is. Computed once, at construction (quadratic in the room count); the
/// provider must outlive it.
class RoomsNeighborsProvider {
public:
    /// `maxNeighboringDistance`: units, the largest gap between facing edges (the level's, usually 3).
    RoomsNeighborsProvider(const RoomsProvider& roomsProvider, float maxNeighboringDistance = 3.f);

    /// std::out_of_range for an id outside the rooms.
    [[nodiscard]] const RoomNeighbors& GetNeighbors(int roomId) const;
    [[nodiscard]] float MaxNeighboringDistance() const { return maxNeighboringDistance; }

    [[nodiscard]] RoomNeighbors::List FindAllNeighbors(int targetRoomId,
                                                       Objects::Direction scanDirection) const;
    bool TryFindNearestRoom(int targetRoomId, Objects::Direction scanDirection,
                            const std::vector<Objects::Edge2D>& ignoreEdges, int& nearestRoomId) const;
    bool TryFindInitialValues(int targetRoomId, Objects::Direction scanDirection,
                              const Objects::Edge2D& targetEdge,
                              const std::vector<Objects::Edge2D>& ignoreEdges, int& nearestRoomId,
                              float& nearestRoomDistance) const;
    /// The gap between the target edge and a candidate's facing edge, measured level with the given
    /// point of the target edge and clamped to both edges' ends; true when it is below the maximum.
    bool TryGetDistanceToCurrentRoom(const Objects::Edge2D& targetEdge, engine::Vec2 targetEdgeCenter,
                                     const Objects::Edge2D& currentRoomEdge, engine::Vec2 currentEdgeCenter,
                                     Objects::Direction direction, float& currentRoomDistance) const;
    /// Whether some edge of the list hides the candidate's edge across `direction` (touching counts).
    [[nodiscard]] static bool IsIntersectsWithAny(const Objects::Edge2D& currentRoomEdge,
                                                  engine::Vec2 direction,
                                                  const std::vector<Objects::Edge2D>& edges);
    [[nodiscard]] Objects::Edge2D GetRoomEdge(int id, Objects::Direction edgeDirection) const;

private:
    const RoomsProvider& roomsProvider;
    std::vector<RoomNeighbors> neighbors;
    float maxNeighboringDistance;
};

}  // namespace Lumiro::Room
