#pragma once

#include <cstdint>

#include "gameplay/rooms/themes/room_props_planner.h"
#include "gameplay/rooms/themes/room_theme.h"

namespace engine {
class Object;
}

namespace Lumiro {

struct LevelDressingSettings {
    std::uint64_t seed = 1;       ///< The same seed dresses a level the same way (a hash of its id, say).
    float rockMargin = 40.f;      ///< Units of rock drawn round the level's rooms.
    float halfViewWidth = 12.5f;  ///< Half the widest view the camera takes, in units (the backdrops' reach).
    bool dust = true;             ///< Specks floating in every room, in the palette's dust colour.
    /// Draws the rooms' sky. Off, the camera that shows the level must clear to the palette's sky
    /// colour instead (LevelDresser sees to it): a clear fills the screen far faster than drawing the
    /// rooms' sky, which covers most of it.
    bool drawSky = true;
    PropPlanSettings props;
};

/// Dresses every room under `levelRoot` in a theme, once its walls are built (LevelMapBuilder does
/// that): the walls take the theme's pictures and colours, each room gets its sky, its three parallax
/// layers (kept inside the room) and scattered props, every gap of a wall is filled with the room's
/// sky, and everything outside the rooms becomes the theme's rock. All of it is drawn in the
/// "Background" sorting layer, behind the playfield, and none of it is solid.
///
/// Drawing order in "Background": the rooms' sky (order -100), the far, middle and near layers (-30,
/// -20, -10), a soft shadow under the ceiling and along the side walls (-9), props (-8), dust (-7),
/// then the rock wherever no room or gap is (-5), shaped round them ("Rock", in columns). Returns the object
/// that holds it all, a child of `levelRoot` named "Dressing"; dressing again replaces it.
engine::Object& DressLevel(engine::Object& levelRoot, const RoomTheme& theme,
                           const LevelDressingSettings& settings = {});

}  // namespace Lumiro
