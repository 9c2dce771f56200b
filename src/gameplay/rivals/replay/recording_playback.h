#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "gameplay/rivals/recording/recording_data.h"

namespace Lumiro::Bots {

/// Plays one recording back along its frames, frame by frame of the game, at a speed that eases
/// towards a target. It only computes; BotController applies what it answers to the rival.
///
/// Each segment between two frames takes its recorded gap, but never more than `maxFrameInterval`
/// at speed 1 (a long stand is crossed quickly). Time past a segment's end carries into the next, so
/// a rival keeps the same pace at 30, 60 or 144 frames a second; but one frame update moves on by one
/// recorded frame at most, so a very high speed (the fast forward after the finish) steps frame by
/// frame.
class RecordingPlayback {
public:
    struct Settings {
        float speedSmoothing = 5.f;     ///< Per second; how fast the speed follows its target.
        float maxFrameInterval = 0.2f;  ///< Seconds: the longest a segment lasts at speed 1.
        float longStandingGap = 0.5f;   ///< Seconds: a longer recorded gap shows Idle.
    };

    /// What one update asks of the rival.
    struct Step {
        std::optional<engine::Vec2> position;       ///< Where it stands now, when it moved.
        std::optional<Character::ViewState> state;  ///< The state to show, when one is set.
        std::optional<bool> faceRight;              ///< The direction to turn to, when set.
    };

    RecordingPlayback() : RecordingPlayback(Settings{}) {}
    explicit RecordingPlayback(Settings settings) : settings(settings) {}

    Settings settings;

    /// Keeps the frames, rebased so that the first timestamp is 0.
    void Load(std::vector<RecordingFrame> frames);
    [[nodiscard]] const std::vector<RecordingFrame>& Frames() const { return frames; }
    [[nodiscard]] bool HasFrames() const { return !frames.empty(); }

    /// From the first frame; answers its position (nothing without frames).
    std::optional<engine::Vec2> Start();
    [[nodiscard]] bool IsStarted() const { return started; }
    /// One frame of `dt` seconds of scaled game time.
    Step Update(float dt);

    void SetTargetSpeed(float speed) { targetPlaybackSpeed = speed; }
    [[nodiscard]] float TargetSpeed() const { return targetPlaybackSpeed; }
    [[nodiscard]] float CurrentSpeed() const { return currentPlaybackSpeed; }
    [[nodiscard]] int Index() const { return index; }
    /// The last frame reached: the rival stands there showing Win.
    [[nodiscard]] bool IsFinished() const { return started && index >= static_cast<int>(frames.size()) - 1; }
    /// The current segment's recorded gap exceeds `longStandingGap`.
    [[nodiscard]] bool IsLongStanding() const {
        return nextTimestamp - lastTimestamp > settings.longStandingGap;
    }

private:
    void BeginSegment(int from);
    [[nodiscard]] std::optional<bool> Facing() const;
    [[nodiscard]] float SegmentDuration() const {
        return std::min(nextTimestamp - lastTimestamp, settings.maxFrameInterval);
    }

    std::vector<RecordingFrame> frames;
    engine::Vec2 lastPosition{0.f}, nextPosition{0.f};
    float lastTimestamp = 0.f, nextTimestamp = 0.f;
    int index = 0;
    float segmentTimer = 0.f;
    float targetPlaybackSpeed = 1.f;
    float currentPlaybackSpeed = 1.f;
    bool started = false;
};

}  // namespace Lumiro::Bots
