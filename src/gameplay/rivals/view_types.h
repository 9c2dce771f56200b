#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Lumiro::Character {

// The visual-state types that the cat's view, the run recordings and the rivals' view share.

/// The cat's visual states. Run recordings store them as their integer values, so the values are
/// part of the recording format and never change.
enum class ViewState : std::uint8_t {
    Idle = 0,
    Run = 1,
    Jump = 2,
    Win = 3,
    Death = 4,
    HorizontalTransition = 5,
    WheelRunningForward = 6,
    WheelRunningBackward = 7,
};

inline constexpr int ViewStateCount = 8;

/// The state of a stored integer; nothing for a value outside the table.
[[nodiscard]] inline std::optional<ViewState> ViewStateFromInt(std::int64_t value) {
    if (value < 0 || value >= ViewStateCount) return std::nullopt;
    return static_cast<ViewState>(value);
}

/// How one visual state is animated: scene data of a character's view.
struct AnimationInfo {
    std::string AnimationName;        ///< The animation's name in the skeleton.
    bool DeathSkin = false;           ///< Show the death skin while it plays.
    float PlaytimeMultiplayer = 1.f;  ///< The animation's time scale.
    bool Loop = true;
};

}  // namespace Lumiro::Character
