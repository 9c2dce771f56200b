#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/core/curve.h"

namespace Lumiro::Utilites::AnimationCurveExtensions {

/// The curve's last key; std::out_of_range for a curve without keys.
[[nodiscard]] inline engine::CurveKey GetLastKey(const engine::Curve& curve) {
    auto keys = curve.Keys();
    if (keys.empty()) throw std::out_of_range("GetLastKey of a curve without keys");
    return keys.back();
}

/// The area under the curve between t1 and t2 (either order) by the trapezoid rule over `numSamples`
/// equal steps; 0 for no samples. The jump's height from its velocity curve, for one.
[[nodiscard]] inline float GetAreaUnderCurve(const engine::Curve& curve, float t1, float t2, int numSamples) {
    if (numSamples <= 0) return 0.f;
    float lo = std::min(t1, t2), hi = std::max(t1, t2);
    float h = (hi - lo) / static_cast<float>(numSamples);
    float sum = 0.f;
    for (int i = 0; i < numSamples; ++i) {
        float a = lo + h * static_cast<float>(i);
        float b = lo + h * static_cast<float>(i + 1);
        sum += h * (curve.Evaluate(a) + curve.Evaluate(b)) / 2.f;
    }
    return sum;
}

}  // namespace Lumiro::Utilites::AnimationCurveExtensions
