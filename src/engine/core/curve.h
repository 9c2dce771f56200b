#pragma once

#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

namespace engine {

/// One key of a Curve. Tangents are slopes (value units per time unit) on each side of the key; an
/// infinite tangent makes the curve hold the earlier key's value up to the next key (a step).
struct CurveKey {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

/// A keyframed curve of one variable: cubic Hermite pieces between keys sorted by time, the value of
/// the first key before it and of the last key after it. With zero tangents a piece from value a to
/// value b reads a + (b - a) (3s^2 - 2s^3), s going from 0 to 1 between the two keys.
///
/// Envelopes, jump profiles and shake axes are curves over 0..1, which makes a curve usable as an ease.
/// A curve without keys reads 0 everywhere.
class Curve {
public:
    static constexpr float Stepped = std::numeric_limits<float>::infinity();

    Curve() = default;
    /// Keys in any order; they are sorted by time (keys of equal time keep their order).
    Curve(std::initializer_list<CurveKey> keys);
    explicit Curve(std::vector<CurveKey> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// The same value from t0 to t1.
    static Curve Constant(float t0, float t1, float value);
    /// From (t0, v0) to (t1, v1) with flat ends.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] float operator()(float time) const { return Evaluate(time); }

    /// Adds a key in time order and returns its index.
    size_t AddKey(CurveKey key);
    [[nodiscard]] std::span<const CurveKey> Keys() const { return keys; }
    [[nodiscard]] bool Empty() const { return keys.empty(); }
    /// The time of the first and last keys (0 without keys).
    [[nodiscard]] float StartTime() const { return keys.empty() ? 0.f : keys.front().time; }
    [[nodiscard]] float EndTime() const { return keys.empty() ? 0.f : keys.back().time; }

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    std::vector<CurveKey> keys;
};

}  // namespace engine
