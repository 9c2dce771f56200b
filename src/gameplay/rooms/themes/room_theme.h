#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "gameplay/rooms/parallax/parallax_theme.h"
#include "gameplay/rooms/walls/room_wall_view.h"

namespace Lumiro {

/// The colours of a theme, which its walls, props, backgrounds and particles share.
struct ThemePalette {
    engine::Color sky = engine::Color::Hex(0xd6eef6ff);  ///< Behind everything inside a room.
    engine::Color wall = engine::Color::Hex(0x56739bff);
    engine::Color wallShade = engine::Color::Hex(0x46618aff);
    engine::Color floor = engine::Color::Hex(0x5f7ea6ff);
    engine::Color outline = engine::Color::Hex(0x1b2440ff);  ///< The shell's edges and the props' lines.
    engine::Color litEdge = engine::Color::Hex(0xffd46bff);  ///< Whatever can be stood on: one colour.
    engine::Color trim = engine::Color::Hex(0x93a9c6ff);
    engine::Color rock = engine::Color::Hex(0x2d3b58ff);  ///< The mass outside the rooms.
    engine::Color rockShade = engine::Color::Hex(0x25314bff);
    engine::Color accent = engine::Color::Hex(0x59e0c5ff);
    engine::Color glow = engine::Color::Hex(0xfff3b0ff);
    engine::Color dust = engine::Color::Hex(0xffffffff);  ///< Specks floating in a room.
};

/// Where a prop belongs in a room.
enum class PropPlace : std::uint8_t {
    Floor,    ///< Stands on the floor (its picture's pivot is its bottom).
    Wall,     ///< Hangs on the back wall, about half-way up.
    Ceiling,  ///< Hangs from the ceiling (its pivot is its top).
};

/// A picture that dresses rooms of a theme. Props are scenery: drawn behind the playfield, never solid.
struct ThemeProp {
    std::string sprite;  ///< Art name, e.g. "themes/laboratory/props/lamp".
    PropPlace place = PropPlace::Floor;
};

/// Everything a theme gives a level's look: palette, the shell's pictures, props and backgrounds.
struct RoomTheme {
    std::string name = "Laboratory";
    ThemePalette palette;
    std::string wallTexture;   ///< Repeating picture of the side walls and ceilings; empty: flat colour.
    std::string floorTexture;  ///< Repeating picture of the floors.
    std::string trimTexture;   ///< The strip under a floor's lit edge, repeating along it.
    std::string rockTexture;   ///< Repeating picture of the mass outside the rooms.
    float textureSize = 2.f;   ///< Units one repeat of the wall and floor pictures covers.
    float rockSize = 4.f;      ///< Units one repeat of the rock covers.
    engine::Vec2 trimSize{2.f, 0.36f};  ///< Units: one repeat's length along the floor, and its depth.
    std::vector<ThemeProp> props;
    ParallaxTheme parallax = ParallaxTheme::Laboratory();

    /// The wall view's settings in this theme's colours and pictures.
    [[nodiscard]] Room::RoomWallView::Settings WallLook() const;
    /// The props of one place, in data order.
    [[nodiscard]] std::vector<const ThemeProp*> PropsAt(PropPlace place) const;
};

/// Reads the themes of assets/data/themes.json: an object of themes by name, each with "palette" (the
/// colours of ThemePalette by name, "#rrggbb" or "#rrggbbaa"), "wall", "floor", "trim", "rock" (art
/// names), "textureSize", "rockSize" (units), "trimSize" ([length, depth] in units) and "props" (a list
/// of {"sprite", "place": floor|wall|ceiling}). Each theme takes the parallax theme of its name from
/// `parallax` (the laboratory's when none). Unknown members, wrong types and sizes not above 0 are
/// refused with Corvel::DataError naming `file` and the place.
[[nodiscard]] std::vector<RoomTheme> ParseRoomThemes(const engine::Json& root,
                                                     const std::vector<ParallaxTheme>& parallax,
                                                     std::string_view file);

/// Reads themes.json and parallax.json from a data folder (assets/data); throws Corvel::DataError for
/// a file that is missing, is no JSON, or is refused.
[[nodiscard]] std::vector<RoomTheme> LoadRoomThemes(const std::filesystem::path& dataFolder);

/// The theme of that name; else the first; else a plain laboratory look.
[[nodiscard]] RoomTheme FindRoomTheme(const std::vector<RoomTheme>& themes, std::string_view name);

}  // namespace Lumiro
