#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What a distance past either end of a path means.
enum class EndOfPath {
    Loop,     ///< Starts over from the beginning (wraps around a closed path).
    Reverse,  ///< Comes back along the path, to and fro.
    Stop,     ///< Stays at the end (or the start, for a negative distance).
};

/// Cubic Bezier segments joined end to end, in the plane. The path is given by its control points:
/// anchor, handle, handle, anchor, handle, handle, anchor... (3n + 1 points for n segments); a closed
/// path has 3n points and its last segment returns to the first anchor.
///
/// A path is immutable once built. It keeps a table of arc lengths (64 samples a segment), so that
/// distance queries cost a binary search; lengths and distances are accurate to about 1e-4 of the
/// length on gentle curves.
///
/// Two ways to say where on the path: the parameter t in [0, 1] (each segment takes an equal share,
/// so speed along t is uneven), and the distance from the start in world units.
class BezierPath {
public:
    BezierPath() = default;
    /// Too few points (fewer than 4 open, 3 closed) make an empty path; extra points that do not form
    /// a whole segment are ignored.
    explicit BezierPath(std::vector<Vec2> controlPoints, bool closed = false);

    /// A smooth path through `anchors` (at least 2; 3 for a closed one): the handles of anchor i lie on
    /// the line parallel to its neighbours' chord, a sixth of that chord away (the Catmull-Rom choice;
    /// an open path's end anchors aim at their one neighbour). `smoothness` scales the handles: 0 gives
    /// straight segments, 1 the usual roundness.
    static BezierPath Through(std::span<const Vec2> anchors, bool closed = false, float smoothness = 1.f);

    [[nodiscard]] bool Empty() const { return segmentCount == 0; }
    [[nodiscard]] int SegmentCount() const { return segmentCount; }
    [[nodiscard]] bool Closed() const { return closed; }
    [[nodiscard]] std::span<const Vec2> ControlPoints() const { return points; }
    /// Total arc length in world units.
    [[nodiscard]] float Length() const { return lengths.empty() ? 0.f : lengths.back(); }

    /// By parameter t, clamped to [0, 1] (wrapped on a closed path).
    [[nodiscard]] Vec2 PointAt(float t) const;
    /// The unit direction of travel at t; zero on an empty path.
    [[nodiscard]] Vec2 TangentAt(float t) const;
    /// The unit tangent turned a quarter to the left (counter-clockwise).
    [[nodiscard]] Vec2 NormalAt(float t) const;

    /// By distance from the start, under `rule` for distances outside [0, Length()]. Under Reverse the
    /// tangent and the normal keep the path's own direction, not that of the way back.
    [[nodiscard]] Vec2 PointAtDistance(float distance, EndOfPath rule = EndOfPath::Loop) const;
    [[nodiscard]] Vec2 TangentAtDistance(float distance, EndOfPath rule = EndOfPath::Loop) const;
    [[nodiscard]] Vec2 NormalAtDistance(float distance, EndOfPath rule = EndOfPath::Loop) const;
    [[nodiscard]] float ParameterAtDistance(float distance, EndOfPath rule = EndOfPath::Loop) const;
    /// The distance from the start to the point at t.
    [[nodiscard]] float DistanceAtParameter(float t) const;

    struct Closest {
        Vec2 point{0.f};
        float t = 0.f;
        float distance = 0.f;  ///< Along the path, from the start.
    };
    /// The point of the path nearest to `p`.
    [[nodiscard]] Closest ClosestPoint(Vec2 p) const;

    /// Points every `spacing` units from the start, plus the end (for colliders and strips). A closed
    /// path ends on its first point again.
    [[nodiscard]] std::vector<Vec2> EvenlySpaced(float spacing) const;

private:
    static constexpr int samplesPerSegment = 64;

    [[nodiscard]] float Wrap(float t) const;
    [[nodiscard]] float DistanceWithin(float distance, EndOfPath rule) const;
    /// Segment index and local parameter of t.
    void Locate(float t, int& segment, float& local) const;
    [[nodiscard]] Vec2 SegmentPoint(int segment, float local) const;
    [[nodiscard]] Vec2 SegmentDerivative(int segment, float local) const;

    std::vector<Vec2> points;
    int segmentCount = 0;
    bool closed = false;
    std::vector<float> lengths;  ///< Arc length at sample i; sample i is at t = i / (samples - 1).
};

}  // namespace engine
