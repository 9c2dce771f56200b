/*
 * Plays a recording as a chain of segments between neighbouring frames. Load comes first, then
 * Start, which opens segment 0; until then Update answers an empty step. Each Update eases the
 * speed, advances the segment timer and either interpolates inside the segment or moves on to the
 * next frame.
 */
#include "gameplay/rivals/replay/recording_playback.h"

#include <algorithm>
#include <cmath>

namespace Lumiro::Bots {

void RecordingPlayback::Load(std::vector<RecordingFrame> loaded) {
    frames = std::move(loaded);
    started = false;
    if (frames.empty()) return;
    // Copied by value because the loop sets the first frame's own timestamp to 0. Times 12.0 and
    // 12.5 become 0 and 0.5.
    const float first = frames.front().timestamp;
    for (auto& f : frames) f.timestamp -= first;
}

// Needs a valid frame index. On the last frame both ends coincide, so the segment has no length
// and no direction.
void RecordingPlayback::BeginSegment(int from) {
    index = from;
    segmentTimer = 0.f;
    const auto& a = frames[static_cast<size_t>(from)];
    lastPosition = a.position;
    lastTimestamp = a.timestamp;
    if (static_cast<size_t>(from) + 1 < frames.size()) {
        const auto& b = frames[static_cast<size_t>(from) + 1];
        nextPosition = b.position;
        nextTimestamp = b.timestamp;
    } else {
        nextPosition = lastPosition;
        nextTimestamp = lastTimestamp;
    }
}

std::optional<engine::Vec2> RecordingPlayback::Start() {
    if (frames.empty()) return std::nullopt;
    BeginSegment(0);
    started = true;
    return frames.front().position;
}

// Answers nothing for a sideways move of 0.01 or less, so a vertical move or a stand does not turn
// the rival.
std::optional<bool> RecordingPlayback::Facing() const {
    const float dx = nextPosition.x - lastPosition.x;
    if (std::abs(dx) <= 0.01f) return std::nullopt;
    return dx > 0.f;
}

RecordingPlayback::Step RecordingPlayback::Update(float dt) {
    Step step;
    if (!started) return step;
    const int last = static_cast<int>(frames.size()) - 1;
    // A recording of one frame ends here on the first update, with Win and no position.
    if (index >= last) {
        step.state = Character::ViewState::Win;
        return step;
    }
    // With smoothing 5 and dt 0.02 the speed covers a tenth of the gap: from 1 towards 2 it
    // reaches 1.1. The clamp stops a long frame from overshooting the target.
    currentPlaybackSpeed +=
        (targetPlaybackSpeed - currentPlaybackSpeed) * std::clamp(dt * settings.speedSmoothing, 0.f, 1.f);
    segmentTimer += dt * currentPlaybackSpeed;
    const float duration = SegmentDuration();
    // Frames with equal timestamps give a zero duration, which counts as finished instead of
    // dividing by zero.
    const float p = duration > 0.f ? segmentTimer / duration : 1.f;
    if (p < 1.f) {
        step.position = lastPosition + (nextPosition - lastPosition) * std::clamp(p, 0.f, 1.f);
        return step;
    }
    // Past the segment's end: on by exactly one frame.
    const float overrun = std::max(segmentTimer - duration, 0.f);
    if (index + 1 >= last) {
        index = last;
        step.position = frames.back().position;
        step.state = Character::ViewState::Win;
        return step;
    }
    BeginSegment(index + 1);
    // The time past the end carries into the new segment, so the pace does not depend on the frame
    // rate; it stops short of the new segment's end, so no update skips a recorded frame.
    const float next = SegmentDuration();
    // In a 0.2 s segment an overrun of 0.05 s starts a quarter of the way in, while one of 3 s is
    // cut to 0.1998 s.
    segmentTimer = next > 0.f ? std::min(overrun, next * 0.999f) : 0.f;
    const RecordingFrame& frame = frames[static_cast<size_t>(index)];
    step.state = IsLongStanding() ? Character::ViewState::Idle : frame.action;
    if (frame.isDeath) {
        step.position = frame.position;
    } else {
        step.position =
            lastPosition + (nextPosition - lastPosition) * (next > 0.f ? segmentTimer / next : 0.f);
        step.faceRight = Facing();
    }
    return step;
}

}  // namespace Lumiro::Bots
