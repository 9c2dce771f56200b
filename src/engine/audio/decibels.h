#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// Volumes of mixer groups are in decibels: 0 dB is unity gain, -6 dB about half the amplitude and
/// SilentDecibels or below is silence.
inline constexpr float SilentDecibels = -80.f;
inline constexpr float MaxDecibels = 20.f;

/// Linear gain for a level in decibels; exactly 0 at SilentDecibels and below.
[[nodiscard]] inline float DecibelsToGain(float decibels) {
    if (!(decibels > SilentDecibels)) return 0.f;
    return std::pow(10.f, decibels / 20.f);
}

/// Decibels for a linear gain, floored at SilentDecibels (so 0 maps to -80 dB).
[[nodiscard]] inline float GainToDecibels(float gain) {
    if (!(gain > 0.0001f)) return SilentDecibels;
    return std::max(SilentDecibels, 20.f * std::log10(gain));
}

}  // namespace engine
