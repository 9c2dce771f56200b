#pragma once

#include <vector>

#include "engine/core/math.h"
#include "gameplay/rivals/view_types.h"

namespace Lumiro {

/// One sample of a recorded run.
struct RecordingFrame {
    RecordingFrame() = default;
    RecordingFrame(engine::Vec2 position, Character::ViewState action, float timestamp, bool isDeath)
        : position(position), action(action), timestamp(timestamp), isDeath(isDeath) {}

    engine::Vec2 position{0.f};                                ///< World position of the cat, world units.
    Character::ViewState action = Character::ViewState::Idle;  ///< Its visual state when sampled.
    float timestamp = 0.f;  ///< Seconds of scaled game time; a replay rebases them to start at 0.
    bool isDeath = false;   ///< Taken while the cat was dead.

    friend bool operator==(const RecordingFrame&, const RecordingFrame&) = default;
};

/// One recorded run: its frames in the order they were taken, so timestamps never decrease.
struct RecordingData {
    RecordingData() = default;
    explicit RecordingData(std::vector<RecordingFrame> frames) : frames(std::move(frames)) {}

    std::vector<RecordingFrame> frames;

    friend bool operator==(const RecordingData&, const RecordingData&) = default;
};

}  // namespace Lumiro
