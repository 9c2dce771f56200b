/*
 * Turns a source's place relative to the listener into a gain and a stereo pan, as two independent
 * functions of SpatialSettings that keep no state.
 */
#include "engine/audio/audio_spatial.h"

#include <algorithm>

namespace engine {

float DistanceGain(const SpatialSettings& spatial, float distance) {
    if (!spatial.enabled) return 1.f;
    const float minDistance = std::max(spatial.minDistance, 0.f);
    const float maxDistance = std::max(spatial.maxDistance, minDistance);
    if (distance <= minDistance) return 1.f;
    if (spatial.rolloff == Rolloff::Linear) {
        if (distance >= maxDistance) return 0.f;
        // The divisor is above 0 here, since distance lies strictly between the two limits: limits
        // 1 and 5 give 0.5 at distance 3.
        return 1.f - (distance - minDistance) / (maxDistance - minDistance);
    }
    if (minDistance <= 0.f) return 0.f;
    const float d = std::min(distance, maxDistance);
    // With minDistance 2 and rolloffFactor 1, distance 8 gives 2 / (2 + 6) = 0.25.
    const float gain = minDistance / (minDistance + spatial.rolloffFactor * (d - minDistance));
    return std::clamp(gain, 0.f, 1.f);
}

float SpatialPan(const SpatialSettings& spatial, glm::vec2 offset) {
    if (!spatial.enabled || spatial.stereoSpread <= 0.f || spatial.maxDistance <= 0.f) return 0.f;
    return std::clamp(offset.x / spatial.maxDistance * spatial.stereoSpread, -1.f, 1.f);
}

}  // namespace engine
