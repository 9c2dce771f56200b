/*
 * Checks that CutOutAreas splits a rectangle, less a set of convex areas, into counter-clockwise
 * pieces with no overlap, no hole and no corner resting on a neighbour's side. The first test runs
 * a table of layouts through the same checks: winding, range, a grid of sample points, total area
 * and shared corners. Box gives corners in row order for the call under test, while SignedArea and
 * Inside walk a polygon side by side and need perimeter order, which Ccw supplies. The second test
 * counts pieces to see when bands of rock are merged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/rooms/themes/area_cutout.h"

namespace Lumiro {
namespace {

using engine::Vec2;
using Polygon = std::vector<Vec2>;

// Sums the cross products of neighbouring corners and halves the total, so counter-clockwise gives
// a positive area. For (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1, 0, which makes 1.
double SignedArea(const Polygon& p) {
    double a = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return a / 2.0;
}

/// Strictly inside a convex polygon (counter-clockwise, or its corners in any order for an area).
bool Inside(const Polygon& p, Vec2 q) {
    // Zero means no side has been tested yet. Only a change of sign rejects the point, so either
    // winding works as long as the corners run around the perimeter.
    int sign = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        double c =
            static_cast<double>(v.x - u.x) * (q.y - u.y) - static_cast<double>(v.y - u.y) * (q.x - u.x);
        // A point on the line of a side belongs to nobody. Samples must therefore keep off shared
        // borders, or they would be counted in neither piece.
        if (std::abs(c) < 1e-6) return false;
        int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

Polygon Box(float x0, float y0, float x1, float y1) {
    // The rooms' own order: top-left, top-right, bottom-left, bottom-right.
    return {{x0, y1}, {x1, y1}, {x0, y0}, {x1, y0}};
}

Polygon Ccw(const Polygon& box) {
    // Turns row order into bottom-left, bottom-right, top-right, top-left.
    return {box[2], box[3], box[1], box[0]};
}

struct Case {
    std::string name;
    std::vector<Polygon> areas;
    double openArea;  // how much of the bounds the areas cover together (0: only sampled)
};

TEST(AreaCutoutTest, PiecesCoverTheBoundsLessTheAreasExactlyAndMeetCornerToCorner) {
    const engine::Rect bounds{{-10.f, -10.f}, {30.f, 20.f}};
    // In the joined case the gap quad runs from x 9.95 to 12.05, but 0.05 at each end already lies
    // in a room, so it adds only 2 by 2. In the last case only x -10 to 0 is inside the bounds,
    // which gives 10 by 5.
    const std::vector<Case> cases = {
        {"no area", {}, 0.0},
        {"one room", {Box(0.f, 0.f, 10.f, 5.f)}, 50.0},
        // Rooms side by side with a gap quad reaching into both: one stretch with no rock inside.
        {"rooms joined by a gap",
         {Box(0.f, 0.f, 10.f, 5.f), Box(12.f, -2.f, 20.f, 8.f), Box(9.95f, 1.f, 12.05f, 3.f)},
         50.0 + 80.0 + 2.0 * 2.0},
        {"touching rooms", {Box(0.f, 0.f, 10.f, 5.f), Box(10.f, 2.f, 15.f, 9.f)}, 50.0 + 35.0},
        // A tilted square over a box: their sides cross inside the bounds.
        {"crossing shapes",
         {Box(0.f, 0.f, 10.f, 4.f), Polygon{{8.f, -3.f}, {14.f, 3.f}, {8.f, 9.f}, {2.f, 3.f}}},
         0.0},
        {"reaching past the bounds", {Box(-20.f, 0.f, 0.f, 5.f)}, 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Polygon> areas;
        // Level first corners mark a Box, which needs reordering for Inside. The tilted square
        // starts with y -3 and 3 and is already counter-clockwise, so it is kept as it is.
        for (const Polygon& a : c.areas) areas.push_back(a.size() == 4 && a[0].y == a[1].y ? Ccw(a) : a);
        std::vector<Polygon> pieces = CutOutAreas(bounds, c.areas);
        ASSERT_FALSE(pieces.empty());
        double rock = 0.0;
        for (const Polygon& p : pieces) {
            ASSERT_GE(p.size(), 3u);
            EXPECT_GT(SignedArea(p), 0.0) << "counter-clockwise, not empty";
            rock += SignedArea(p);
            for (Vec2 q : p) {
                EXPECT_GE(q.x, bounds.min.x);
                EXPECT_LE(q.x, bounds.max.x);
                EXPECT_GE(q.y, bounds.min.y);
                EXPECT_LE(q.y, bounds.max.y);
            }
        }
        // Every sample point is rock or open, never both and never neither.
        int open = 0;
        const int steps = 160;
        for (int i = 0; i < steps; ++i)
            for (int j = 0; j < steps; ++j) {
                // The fractions 0.37 and 0.61 keep the samples off the whole-number sides of the
                // boxes.
                Vec2 q(bounds.min.x + (static_cast<float>(i) + 0.37f) * 40.f / steps,
                       bounds.min.y + (static_cast<float>(j) + 0.61f) * 30.f / steps);
                bool inArea = false;
                for (const Polygon& a : areas) inArea = inArea || Inside(a, q);
                int inPieces = 0;
                for (const Polygon& p : pieces) inPieces += Inside(p, q);
                open += inArea;
                // Two would mean overlapping pieces, and zero outside the areas would mean a hole.
                EXPECT_EQ(inPieces, inArea ? 0 : 1) << q.x << ", " << q.y;
            }
        // Each sample stands for 1200 / 25600, about 0.047 of area, so the tolerance of 4 below
        // allows for roughly 85 misjudged border samples.
        double openSampled = open * (40.0 * 30.0) / (steps * steps);
        EXPECT_NEAR(rock, 1200.0 - openSampled, 4.0);
        // A zero with areas present means the exact figure is not given, so the crossing shapes
        // rely on sampling alone.
        if (c.openArea > 0.0 || c.areas.empty()) {
            EXPECT_NEAR(rock, 1200.0 - c.openArea, 1e-3);
        }
        // No corner of a piece lies inside another piece's side.
        for (size_t a = 0; a < pieces.size(); ++a)
            for (Vec2 q : pieces[a])
                for (size_t b = 0; b < pieces.size(); ++b) {
                    if (a == b) continue;
                    const Polygon& p = pieces[b];
                    for (size_t k = 0; k < p.size(); ++k) {
                        Vec2 u = p[k], v = p[(k + 1) % p.size()];
                        Vec2 d = v - u;
                        double len = std::hypot(d.x, d.y);
                        // Signed distance of the corner from the line through the side; t below is
                        // how far along the side it falls, from 0 to 1.
                        double off = (static_cast<double>(d.x) * (q.y - u.y) -
                                      static_cast<double>(d.y) * (q.x - u.x)) /
                                     len;
                        double t = (static_cast<double>(d.x) * (q.x - u.x) +
                                    static_cast<double>(d.y) * (q.y - u.y)) /
                                   (len * len);
                        // For a side from (0,0) to (10,0), a corner at (4,0) gives off 0 and t 0.4
                        // and fails. A shared corner has t near 0 or 1 and passes.
                        EXPECT_FALSE(std::abs(off) < 1e-4 && t > 1e-4 && t < 1.0 - 1e-4)
                            << "corner " << q.x << ", " << q.y << " on a side of piece " << b;
                    }
                }
    }
}

TEST(AreaCutoutTest, BandsMergeWhileTheirSidesRunStraightOn) {
    // Two rooms stacked with their walls in line: the rock beside them is one piece a side.
    const engine::Rect bounds{{0.f, 0.f}, {10.f, 10.f}};
    std::vector<Polygon> rooms = {Box(2.f, 1.f, 8.f, 4.f), Box(2.f, 4.f, 8.f, 9.f)};
    EXPECT_EQ(CutOutAreas(bounds, rooms).size(), 4u) << "below, left, right, above";
    // The left wall now jumps from x 2 to x 3 at y 4, so the rock on that side can no longer be
    // one straight-sided piece.
    rooms[1] = Box(3.f, 4.f, 8.f, 9.f);
    EXPECT_EQ(CutOutAreas(bounds, rooms).size(), 5u) << "the left side steps in";
    EXPECT_TRUE(CutOutAreas({{0.f, 0.f}, {0.f, 5.f}}, rooms).empty()) << "empty bounds";
    EXPECT_TRUE(CutOutAreas(bounds, std::vector<Polygon>{Box(-1.f, -1.f, 11.f, 11.f)}).empty()) << "all open";
}

}  // namespace
}  // namespace Lumiro
