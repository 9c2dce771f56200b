/*
 * Advances a damped spring by one step, for a scalar and for a 2D vector. Both versions limit the
 * distance to the target, work out velocity and position from the same decay factor, and snap to
 * the true target if the step would pass it. The caller's velocity is updated in place and feeds
 * the next call.
 */
#include "engine/core/smooth_damp.h"

#include <algorithm>

namespace engine {
namespace {

/// The spring's decay over one step: a cheap, accurate stand-in for exp(-omega * dt).
float Decay(float omegaDt) {
    return 1.f / (1.f + omegaDt + 0.48f * omegaDt * omegaDt + 0.235f * omegaDt * omegaDt * omegaDt);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Written as a negation so that NaN also returns early, leaving the velocity untouched.
    if (!(deltaTime > 0.f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float decay = Decay(omega * deltaTime);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    // After clamping, the spring aims at a nearer point: going from 0 to 10 with maxSpeed 2 and
    // smoothTime 0.5, it aims at 1.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Arriving past the target stops on it.
    if ((originalTarget - current > 0.f) == (result > originalTarget)) {
        result = originalTarget;
        velocity = 0.f;
    }
    return result;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    if (!(deltaTime > 0.f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float decay = Decay(omega * deltaTime);
    Vec2 change = current - target;
    Vec2 originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float length = glm::length(change);
    if (length > maxChange) change *= maxChange / length;
    target = current - change;
    Vec2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec2 result = target + (change + temp) * decay;
    // A positive dot product means the result lies beyond the target along the direction of
    // approach.
    if (glm::dot(originalTarget - current, result - originalTarget) > 0.f) {
        result = originalTarget;
        velocity = Vec2(0.f);
    }
    return result;
}

}  // namespace engine
