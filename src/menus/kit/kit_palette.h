#pragma once

#include "engine/core/math.h"

namespace Lumiro::UI::Kit {

/// The interface's one palette. Panels and cards are white art tinted with these; buttons and icons
/// carry their own colours from the same set. Dark text and every outline use Outline.
namespace Palette {
inline constexpr engine::Color Outline = engine::Color::Hex(0x2b1d3aff);
inline constexpr engine::Color Text = engine::Color::White;
inline constexpr engine::Color TextMuted = engine::Color::Hex(0xd9d0ffff);  ///< Captions on violet.
inline constexpr engine::Color TextDark = engine::Color::Hex(0x2b1d3aff);   ///< On cards and rows.

inline constexpr engine::Color Panel = engine::Color::Hex(0x6c4fd6ff);      ///< Screens' main panels.
inline constexpr engine::Color PanelDeep = engine::Color::Hex(0x4a34a8ff);  ///< Wells inside a panel.
inline constexpr engine::Color PanelLight = engine::Color::Hex(0x8f72f0ff);
inline constexpr engine::Color Card = engine::Color::Hex(0xfff8ecff);  ///< Reward cards, level cards.
inline constexpr engine::Color Row = engine::Color::Hex(0xf1ecffff);  ///< Result rows of the other finishers.
/// The player's own row and its place badge.
inline constexpr engine::Color PlayerRow{0.514f, 0.961f, 1.f, 1.f};
inline constexpr engine::Color PlayerPlace{0.039f, 0.827f, 0.91f, 1.f};

inline constexpr engine::Color Gold = engine::Color::Hex(0xffc93cff);
inline constexpr engine::Color Green = engine::Color::Hex(0x6bdc4aff);
inline constexpr engine::Color Blue = engine::Color::Hex(0x4fb6ffff);
inline constexpr engine::Color Coral = engine::Color::Hex(0xff7a59ff);
inline constexpr engine::Color Silver = engine::Color::Hex(0xdfe6f0ff);
inline constexpr engine::Color Bronze = engine::Color::Hex(0xe39a5bff);

/// Behind a screen that covers the level.
inline constexpr engine::Color Dimmer = engine::Color::Hex(0x1a1030b3);
}  // namespace Palette

}  // namespace Lumiro::UI::Kit
