#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "gameplay/rooms/geometry/edge_2d.h"
#include "gameplay/rooms/themes/room_theme.h"

namespace Lumiro {

/// One kind of prop as the planner sees it: where it goes and how big it is drawn.
struct PropShape {
    PropPlace place = PropPlace::Floor;
    engine::Vec2 size{1.f};  ///< Units.
};

/// A room as the planner sees it, in world units.
struct PropRoom {
    Objects::Edge2D floor;                     ///< The floor's face, left end first.
    Objects::Edge2D ceiling;                   ///< The ceiling's face, left end first.
    std::vector<engine::Vec2> floorGaps;       ///< World x spans (min, max) of openings in the floor.
    std::vector<engine::Vec2> ceilingGaps;     ///< The same in the ceiling.
    std::vector<engine::Vec2> wallGaps;        ///< World y spans of openings in the side walls.
    std::vector<engine::Vec2> keepClear;       ///< Places of the room's objects: props keep away from them.
    std::vector<engine::Rect> keepClearAreas;  ///< What the room's objects cover: props keep off it too.
};

struct PropPlanSettings {
    float spacing = 3.f;         ///< Units between prop slots along the room; some slots stay empty.
    float clearance = 1.2f;      ///< Units a prop keeps from the room's objects and openings.
    float areaClearance = 0.4f;  ///< Units a prop keeps from what the room's objects cover.
    float emptyShare = 0.3f;     ///< Share of the slots left bare, so rooms breathe.
    float minHeadroom = 2.4f;    ///< Units a hanging prop leaves above the floor.
};

/// Where one prop goes: its index in the shapes and the world place of its picture's pivot.
struct PropSpot {
    size_t shape = 0;
    engine::Vec2 position{0.f};
};

/// Scatters props along a room, the same way for the same seed: floor props stand on the floor, wall
/// props hang on the back wall about half-way up, ceiling props hang from the ceiling. None overlaps
/// another, stands in an opening or comes within `clearance` of an object, and no two neighbours are
/// the same prop. A tall narrow room also gets wall props up its height.
[[nodiscard]] std::vector<PropSpot> PlanRoomProps(const PropRoom& room, const std::vector<PropShape>& shapes,
                                                  std::uint64_t seed, const PropPlanSettings& settings = {});

}  // namespace Lumiro
