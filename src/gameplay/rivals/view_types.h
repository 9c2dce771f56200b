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

/// The animation a view's settings give a state: `settings` holds one AnimationInfo a state, under the
/// names the cat's and the rivals' views share (idleAnimation ... wheelRunningBackward).
template <class ViewSettings>
[[nodiscard]] const AnimationInfo& AnimationOf(const ViewSettings& settings, ViewState state) {
    switch (state) {
        case ViewState::Idle:
            return settings.idleAnimation;
        case ViewState::Run:
            return settings.runAnimation;
        case ViewState::Jump:
            return settings.jumpAnimation;
        case ViewState::Win:
            return settings.winAnimation;
        case ViewState::Death:
            return settings.deathAnimation;
        case ViewState::HorizontalTransition:
            return settings.horizontalTransitionAnimation;
        case ViewState::WheelRunningForward:
            return settings.wheelRunningForward;
        case ViewState::WheelRunningBackward:
            return settings.wheelRunningBackward;
    }
    return settings.idleAnimation;
}

}  // namespace Lumiro::Character
