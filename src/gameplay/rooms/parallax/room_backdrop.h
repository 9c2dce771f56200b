#pragma once

#include "gameplay/rooms/geometry/bounds.h"
#include "gameplay/rooms/parallax/parallax_theme.h"

namespace engine {
class Object;
}
namespace Lumiro::Room {
class RoomCameraData;
}

namespace Lumiro {

/// Dresses a room with its theme's three background layers: objects "FirstPlan", "SecondPlan" and
/// "ThirdPlan" under `parent` (the level's background, not the room itself, so that the room's own
/// transform does not move them), each a tiled sprite centred on the room and wide enough for the
/// parallax to slide it across the whole room, handed to the room's camera data. `halfViewWidth` is
/// half the widest view the camera takes (zoomed out), in units.
void BuildRoomBackdrop(Room::RoomCameraData& cameraData, engine::Object& parent, const ParallaxTheme& theme,
                       float halfViewWidth = 12.5f);
/// The same for a room of these bounds (before its camera data has measured it); `clip` keeps every
/// layer inside the room's box, so that a layer slid by the parallax never shows in a neighbour.
void BuildRoomBackdrop(Room::RoomCameraData& cameraData, const Objects::Bounds& room, engine::Object& parent,
                       const ParallaxTheme& theme, float halfViewWidth, bool clip);

}  // namespace Lumiro
