#pragma once

#include <cstdint>

namespace Lumiro::Character {

/// The cat's visual states; stored as their numbers in run recordings, so the values never change.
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

/// A requested view state and when it was requested (wall clock, microseconds since 1970, UTC).
struct CharacterViewData {
    ViewState viewState = ViewState::Idle;
    std::int64_t timestampData = 0;
};

}  // namespace Lumiro::Character
