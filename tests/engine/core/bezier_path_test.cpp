/*
 * Checks BezierPath on shapes whose lengths and positions can be worked out by hand: a straight
 * line, a quarter circle and a ring of anchors. The tests ask for points by distance and by
 * parameter, hold the two readings against each other, and probe the ends, the seam of a closed
 * loop and paths without a segment. Each test builds its own paths, so the tests share no state.
 */
#include "engine/core/bezier_path.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

/// A straight path 10 long along x, in two segments.
BezierPath StraightPath() {
    std::vector<Vec2> points;
    // Neighbouring cubic segments share an end point, so two segments need 1 + 3 * 2 = 7 points.
    // Spacing them evenly by 10/6 makes the curve a plain line walked at constant speed.
    for (int i = 0; i <= 6; ++i) points.push_back({static_cast<float>(i) * 10.f / 6.f, 0.f});
    return BezierPath(points);
}

TEST(BezierPath, DistancesPastTheEndsFollowTheRule) {
    BezierPath path = StraightPath();
    ASSERT_EQ(path.SegmentCount(), 2);
    EXPECT_NEAR(path.Length(), 10.f, 1e-4f);
    struct Case {
        float distance;
        EndOfPath rule;
        float x;
    };
    // Loop wraps by the length: -2 becomes 8. Reverse folds with a period of twice the length: 12
    // becomes 20 - 12 = 8, and 23 becomes 23 - 20 = 3. Stop clamps to 0 and 10.
    const Case cases[] = {
        {2.5f, EndOfPath::Loop, 2.5f},   {12.f, EndOfPath::Loop, 2.f},    {-2.f, EndOfPath::Loop, 8.f},
        {12.f, EndOfPath::Reverse, 8.f}, {-2.f, EndOfPath::Reverse, 2.f}, {23.f, EndOfPath::Reverse, 3.f},
        {12.f, EndOfPath::Stop, 10.f},   {-2.f, EndOfPath::Stop, 0.f},    {10.f, EndOfPath::Stop, 10.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} under rule {}", c.distance, static_cast<int>(c.rule)));
        ExpectNear(path.PointAtDistance(c.distance, c.rule), {c.x, 0.f});
        // The way back keeps the path's own direction.
        ExpectNear(path.TangentAtDistance(c.distance, c.rule), {1.f, 0.f});
        ExpectNear(path.NormalAtDistance(c.distance, c.rule), {0.f, 1.f});
    }
}

TEST(BezierPath, AQuarterCircleHasItsLengthAndClosestPoints) {
    // The usual four-point approximation of a unit quarter circle, counter-clockwise from (1, 0).
    const float k = 0.5522847f;
    BezierPath arc({{1.f, 0.f}, {1.f, k}, {k, 1.f}, {0.f, 1.f}});
    EXPECT_NEAR(arc.Length(), Pi / 2.f, 1e-3f);
    ExpectNear(arc.PointAtDistance(Pi / 4.f), {std::sqrt(0.5f), std::sqrt(0.5f)});
    ExpectNear(arc.TangentAt(0.f), {0.f, 1.f});
    ExpectNear(arc.NormalAt(0.f), {-1.f, 0.f});  // to the left, towards the centre
    ExpectNear(arc.TangentAt(1.f), {-1.f, 0.f});
    // Distance to parameter and back must give the same distance, so the two conversions have to
    // agree with each other.
    EXPECT_NEAR(arc.DistanceAtParameter(arc.ParameterAtDistance(1.f)), 1.f, 1e-4f);

    // (2, 2) lies on the diagonal, so the nearest point is at 45 degrees, half way along the arc.
    // The distance reported is the one travelled along the path, Pi / 4, not the gap to the query
    // point.
    auto closest = arc.ClosestPoint({2.f, 2.f});
    ExpectNear(closest.point, {std::sqrt(0.5f), std::sqrt(0.5f)});
    EXPECT_NEAR(closest.distance, Pi / 4.f, 2e-3f);
    // The query lies below the start of the arc, so the search has to end at t = 0 and not on the
    // circle's continuation.
    auto beyond = arc.ClosestPoint({3.f, -1.f});
    ExpectNear(beyond.point, {1.f, 0.f});
    EXPECT_NEAR(beyond.t, 0.f, 1e-4f);
}

