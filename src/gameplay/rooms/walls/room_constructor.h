#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/rooms/geometry/direction.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"
#include "gameplay/rooms/walls/room_wall_generator.h"
#include "gameplay/rooms/walls/wall_generation_data.h"

namespace Lumiro::Objects::Gates {
class PassageInfo;
}

namespace Lumiro::Room {

class RoomInfo;
class RoomsProvider;

/// Builds a room's solid boundary from its area and the gates of the scene: one wall object per side
/// with a row of boxes outside the room and a trigger gap wherever a gate's path crosses the side
/// within `gateInfluenceDistance` of the gate. It also refreshes the room's mask and wall art, links the
/// room to the rooms its gates end in, and snaps marked objects onto the sides. Needs a RoomInfo on its
/// object. Generation can be repeated: each replaces the boxes and passages of every side.
class RoomConstructor final : public engine::Component {
public:
    struct Settings {
        float gateInfluenceDistance = 10.f;  ///< Units: a gate opens a side it meets closer than this.
        float thickness = 0.5f;              ///< Units: default wall thickness of the four sides.
        float offset = 0.f;                  ///< Units: default outward shift of the four sides.
    };

    RoomConstructor() : RoomConstructor(Settings{}) {}
    explicit RoomConstructor(Settings settings);

    /// Makes the four wall objects as children (LeftWall, RightWall, TopWall, BottomWall), tagged
    /// "Wall", and "Floor" for the bottom, for the sides that have none yet.
    void CreateWallObjects();
    /// All four walls, then the mask and the wall art.
    void BuildCollidersAndUpdateMask();
    /// The same with the gates of its scene already found.
    void BuildCollidersAndUpdateMask(const std::vector<Objects::Gates::PassageInfo*>& gates);
    /// The rooms whose area holds the end of a gate of this room.
    void UpdateNextRoomsForRoom();
    /// The same among `rooms`, those of this room's whole hierarchy.
    void UpdateNextRoomsForRoom(const RoomsProvider& rooms);
    /// Builds each room in turn, then links it to its next rooms, unless `keepKnownNextRooms` and it has
    /// some. What every room needs of the whole scene (its gates, the rooms of its hierarchy) is found
    /// once for the pass, not once a room, so a level's rooms are built in time linear in its size.
    static void ConstructEach(std::span<RoomConstructor* const> constructors, bool keepKnownNextRooms);
    /// Snaps every SnappableToEdgeObject of the room to the first side its line meets.
    void SnapObjectsToEdges();

    /// (left, Left), (right, Right), (top, Up), (bottom, Down).
    [[nodiscard]] std::array<WallDataAndDirection, 4> GetWallsGenerationData();
    [[nodiscard]] WallGenerationData& GetWallGenerationData(Objects::Direction direction);
    void InitializeWallsGenerators(RoomInfo& roomInfo);
    /// The gates of the list whose ray meets this side closer than gateInfluenceDistance, in list order.
    [[nodiscard]] std::vector<Objects::Gates::PassageInfo*> GetPassages(
        const Objects::QuadrangleArea2D& area, const std::vector<Objects::Gates::PassageInfo*>& gates,
        Objects::Direction direction) const;

    [[nodiscard]] float GateInfluenceDistance() const { return gateInfluenceDistance; }
    [[nodiscard]] const std::vector<RoomWallGenerator>& WallGenerators() const { return wallGenerators; }

private:
    float gateInfluenceDistance;
    WallGenerationData leftWallData, rightWallData, topWallData, bottomWallData;
    std::vector<RoomWallGenerator> wallGenerators;
};

}  // namespace Lumiro::Room
