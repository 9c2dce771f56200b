#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace Lumiro::Objects::Look {

// The shared colours of the level objects. Everything that kills wears the one warning colour, so a
// player learns it once; what can be stood on has the lit top edge of the floors.

inline constexpr engine::Color Warning = engine::Color::Hex(0xff3d5aff);       ///< What kills.
inline constexpr engine::Color WarningDark = engine::Color::Hex(0xb3173fff);   ///< Its shaded side.
inline constexpr engine::Color WarningLight = engine::Color::Hex(0xff9aa8ff);  ///< Its highlight.
inline constexpr engine::Color Outline = engine::Color::Hex(0x1b1f33ff);       ///< Every outline.
inline constexpr engine::Color LitEdge = engine::Color::Hex(0xffd46bff);       ///< Top of what carries.
inline constexpr engine::Color Metal = engine::Color::Hex(0x6f7fa8ff);         ///< Frames, ropes, machines.
inline constexpr engine::Color Coin = engine::Color::Hex(0xffcf3fff);
inline constexpr engine::Color Spring =
    engine::Color::Hex(0x4fd1a5ff);  ///< What helps the cat: bouncers, springboards.

/// Sorting of the objects' art: behind the cat on "Default" with these orders; effects above it.
inline constexpr int BackOrder = -10;    ///< Frames, rails, ropes.
inline constexpr int BodyOrder = 0;      ///< The object itself.
inline constexpr int FrontOrder = 5;     ///< Parts drawn over the body; walls (10) cover all of these.
inline constexpr int InFloorOrder = 14;  ///< What plays laid into a floor or a wall: drawn over the wall art.

/// A child named `name` under `parent` showing the picture `picture` (a name below assets/art, such as
/// "objects/saw"), at `localPosition`, in the sorting layer "Default" with `order`.
engine::SpriteRenderer& AddArt(engine::Object& parent, std::string_view name, std::string_view picture,
                               engine::Vec2 localPosition = engine::Vec2(0.f), int order = BodyOrder);
/// The same, the picture nine-sliced (or tiled) to `size` world units.
engine::SpriteRenderer& AddSlicedArt(engine::Object& parent, std::string_view name, std::string_view picture,
                                     engine::Vec2 size, engine::Vec2 localPosition = engine::Vec2(0.f),
                                     int order = BodyOrder, bool tiled = false);

}  // namespace Lumiro::Objects::Look
