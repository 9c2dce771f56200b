#pragma once

#include "engine/core/math.h"

namespace engine {

/// Where a finger is in its life. A touch is listed as Began in the frame it lands and as Ended or
/// Canceled in the frame it lifts; the frame after that it is gone.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as the frame sees it.
struct Touch {
    int id = 0;  ///< 0 is the left mouse button; screen fingers count from 1.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};         ///< Drawable pixels from the top left.
    Vec2 deltaPosition{};    ///< Movement since the previous frame, pixels.
    Vec2 startPosition{};    ///< Where it landed.
    double startTime = 0.0;  ///< Unscaled seconds (Time::unscaledTime) of the frame it landed in.

    /// Still on the screen (not Ended or Canceled).
    [[nodiscard]] bool Down() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace engine
