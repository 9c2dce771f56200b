#pragma once

#include "engine/core/math.h"

namespace app {

/// The game's one palette: the colours every screen is drawn in.
namespace Palette {
inline constexpr engine::Color Sky = engine::Color::Hex(0x5ec4eeff);
inline constexpr engine::Color SkyHigh = engine::Color::Hex(0x3aa7e0ff);
inline constexpr engine::Color Outline = engine::Color::Hex(0x2b1d3aff);  ///< Every outline and dark text.
inline constexpr engine::Color Sun = engine::Color::Hex(0xffd84aff);
inline constexpr engine::Color Gold = engine::Color::Hex(0xffc93cff);  ///< Buttons, the logo, progress.
inline constexpr engine::Color Coral = engine::Color::Hex(0xff7a59ff);
inline constexpr engine::Color Violet = engine::Color::Hex(0x6c4fd6ff);  ///< Panels.
inline constexpr engine::Color HillFar = engine::Color::Hex(0x3fa65aff);
inline constexpr engine::Color HillNear = engine::Color::Hex(0x7ad65aff);
inline constexpr engine::Color Cloud = engine::Color::White;
inline constexpr engine::Color Text = engine::Color::White;
}  // namespace Palette

}  // namespace app
