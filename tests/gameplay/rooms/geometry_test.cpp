/*
 * Pins down the results of the room geometry: snapping to directions, bounds and edges of
 * four-cornered areas, containment, ray hits, projections and equality. Most cases are built on
 * one square of side 2 about the origin, small enough to check by hand. Many of them fix what
 * happens at the limits, such as ties, borders, unknown enum values, empty areas and edges without
 * length, so that callers can rely on those results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/rooms/geometry/direction_utilities.h"
#include "gameplay/rooms/geometry/edge_2d.h"
#include "gameplay/rooms/geometry/geometry_utilities.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"

namespace Lumiro::Objects {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace DU = Utilites::DirectionUtilities;

// Corners go top-left, top-right, bottom-left, bottom-right, the same order that Box uses.
const QuadrangleArea2D Square({-1.f, 1.f}, {1.f, 1.f}, {-1.f, -1.f}, {1.f, -1.f});

QuadrangleArea2D Box(float x0, float y0, float x1, float y1) {
    return {{x0, y1}, {x1, y1}, {x0, y0}, {x1, y0}};
}

TEST(GeometryTest, SnapsVectorsToTheBestDirectionWithTiesToTheEarlier) {
    struct Case {
        Vec2 v;
        Direction expected;
    };
    // (1, 1) fits Right and Up equally and gives Right, (-1, 1) gives Left over Up, and a zero
    // vector, which ties on all four, gives Left.
    for (const Case& c : {Case{{1.f, 1.f}, Direction::Right}, Case{{-1.f, 1.f}, Direction::Left},
                          Case{{0.f, 0.f}, Direction::Left}, Case{{0.1f, -2.f}, Direction::Down},
                          Case{{0.f, 3.f}, Direction::Up}})
        EXPECT_EQ(DU::SnapVectorToDirection(c.v), c.expected) << c.v.x << ", " << c.v.y;
}

TEST(GeometryTest, DirectionTablesAndUnknownValues) {
    EXPECT_EQ(DU::InvertDirection(Direction::Left), Direction::Right);
    EXPECT_EQ(DU::InvertDirection(Direction::Up), Direction::Down);
    EXPECT_EQ(DU::RotateClockwise(Direction::Left), Direction::Up);
    EXPECT_EQ(DU::RotateClockwise(Direction::Up), Direction::Right);
    EXPECT_EQ(DU::RotateClockwise(Direction::Right), Direction::Down);
    EXPECT_EQ(DU::RotateClockwise(Direction::Down), Direction::Left);
    EXPECT_TRUE(DU::IsHorizontalAxis(Direction::Right));
    EXPECT_FALSE(DU::IsHorizontalAxis(Direction::Down));
    // A value outside the enum has to throw in the lookups instead of yielding some direction.
    auto bad = static_cast<Direction>(7);
    EXPECT_THROW((void)DU::GetDirection(bad), NotImplementedError);
    EXPECT_THROW((void)DU::InvertDirection(bad), NotImplementedError);
    EXPECT_THROW((void)Square.GetEdge(bad), NotImplementedError);
    EXPECT_THROW((void)Square.EdgeTop().GetBoundsSideCenter(bad), NotImplementedError);
    // As an unsigned number -1 is huge, so it falls outside the horizontal values instead of below
    // them.
    EXPECT_FALSE(DU::IsHorizontalAxis(static_cast<Direction>(-1)));  // compared unsigned
}

TEST(GeometryTest, TheDefaultSquareMeasuresAsDocumented) {
    Bounds b = Square.GetBounds();
    EXPECT_EQ(b.center, Vec3(0.f));
    EXPECT_EQ(b.extents, Vec3(1.f, 1.f, 0.f));
    // The same size, but moved so that the lowest corner lies at the origin: centre (1, 1) less
    // extents (1, 1) is (0, 0).
    Bounds positive = Square.GetPositiveBounds();
    EXPECT_EQ(positive.center, Vec3(1.f, 1.f, 0.f));
    EXPECT_EQ(positive.extents, Vec3(1.f, 1.f, 0.f));
    // Each axis is clamped by itself, so only x changes here and y stays 0.5.
    EXPECT_EQ(Square.ClampPoint({5.f, 0.5f}), Vec2(1.f, 0.5f));
    EXPECT_EQ(Square.ClampPoint({-3.f, -3.f}), Vec2(-1.f, -1.f));
    EXPECT_EQ(Square.ClampPoint({0.2f, 0.3f}), Vec2(0.2f, 0.3f));
    // Edges run up and right on an upright area; normals are not oriented outward.
    EXPECT_TRUE(Square.EdgeRight().Equals({{1.f, -1.f}, {1.f, 1.f}}));
    // The normal is the edge's direction turned a quarter to the left: up becomes (-1, 0), which
    // points into the square, while the top edge's right becomes (0, 1), which points out of it.
    EXPECT_EQ(Square.EdgeRight().Normal(), Vec2(-1.f, 0.f));
    EXPECT_TRUE(Square.EdgeTop().Equals({{-1.f, 1.f}, {1.f, 1.f}}));
    EXPECT_EQ(Square.EdgeTop().Normal(), Vec2(0.f, 1.f));
    EXPECT_TRUE(Square.EdgeBottom().Equals({{-1.f, -1.f}, {1.f, -1.f}}));
    EXPECT_TRUE(Square.EdgeLeft().Equals({{-1.f, -1.f}, {-1.f, 1.f}}));
    EXPECT_EQ(Square.Center(), Vec2(0.f));
    // A default area has no points at all, yet asking for an edge gives one of zero length and no
    // error.
    EXPECT_EQ(QuadrangleArea2D().PointsCount(), 0);
    EXPECT_EQ(QuadrangleArea2D().EdgeTop().Length(), 0.f);
}

TEST(GeometryTest, ContainmentCountsBordersAndOnlyCorners) {
    for (Vec2 p : {Vec2(1.f, 0.f), Vec2(1.f, 1.f), Vec2(-1.f, -1.f), Vec2(0.f, 0.f), Vec2(0.5f, -1.f)})
        EXPECT_TRUE(Square.IsContainsPoint(p)) << p.x << ", " << p.y;
    EXPECT_FALSE(Square.IsContainsPoint({1.0001f, 0.f}));
    EXPECT_TRUE(Square.IsContainsArea(Square));
    // An area without corners has none that could lie outside, so it counts as contained.
    EXPECT_TRUE(Square.IsContainsArea(QuadrangleArea2D()));
    // One corner, (0, 0), is inside, but containing an area takes all of them.
    EXPECT_FALSE(Square.IsContainsArea(Box(0.f, 0.f, 2.f, 2.f)));
    // A plus sign: neither holds a corner of the other.
    EXPECT_FALSE(Box(-3.f, -1.f, 3.f, 1.f).IsIntersectArea(Box(-1.f, -3.f, 1.f, 3.f)));
    // The corner (0.5, 0.5) lies in the square, and a single one is enough.
    EXPECT_TRUE(Square.IsIntersectArea(Box(0.5f, 0.5f, 4.f, 4.f)));
    // A slanted area (parallelogram) is split along its top-left to bottom-right diagonal.
    QuadrangleArea2D slanted({0.f, 2.f}, {4.f, 4.f}, {0.f, 0.f}, {4.f, 2.f});
    // At x 2 the slanted area spans y 1 to 3, so this point is inside.
    EXPECT_TRUE(slanted.IsContainsPoint({2.f, 2.f}));
    // At x 0.5 the top side is at y 2.25. The point is outside, although the upright box around
    // the area would hold it.
    EXPECT_FALSE(slanted.IsContainsPoint({0.5f, 3.f}));
}

TEST(GeometryTest, RayAgainstEdge) {
    Edge2D edge({0.f, 0.f}, {0.f, 10.f});
    // Starts at a value no case yields, so a call that failed to write the result would be
    // noticed.
    Vec2 hit(9.f);
    // The second argument is a direction and need not have length 1: the edge is 5 away and the
    // direction is 2 long.
    EXPECT_TRUE(edge.TryGetIntersection({-5.f, 3.f}, {2.f, 0.f}, hit));
    EXPECT_EQ(hit, Vec2(0.f, 3.f));
    EXPECT_TRUE(edge.TryGetIntersection({0.f, 4.f}, {1.f, 0.f}, hit));  // the start lies on the edge
    EXPECT_EQ(hit, Vec2(0.f, 4.f));
    EXPECT_TRUE(edge.TryGetIntersection({-1.f, 10.f}, {1.f, 0.f}, hit));  // an end counts
    EXPECT_FALSE(edge.TryGetIntersection({-5.f, 3.f}, {0.f, 1.f}, hit));  // parallel
    // A miss resets the result to zero instead of leaving the last hit, which was (0, 10).
    EXPECT_EQ(hit, Vec2(0.f));
    EXPECT_FALSE(edge.TryGetIntersection({-5.f, 3.f}, {-1.f, 0.f}, hit));  // pointing away
    EXPECT_FALSE(edge.TryGetIntersection({-5.f, 11.f}, {1.f, 0.f}, hit));  // past the end
    Vec2 cross(1.f);
    EXPECT_TRUE(Utilites::GeometryUtilities::TryGetLineSegmentIntersection({-1.f, 0.f}, {1.f, 0.f},
                                                                           {0.f, -1.f}, {0.f, 1.f}, cross));
    EXPECT_EQ(cross, Vec2(0.f));
    // The lines would cross at (2, 0), but the first segment ends at x 1, so both segments limit
    // the result.
    EXPECT_FALSE(Utilites::GeometryUtilities::TryGetLineSegmentIntersection({-1.f, 0.f}, {1.f, 0.f},
                                                                            {2.f, -1.f}, {2.f, 1.f}, cross));
}

TEST(GeometryTest, ProjectionsOverlapsAndDegenerateEdges) {
    Edge2D diagonal({0.f, 0.f}, {2.f, 2.f});
    // Takes the x of the point and returns the spot on the edge with that x; the point's y of 5
    // plays no part.
    EXPECT_EQ(diagonal.ProjectPointOnX({1.f, 5.f}), Vec2(1.f, 1.f));
    EXPECT_EQ(diagonal.ProjectPointOnY({7.f, 3.f}), Vec2(2.f, 2.f));  // clamped to the end
    // (1.5, 0.5): both projections are 0.5 away, so the y projection wins.
    EXPECT_EQ(diagonal.GetNearestProjection({1.5f, 0.5f}), Vec2(0.5f, 0.5f));
    // Touching at one value counts as overlapping.
    Edge2D a({0.f, 0.f}, {0.f, 5.f}), b({3.f, 5.f}, {3.f, 8.f}), c({3.f, 5.1f}, {3.f, 8.f});
    // Looking along x, the spans in y are compared: 0 to 5 and 5 to 8 share the value 5, while c
    // starts at 5.1 and misses.
    EXPECT_TRUE(a.IsCanProjectOnto(b, {1.f, 0.f}));
    EXPECT_FALSE(a.IsCanProjectOnto(c, {1.f, 0.f}));
    // With a zero direction, even the pair that has just failed is accepted.
    EXPECT_TRUE(a.IsCanProjectOnto(c, {0.f, 0.f}));
    Edge2D tiny({0.f, 0.f}, {0.f, 0.00001f});
    // An edge this short is treated as having no direction, so callers get a zero vector here and
    // not a unit one.
    EXPECT_EQ(tiny.Direction(), Vec2(0.f));
    EXPECT_EQ(tiny.Normal(), Vec2(0.f));
    // Level with an edge that has no extent on the axis: NaN, no error.
    Edge2D flat({0.f, 1.f}, {4.f, 1.f});
    // The fraction along the edge would be (1 - 1) / (1 - 1), which is not a number. In the next
    // check 4 / 0 is infinite and ends up clamped to the far end.
    EXPECT_TRUE(std::isnan(flat.ProjectPointOnY({2.f, 1.f}).x));
    EXPECT_EQ(flat.ProjectPointOnY({2.f, 5.f}), Vec2(4.f, 1.f));
    EXPECT_EQ(flat.GetBoundsSideCenter(Direction::Up), Vec2(2.f, 1.f));
    // The sides are those of the box around the edge, here (0, 0) to (2, 2), so the centre of the
    // left one need not lie on the edge itself.
    EXPECT_EQ(diagonal.GetBoundsSideCenter(Direction::Left), Vec2(0.f, 1.f));
}

TEST(GeometryTest, EqualityToleranceAndDirection) {
    // Two corners are off by about a millionth, which still counts as equal; a whole 0.1 below
    // does not.
    QuadrangleArea2D near({-1.000001f, 1.f}, {1.f, 1.000001f}, {-1.f, -1.f}, {1.f, -1.f});
    EXPECT_TRUE(Square.Equals(near));
    EXPECT_FALSE(Square.Equals(Box(-1.f, -1.f, 1.f, 1.1f)));
    EXPECT_FALSE(Square.Equals(QuadrangleArea2D()));
    Edge2D e({0.f, 0.f}, {1.f, 0.f});
    EXPECT_TRUE(e.Equals(e));
    // The same two ends in reverse order make a different edge.
    EXPECT_FALSE(e.Equals({{1.f, 0.f}, {0.f, 0.f}}));
}

}  // namespace
}  // namespace Lumiro::Objects
