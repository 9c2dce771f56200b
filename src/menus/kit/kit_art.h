#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Lumiro::UI::Kit {

/// The interface's pictures (assets/art/ui). Panels, cards, rows and pills are nine-sliced white art
/// for tinting; icons and buttons are drawn in the palette's colours.
namespace Art {
inline constexpr std::string_view Panel = "ui/panel";             ///< Main panel, 48-unit corners.
inline constexpr std::string_view PanelInner = "ui/panel_inner";  ///< A soft well inside a panel.
inline constexpr std::string_view Card = "ui/card";               ///< Outlined card with a shaded foot.
inline constexpr std::string_view Row = "ui/row";                 ///< A result row.
inline constexpr std::string_view Pill = "ui/pill";               ///< Counters and small boxes.
inline constexpr std::string_view Shadow = "ui/shadow";           ///< Soft drop shadow under panels.
inline constexpr std::string_view Ribbon = "ui/ribbon";           ///< Title banner.
inline constexpr std::string_view BarTrack = "ui/bar_track";
inline constexpr std::string_view BarFill = "ui/bar_fill";
inline constexpr std::string_view Podium = "ui/podium";
inline constexpr std::string_view PlaceBadge = "ui/place_badge";
inline constexpr std::string_view LevelBadge = "ui/badge_level";
inline constexpr std::string_view Lock = "ui/lock";
inline constexpr std::string_view LockOpen = "ui/lock_open";
inline constexpr std::string_view Glare = "ui/glare";
inline constexpr std::string_view Pattern = "ui/pattern";  ///< Tiles; faint stars and dots.
inline constexpr std::string_view Rays = "ui/rays";
inline constexpr std::string_view Flag = "ui/flag";
inline constexpr std::string_view RouletteArrow = "ui/roulette_arrow";
inline constexpr std::string_view HeadPlayer = "ui/head_player";
inline constexpr std::string_view HeadRival = "ui/head_rival";
inline constexpr std::string_view CupGold = "ui/cup_gold";
inline constexpr std::string_view CupSilver = "ui/cup_silver";
inline constexpr std::string_view CupBronze = "ui/cup_bronze";
inline constexpr std::string_view CupBackground = "ui/cup_background";

inline constexpr std::string_view IconCoin = "ui/icon_coin";
inline constexpr std::string_view IconGem = "ui/icon_gem";
inline constexpr std::string_view IconStar = "ui/icon_star";
inline constexpr std::string_view IconXp = "ui/icon_xp";
inline constexpr std::string_view IconBack = "ui/icon_back";
inline constexpr std::string_view IconClose = "ui/icon_close";
inline constexpr std::string_view IconNext = "ui/icon_next";
inline constexpr std::string_view IconSettings = "ui/icon_settings";
inline constexpr std::string_view IconClock = "ui/icon_clock";
inline constexpr std::string_view IconTrophy = "ui/icon_trophy";
}  // namespace Art

/// The colours a button comes in.
enum class ButtonColor : std::uint8_t { Green, Gold, Blue, Coral, Violet };

/// The left or right half of a two-halves button ("ui/button_green_left"); each is nine-sliced with a
/// rounded cap outside and a flat edge where the halves overlap.
std::string ButtonHalfSprite(ButtonColor color, bool left);
/// A round button's face ("ui/button_green_round"), 128 units across.
std::string RoundButtonSprite(ButtonColor color);

}  // namespace Lumiro::UI::Kit
