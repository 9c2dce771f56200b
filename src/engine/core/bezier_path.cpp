/*
 * Evaluates a chain of cubic Bezier segments by parameter or by distance. The constructor trims
 * the control points to whole segments and fills a table of running chord lengths, which the
 * queries only read. Queries by t go through Wrap and Locate to one segment's polynomial; queries
 * by distance fold the distance into the path, turn it into t through the table and then reuse the
 * queries by t. ClosestPoint and EvenlySpaced build on these.
 */
#include "engine/core/bezier_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

BezierPath::BezierPath(std::vector<Vec2> controlPoints, bool isClosed) : closed(isClosed) {
    size_t count = controlPoints.size();
    // Integer division drops an unfinished segment: 8 open points give (8 - 1) / 3 = 2 segments,
    // and the resize below keeps 7 points.
    int segments = closed ? static_cast<int>(count / 3) : static_cast<int>(count < 4 ? 0 : (count - 1) / 3);
    if (segments == 0) {
        closed = false;
        return;
    }
    segmentCount = segments;
    controlPoints.resize(static_cast<size_t>(closed ? segments * 3 : segments * 3 + 1));
    points = std::move(controlPoints);
    // Internally every path ends on an anchor: a closed one repeats its first.
    if (closed) points.push_back(points.front());

    int total = segmentCount * samplesPerSegment;
    lengths.resize(static_cast<size_t>(total) + 1);
    lengths[0] = 0.f;
    Vec2 previous = points.front();
    // Summed in double so that rounding does not pile up over many short chords.
    double sum = 0.0;
    for (int i = 1; i <= total; ++i) {
        // Using i - 1 gives a joint to the segment that ends there: sample 64 is segment 0 at
        // local 1, sample 65 is segment 1 at local 1/64.
        int segment = std::min((i - 1) / samplesPerSegment, segmentCount - 1);
        float local = static_cast<float>(i - segment * samplesPerSegment) / samplesPerSegment;
        Vec2 p = SegmentPoint(segment, local);
        sum += glm::length(p - previous);
        lengths[static_cast<size_t>(i)] = static_cast<float>(sum);
        previous = p;
    }
}

BezierPath BezierPath::Through(std::span<const Vec2> anchors, bool isClosed, float smoothness) {
    size_t n = anchors.size();
    if (n < 2 || (isClosed && n < 3)) return {};
    auto anchor = [&](size_t i) { return anchors[i % n]; };
    auto slope = [&](size_t i) -> Vec2 {
        // Adding n before taking 1 away keeps the unsigned index from going below zero at i = 0;
        // anchor() wraps it back.
        if (isClosed) return (anchor(i + 1) - anchor(i + n - 1)) * 0.5f;
        if (i == 0) return anchors[1] - anchors[0];
        if (i == n - 1) return anchors[n - 1] - anchors[n - 2];
        return (anchors[i + 1] - anchors[i - 1]) * 0.5f;
    };
    size_t segments = isClosed ? n : n - 1;
    std::vector<Vec2> control;
    control.reserve(segments * 3 + 1);
    for (size_t i = 0; i < segments; ++i) {
        control.push_back(anchor(i));
        control.push_back(anchor(i) + slope(i) * (smoothness / 3.f));
        control.push_back(anchor(i + 1) - slope((i + 1) % n) * (smoothness / 3.f));
    }
    // An open path needs its last anchor here; for a closed one the constructor appends the first
    // anchor itself.
    if (!isClosed) control.push_back(anchors[n - 1]);
    return BezierPath(std::move(control), isClosed);
}

// Neighbouring segments share an anchor, so segment k starts at points[3k] and reads four points.
// The path must not be empty and the segment must be in range; Locate sees to the latter.
Vec2 BezierPath::SegmentPoint(int segment, float u) const {
    const Vec2* p = &points[static_cast<size_t>(segment) * 3];
    float v = 1.f - u;
    return v * v * v * p[0] + 3.f * v * v * u * p[1] + 3.f * v * u * u * p[2] + u * u * u * p[3];
}

Vec2 BezierPath::SegmentDerivative(int segment, float u) const {
    const Vec2* p = &points[static_cast<size_t>(segment) * 3];
    float v = 1.f - u;
    return 3.f * v * v * (p[1] - p[0]) + 6.f * v * u * (p[2] - p[1]) + 3.f * u * u * (p[3] - p[2]);
}

// On a closed path -0.25 becomes 0.75 and 1 becomes 0. NaN is caught first because Locate converts
// the result to an integer.
float BezierPath::Wrap(float t) const {
    if (std::isnan(t)) return 0.f;
    if (closed) return t - std::floor(t);
    return Clamp01(t);
}

void BezierPath::Locate(float t, int& segment, float& local) const {
    float x = Wrap(t) * static_cast<float>(segmentCount);
    // At t = 1 on an open path of 3 segments x is 3; the limit turns that into segment 2 with
    // local 1 instead of a segment past the end.
    segment = std::min(static_cast<int>(x), segmentCount - 1);
    local = x - static_cast<float>(segment);
}

Vec2 BezierPath::PointAt(float t) const {
    if (Empty()) return Vec2(0.f);
    int segment;
    float local;
    Locate(t, segment, local);
    return SegmentPoint(segment, local);
}

Vec2 BezierPath::TangentAt(float t) const {
    if (Empty()) return Vec2(0.f);
    int segment;
    float local;
    Locate(t, segment, local);
    Vec2 d = SegmentDerivative(segment, local);
    // A handle on its anchor gives no derivative there: look a little further along.
    if (glm::dot(d, d) < 1e-12f) {
        // The step goes towards the middle of the segment, so the local parameter stays within 0
        // to 1. If that is still flat, the direction from anchor to anchor is used.
        float nudge = local < 0.5f ? 1e-3f : -1e-3f;
        d = SegmentDerivative(segment, local + nudge);
        if (glm::dot(d, d) < 1e-12f)
            d = points[static_cast<size_t>(segment) * 3 + 3] - points[static_cast<size_t>(segment) * 3];
    }
    return SafeNormalize(d);
}