TEST(BezierPath, ThroughPointsPassesEveryAnchorAndClosesTheLoop) {
    const std::vector<Vec2> anchors{{0.f, 0.f}, {4.f, 2.f}, {8.f, 0.f}, {4.f, -3.f}};
    BezierPath open = BezierPath::Through(anchors);
    ASSERT_EQ(open.SegmentCount(), 3);
    // With four anchors and three equal shares of the parameter, anchor i sits at i / 3.
    for (size_t i = 0; i < anchors.size(); ++i)
        ExpectNear(open.PointAt(static_cast<float>(i) / 3.f), anchors[i]);
    // The path is smooth at the inner anchors: the tangent does not turn there.
    float justBefore = 1.f / 3.f - 1e-4f, justAfter = 1.f / 3.f + 1e-4f;
    ExpectNear(open.TangentAt(justBefore), open.TangentAt(justAfter), 1e-2f);

    BezierPath loop = BezierPath::Through(anchors, true);
    ASSERT_TRUE(loop.Closed());
    ASSERT_EQ(loop.SegmentCount(), 4);
    ExpectNear(loop.PointAtDistance(loop.Length()), anchors[0]);
    ExpectNear(loop.PointAtDistance(loop.Length() + 1.f), loop.PointAtDistance(1.f));
    ExpectNear(loop.TangentAt(1e-4f), loop.TangentAt(1.f - 1e-4f), 1e-2f);
    // Near the seam, from the side of the last segment.
    Vec2 seamSide = loop.PointAt(0.99f) + loop.NormalAt(0.99f) * 0.1f;
    // 0.99 * 4 = 3.96 lies in the last segment, close to where the first one begins. The search
    // must not jump across the seam to a t near 0.
    EXPECT_NEAR(loop.ClosestPoint(seamSide).t, 0.99f, 1e-3f);

    // With 0 as the last argument the pieces are straight. t = 0.5 is 1.5 segments in, the middle
    // between (4, 2) and (8, 0).
    BezierPath straight = BezierPath::Through(anchors, false, 0.f);
    ExpectNear(straight.PointAt(0.5f), {6.f, 1.f});
}

TEST(BezierPath, EvenlySpacedPointsAndEmptyPaths) {
    auto points = StraightPath().EvenlySpaced(3.f);
    // The points at 0, 3, 6 and 9 are followed by the end itself, so the last gap is only 1.
    ASSERT_EQ(points.size(), 5u);
    for (size_t i = 0; i < 4; ++i) ExpectNear(points[i], {3.f * static_cast<float>(i), 0.f});
    ExpectNear(points[4], {10.f, 0.f});
    EXPECT_EQ(StraightPath().EvenlySpaced(5.f).size(), 3u);  // 0, 5, 10: the end is not doubled

    // Three points are one short of a cubic segment, and a single anchor has nothing to connect
    // to. Queries on such paths answer with zeros or an empty list instead of failing.
    for (const BezierPath& empty : {BezierPath(), BezierPath({{0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}}),
                                    BezierPath::Through(std::vector<Vec2>{{1.f, 1.f}})}) {
        EXPECT_TRUE(empty.Empty());
        EXPECT_EQ(empty.Length(), 0.f);
        ExpectNear(empty.PointAtDistance(3.f), {0.f, 0.f});
        ExpectNear(empty.TangentAt(0.5f), {0.f, 0.f});
        EXPECT_TRUE(empty.EvenlySpaced(1.f).empty());
    }
}

}  // namespace
}  // namespace engine
