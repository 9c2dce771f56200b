#pragma once

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace Lumiro::CameraFollow {

/// Share of the remaining distance that one smoothing step covers at `factor`: the critically damped
/// spring's step from rest with a smooth time of `factor` steps. About 9% at 4, 56% at 1, 99% at 0.1.
[[nodiscard]] inline float StepFraction(float factor, float dt) {
    float smoothTime = factor * dt;
    float omega = 2.f / std::max(0.0001f, smoothTime);
    float k = omega * dt;
    float e = 1.f / (1.f + k + 0.48f * k * k + 0.235f * k * k * k);
    return 1.f - (1.f + k) * e;
}

/// How far a speed is towards its threshold, 0 to 1 (1 for a threshold of 0).
[[nodiscard]] inline float SpeedShare(float speed, float threshold) {
    return threshold > 0.f ? std::clamp(speed / threshold, 0.f, 1.f) : 1.f;
}

/// The follow factor at a speed: from `max` at rest towards `min` as the speed reaches its threshold.
[[nodiscard]] inline float FactorAtSpeed(float max, float min, float speed, float threshold) {
    return max + (min - max) * SpeedShare(speed, threshold);
}

/// Walks the camera's orthographic size linearly to `targetSize` over `duration` seconds of game time,
/// a step each frame, and ends exactly there. Ends early when the camera goes. `time` is the engine's,
/// which outlives every routine.
engine::Task<> ZoomOrthographicSize(engine::Handle<engine::Camera> camera, float targetSize, float duration,
                                    const engine::Time& time);

}  // namespace Lumiro::CameraFollow
