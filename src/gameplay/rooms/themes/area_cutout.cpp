/*
 * Subtracts convex areas from a box by sweeping it upwards in horizontal bands. Each area becomes
 * a hull, and the hulls' corners and crossings give the band heights; in each band the covered
 * spans are sorted from left to right and the gaps between them become pieces. A piece grows from
 * one band to the next through the list of open pieces. Only when all pieces are final are their
 * corners shared between neighbours and the polygons written out. The work is done in doubles and
 * turned into floats at the very end.
 */
#include "gameplay/rooms/themes/area_cutout.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Lumiro {

using engine::Vec2;

namespace {

struct Point {
    double x = 0.0, y = 0.0;
};

/// A side that is not horizontal, from its lower end to its upper one.
struct Side {
    Point low, high;
    // The division is sound because horizontal sides are never stored. A vertical side returns its
    // x unchanged, so no rounding creeps in. From (0, 0) to (4, 2), y = 1 gives 2.
    [[nodiscard]] double XAt(double y) const {
        if (low.x == high.x) return low.x;
        return low.x + (y - low.y) * (high.x - low.x) / (high.y - low.y);
    }
};

/// The convex hull, counter-clockwise (Andrew's monotone chain); fewer than three points give none.
std::vector<Point> Hull(std::span<const Vec2> points) {
    std::vector<Point> p;
    for (Vec2 v : points) p.push_back({v.x, v.y});
    // The chain needs the points ordered by x, then y; the same order puts duplicates side by side
    // for unique.
    std::sort(p.begin(), p.end(), [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    p.erase(std::unique(p.begin(), p.end(), [](Point a, Point b) { return a.x == b.x && a.y == b.y; }),
            p.end());
    if (p.size() < 3) return {};
    auto cross = [](Point o, Point a, Point b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Point> hull(2 * p.size());
    size_t k = 0;
    // Lower chain, left to right. Popping on zero as well as on a right turn drops points in the
    // middle of a straight side.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0) --k;
        hull[k++] = p[i];
    }
    // Upper chain, back from the last point but one, since the last already ends the lower chain;
    // `lower` keeps that point from being popped.
    for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0) --k;
        hull[k++] = p[i];
    }
    // The upper chain ends on the starting point again, so the last entry goes. Points all on one
    // line leave two here and count as no hull.
    hull.resize(k - 1);
    return hull.size() >= 3 ? hull : std::vector<Point>{};
}

struct Area {
    std::vector<Side> sides;
    double low = 0.0, high = 0.0;
};

/// The height where two sides cross inside both, if they do (not when parallel).
bool CrossingHeight(const Side& a, const Side& b, double& y) {
    // Solves a.low + t * A = b.low + u * B for both fractions. Sides (0, 0) to (2, 2) and (2, 0)
    // to (0, 2) give det 8, t = u = 0.5 and y = 1. Meetings at an end are left out, as corner
    // heights are already band borders.
    double ax = a.high.x - a.low.x, ay = a.high.y - a.low.y;
    double bx = b.high.x - b.low.x, by = b.high.y - b.low.y;
    double det = ax * by - ay * bx;
    if (std::abs(det) < 1e-12) return false;
    double dx = b.low.x - a.low.x, dy = b.low.y - a.low.y;
    double t = (dx * by - dy * bx) / det, u = (dx * ay - dy * ax) / det;
    if (t <= 0.0 || t >= 1.0 || u <= 0.0 || u >= 1.0) return false;
    y = a.low.y + t * ay;
    return true;
}

/// A piece of rock in one band or several merged: its left and right sides at its bottom and top.
struct Piece {
    double bottom, top;
    double left0, right0, left1, right1;  // x at the bottom, then at the top
};

/// Whether the three points lie on one line, near enough for a side drawn straight through them.
bool Straight(double x0, double y0, double x1, double y1, double x2, double y2) {
    double along = std::max({std::abs(x2 - x0), std::abs(y2 - y0), 1e-9});
    // This is the middle point's distance from the line times the line's length, so the limit
    // scales with size: over 10 units upright it may stray by about 0.00001.
    double off = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
    return std::abs(off) <= 1e-6 * along * along;
}

}  // namespace