Vec2 BezierPath::NormalAt(float t) const {
    Vec2 tangent = TangentAt(t);
    return {-tangent.y, tangent.x};
}

// Brings a distance into 0 to Length(). With length 10, Loop turns 12 into 2, -3 into 7 and
// exactly 10 into 0; Reverse has a period of 20 and turns 13 into 7 and -3 into 3. A path without
// length gives 0, which also keeps fmod from dividing by zero.
float BezierPath::DistanceWithin(float distance, EndOfPath rule) const {
    float length = Length();
    if (!(length > 0.f) || std::isnan(distance)) return 0.f;
    switch (rule) {
        case EndOfPath::Loop: {
            float d = std::fmod(distance, length);
            return d < 0.f ? d + length : d;
        }
        case EndOfPath::Reverse: {
            float d = std::fmod(distance, 2.f * length);
            if (d < 0.f) d += 2.f * length;
            return d > length ? 2.f * length - d : d;
        }
        case EndOfPath::Stop:
            break;
    }
    return std::clamp(distance, 0.f, length);
}

float BezierPath::ParameterAtDistance(float distance, EndOfPath rule) const {
    if (Empty()) return 0.f;
    float d = DistanceWithin(distance, rule);
    // Finds the first sample at or beyond d, then interpolates from the one before. In a
    // one-segment path, a distance halfway between samples 2 and 3 gives t = 2.5 / 64.
    auto at = std::lower_bound(lengths.begin(), lengths.end(), d);
    if (at == lengths.begin()) return 0.f;
    if (at == lengths.end()) return 1.f;
    auto i = static_cast<size_t>(at - lengths.begin());
    float before = lengths[i - 1], after = lengths[i];
    float within = after > before ? (d - before) / (after - before) : 0.f;
    return (static_cast<float>(i - 1) + within) / static_cast<float>(lengths.size() - 1);
}

float BezierPath::DistanceAtParameter(float t) const {
    if (Empty()) return 0.f;
    float x = Wrap(t) * static_cast<float>(lengths.size() - 1);
    // Stopping at the last but one sample keeps i + 1 inside the table when x lands on the final
    // entry.
    auto i = std::min(static_cast<size_t>(x), lengths.size() - 2);
    float within = x - static_cast<float>(i);
    return lengths[i] + (lengths[i + 1] - lengths[i]) * within;
}

Vec2 BezierPath::PointAtDistance(float distance, EndOfPath rule) const {
    return PointAt(ParameterAtDistance(distance, rule));
}

Vec2 BezierPath::TangentAtDistance(float distance, EndOfPath rule) const {
    return TangentAt(ParameterAtDistance(distance, rule));
}

Vec2 BezierPath::NormalAtDistance(float distance, EndOfPath rule) const {
    return NormalAt(ParameterAtDistance(distance, rule));
}

BezierPath::Closest BezierPath::ClosestPoint(Vec2 p) const {
    if (Empty()) return {};
    // The nearest sample of the table, then a narrowing search between its neighbours.
    size_t samples = lengths.size();
    float step = 1.f / static_cast<float>(samples - 1);
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < samples; ++i) {
        Vec2 d = PointAt(static_cast<float>(i) * step) - p;
        float squared = glm::dot(d, d);
        // Squared distances order the same way as distances and need no root. On a tie the earlier
        // sample stays.
        if (squared < bestDistance) {
            bestDistance = squared;
            best = i;
        }
    }
    // A closed path's window may run over its seam; PointAt wraps it.
    float lo = static_cast<float>(best) * step - step;
    float hi = static_cast<float>(best) * step + step;
    if (!closed) {
        lo = std::max(0.f, lo);
        hi = std::min(1.f, hi);
    }
    auto squaredAt = [&](float t) {
        Vec2 d = PointAt(t) - p;
        return glm::dot(d, d);
    };
    // Each pass drops a third of the window, so 40 passes leave about a ten-millionth of it. This
    // relies on the distance having a single dip between the two neighbouring samples.
    for (int i = 0; i < 40; ++i) {
        float a = lo + (hi - lo) / 3.f, b = hi - (hi - lo) / 3.f;
        if (squaredAt(a) < squaredAt(b))
            hi = b;
        else
            lo = a;
    }
    // A window across the seam can give a t just below 0 or above 1, which Wrap brings back before
    // it is returned.
    float t = Wrap((lo + hi) * 0.5f);
    return {PointAt(t), t, DistanceAtParameter(t)};
}

std::vector<Vec2> BezierPath::EvenlySpaced(float spacing) const {
    std::vector<Vec2> out;
    if (Empty()) return out;
    float length = Length();
    if (!(spacing > 0.f)) spacing = length;
    auto count = static_cast<size_t>(length / spacing);
    out.reserve(count + 2);
    for (size_t k = 0; k <= count; ++k) {
        float d = static_cast<float>(k) * spacing;
        // Skips a point that would all but coincide with the end added below. Length 10 with
        // spacing 2.5 gives 0, 2.5, 5, 7.5 and then the end; spacing 3 gives 0, 3, 6, 9 and the
        // end.
        if (k > 0 && length - d < spacing * 1e-3f) break;
        out.push_back(PointAtDistance(d, EndOfPath::Stop));
    }
    out.push_back(points.back());
    return out;
}

}  // namespace engine
