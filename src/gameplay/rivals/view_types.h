#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gameplay/character/view/view_state.h"

namespace Lumiro::Character {

// What the rivals' view and the run recordings add to the cat's visual states.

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
