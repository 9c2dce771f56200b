/*
 * Builds curves from keys and evaluates them as cubic Hermite pieces. The constructor and AddKey
 * keep the keys sorted by time, which Evaluate needs for its binary search.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::initializer_list<CurveKey> list) : Curve(std::vector<CurveKey>(list)) {}

Curve::Curve(std::vector<CurveKey> list) : keys(std::move(list)) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Tangents equal to the chord's slope make the cubic a straight line; keys at the same time
    // get slope 0 instead of a division by zero.
    float slope = t1 == t0 ? 0.f : (v1 - v0) / (t1 - t0);
    return Curve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

Curve Curve::Constant(float t0, float t1, float value) {
    return Curve{{t0, value, 0.f, 0.f}, {t1, value, 0.f, 0.f}};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve{{t0, v0, 0.f, 0.f}, {t1, v1, 0.f, 0.f}};
}

size_t Curve::AddKey(CurveKey key) {
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    // Taken before the insertion, which may invalidate the iterator.
    auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<size_t>(index);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    if (!(time > keys.front().time)) return keys.front().value;  // NaN reads as the start
    if (time >= keys.back().time) return keys.back().value;
    // The first key later than `time`; the piece runs from the key before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    float span = b.time - a.time;
    // Must come before the polynomial, where an infinite tangent times a zero weight would give
    // NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    float h10 = s3 - 2.f * s2 + s;
    float h01 = -2.f * s3 + 3.f * s2;
    float h11 = s3 - s2;
    // The span turns slopes per time unit into slopes per s. From (0, 0) to (2, 10) with flat
    // tangents, time 0.5 gives s = 0.25 and 0.15625 * 10 = 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