std::vector<std::vector<Vec2>> CutOutAreas(const engine::Rect& bounds,
                                           std::span<const std::vector<Vec2>> areas) {
    const double minX = bounds.min.x, maxX = bounds.max.x, minY = bounds.min.y, maxY = bounds.max.y;
    // Written as a negation so that NaN bounds are refused along with empty ones.
    if (!(minX < maxX && minY < maxY)) return {};
    std::vector<Area> shapes;
    std::vector<double> heights = {minY, maxY};
    for (const std::vector<Vec2>& points : areas) {
        std::vector<Point> hull = Hull(points);
        if (hull.empty()) continue;
        Area& area = shapes.emplace_back();
        area.low = area.high = hull.front().y;
        for (size_t i = 0; i < hull.size(); ++i) {
            Point a = hull[i], b = hull[(i + 1) % hull.size()];
            area.low = std::min(area.low, a.y);
            area.high = std::max(area.high, a.y);
            // Corners outside the box clamp to its floor or top, which are already in the list, so
            // they add no band once duplicates are removed.
            heights.push_back(std::clamp(a.y, minY, maxY));
            if (a.y != b.y) area.sides.push_back(a.y < b.y ? Side{a, b} : Side{b, a});
        }
    }
    // Within a band no area starts, ends or crosses another, so the areas' spans keep their order.
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            if (shapes[i].high <= shapes[j].low || shapes[j].high <= shapes[i].low) continue;
            for (const Side& a : shapes[i].sides)
                for (const Side& b : shapes[j].sides) {
                    double y = 0.0;
                    if (CrossingHeight(a, b, y) && y > minY && y < maxY) heights.push_back(y);
                }
        }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

    // The sides point into the vectors in `shapes`, which must not change while the bands are
    // swept.
    struct Span {
        const Side* left;
        const Side* right;
        double leftMid, rightMid;
    };
    const Side leftEdge{{minX, minY}, {minX, maxY}}, rightEdge{{maxX, minY}, {maxX, maxY}};
    std::vector<Piece> pieces;
    std::vector<size_t> open, stillOpen;  // pieces whose top is the band's bottom
    std::vector<Span> spans;
    for (size_t band = 0; band + 1 < heights.size(); ++band) {
        // Everything is judged at mid-height, because sides may meet on a band's borders but not
        // between them.
        const double y0 = heights[band], y1 = heights[band + 1], mid = 0.5 * (y0 + y1);
        spans.clear();
        for (const Area& area : shapes) {
            if (area.low >= mid || area.high <= mid) continue;
            const Side* found[2] = {nullptr, nullptr};
            int count = 0;
            // A level line through the inside of a convex hull crosses exactly two sides, and no
            // corner lies at mid-height to confuse the count.
            for (const Side& s : area.sides)
                if (s.low.y < mid && s.high.y > mid && count < 2) found[count++] = &s;
            if (count < 2) continue;
            if (found[0]->XAt(mid) > found[1]->XAt(mid)) std::swap(found[0], found[1]);
            spans.push_back({found[0], found[1], found[0]->XAt(mid), found[1]->XAt(mid)});
        }
        std::sort(spans.begin(), spans.end(),
                  [](const Span& a, const Span& b) { return a.leftMid < b.leftMid; });
        // The rock runs from the last covered span's right side to the next one's left side.
        stillOpen.clear();
        // `from` is the side where uncovered rock begins and `reach` its x at mid-height. Starting
        // at the box's left edge makes areas wholly to the left of it count for nothing.
        const Side* from = &leftEdge;
        double reach = minX;
        auto addPiece = [&](const Side& left, const Side& right) {
            Piece p{y0,
                    y1,
                    std::clamp(left.XAt(y0), minX, maxX),
                    std::clamp(right.XAt(y0), minX, maxX),
                    std::clamp(left.XAt(y1), minX, maxX),
                    std::clamp(right.XAt(y1), minX, maxX)};
            // A piece with no width at either end is dropped, such as one beyond the box whose
            // sides both clamp to its edge. One with width at only one end stays, as a triangle.
            if (p.right0 - p.left0 <= 0.0 && p.right1 - p.left1 <= 0.0) return;
            // Exact comparison works here because the same side taken at the same height yields
            // the same double. The straightness test runs from the piece's original bottom, so
            // small bends cannot add up over many merges.
            for (size_t k : open) {
                Piece& below = pieces[k];
                if (below.left1 != p.left0 || below.right1 != p.right0) continue;
                if (!Straight(below.left0, below.bottom, p.left0, y0, p.left1, y1) ||
                    !Straight(below.right0, below.bottom, p.right0, y0, p.right1, y1))
                    continue;
                below.top = y1;
                below.left1 = p.left1;
                below.right1 = p.right1;
                stillOpen.push_back(k);
                return;
            }
            pieces.push_back(p);
            stillOpen.push_back(pieces.size() - 1);
        };
        // In a box from 0 to 10, spans 1 to 4, 3 to 6 and 8 to 9 merge into 1 to 6 and 8 to 9,
        // leaving rock at 0 to 1, 6 to 8 and 9 to 10.
        for (size_t i = 0; i < spans.size();) {
            // Spans that overlap or touch cover one stretch together.
            const Side* left = spans[i].left;
            const Side* right = spans[i].right;
            double rightMid = spans[i].rightMid;
            for (++i; i < spans.size() && spans[i].leftMid <= rightMid; ++i)
                if (spans[i].rightMid > rightMid) {
                    right = spans[i].right;
                    rightMid = spans[i].rightMid;
                }
            if (left->XAt(mid) > reach) addPiece(*from, *left);
            if (rightMid > reach) {
                from = right;
                reach = rightMid;
            }
        }
        // With no spans in the band, this one call yields the box's full width.
        if (reach < maxX) addPiece(*from, rightEdge);
        // A piece not carried into `stillOpen` has its top below the next band and can never grow
        // again.
        open.swap(stillOpen);
    }

    // Every corner on a height, so that a piece's top or bottom takes the corners of its neighbours.
    std::map<double, std::vector<double>> corners;
    // Heights serve as exact map keys because each top and bottom is a copy of an entry in
    // `heights`. This has to wait until merging is over, or tops would still move.
    for (const Piece& p : pieces) {
        auto& below = corners[p.bottom];
        below.push_back(p.left0);
        below.push_back(p.right0);
        auto& above = corners[p.top];
        above.push_back(p.left1);
        above.push_back(p.right1);
    }
    for (auto& [y, xs] : corners) {
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    }
    std::vector<std::vector<Vec2>> out;
    out.reserve(pieces.size());
    for (const Piece& p : pieces) {
        std::vector<Vec2>& polygon = out.emplace_back();
        // Corners that coincide once rounded to float are added once, so a triangle's closed end
        // gives a single point.
        auto add = [&](double x, double y) {
            Vec2 v(static_cast<float>(x), static_cast<float>(y));
            if (polygon.empty() || polygon.back() != v) polygon.push_back(v);
        };
        const std::vector<double>& bottom = corners[p.bottom];
        add(p.left0, p.bottom);
        // Strictly between the ends, which are added on their own. A bottom from 0 to 10 above a
        // neighbour's corner at 4 becomes 0, 4, 10.
        for (double x : bottom)
            if (x > p.left0 && x < p.right0) add(x, p.bottom);
        add(p.right0, p.bottom);
        const std::vector<double>& top = corners[p.top];
        add(p.right1, p.top);
        // The top is walked from right to left to keep the outline counter-clockwise.
        for (auto it = top.rbegin(); it != top.rend(); ++it)
            if (*it > p.left1 && *it < p.right1) add(*it, p.top);
        add(p.left1, p.top);
        // The outline closes by itself, so a last corner equal to the first is removed, as when
        // the left side has shrunk to a point.
        if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.pop_back();
    }
    return out;
}

}  // namespace Lumiro
