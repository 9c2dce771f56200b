#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// How a positioned sound fades with its distance from the listener.
enum class Rolloff {
    Linear,   ///< Full volume up to minDistance, falling in a straight line to silence at maxDistance.
    Inverse,  ///< minDistance / distance (scaled by rolloffFactor); stops falling at maxDistance.
};

/// Distance fall-off of one source. Distances are in world units.
struct SpatialSettings {
    bool enabled = false;       ///< Off: heard the same everywhere (interface sounds, music).
    float minDistance = 1.f;    ///< Full volume within this distance.
    float maxDistance = 500.f;  ///< See Rolloff; usual values 10 to 50 for level hazards.
    Rolloff rolloff = Rolloff::Inverse;
    float rolloffFactor = 1.f;  ///< Inverse only: 1 halves the volume at twice minDistance.
    float stereoSpread =
        0.f;  ///< 0 to 1: how far to the side a sound at maxDistance pans; 0 keeps it centred.
};

/// Gain in [0, 1] at `distance` from the listener; 1 when spatial settings are off.
[[nodiscard]] float DistanceGain(const SpatialSettings& spatial, float distance);

/// Stereo pan in [-1, 1] for a source at `offset` (source minus listener); 0 when off.
[[nodiscard]] float SpatialPan(const SpatialSettings& spatial, glm::vec2 offset);

}  // namespace engine
