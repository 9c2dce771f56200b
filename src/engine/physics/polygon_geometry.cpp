/*
 * Turns loose points into convex, counter-clockwise pieces: near duplicates are welded, the hull
 * drops inner and straight-line points, and a hull with too many vertices is cut into a fan. The
 * steps lean on the cross product, whose sign tells the turning direction and whose size is twice
 * a triangle's area.
 */
#include "engine/physics/polygon_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// Whether o -> a -> b turns left clearly (not straight within rounding).
bool TurnsLeft(Vec2 o, Vec2 a, Vec2 b) {
    // Scaling by both lengths makes this a test of the angle's sine against 1e-6, so large and
    // tiny polygons are judged alike.
    float scale = glm::length(a - o) * glm::length(b - o);
    return Cross(o, a, b) > 1e-6f * scale;
}

std::vector<Vec2> Welded(std::span<const Vec2> points, float weld) {
    std::vector<Vec2> kept;
    for (Vec2 p : points) {
        // Compared with the kept points only: the first of a cluster stays, in input order.
        bool near = std::any_of(kept.begin(), kept.end(), [&](Vec2 k) { return glm::length(k - p) < weld; });
        if (!near) kept.push_back(p);
    }
    return kept;
}

}  // namespace

float SignedArea2(std::span<const Vec2> polygon) {
    float area = 0.f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area;
}

std::vector<Vec2> ConvexHull(std::span<const Vec2> points, float weld) {
    std::vector<Vec2> p = Welded(points, weld);
    if (p.size() < 3) return p;
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Andrew's monotone chain: lower hull, then upper hull, dropping points on the edges.
    std::vector<Vec2> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && !TurnsLeft(hull[k - 2], hull[k - 1], p[i])) --k;
        hull[k++] = p[i];
    }
    // `lower` protects the finished lower hull: the upper chain never pops its shared rightmost
    // point.
    for (size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && !TurnsLeft(hull[k - 2], hull[k - 1], p[i - 1])) --k;
        hull[k++] = p[i - 1];
    }
    // The upper chain ends on p[0], which already opens the hull, so that repeat is cut off.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

ConvexPieces MakeConvexPieces(std::span<const Vec2> points, float weld, float minArea) {
    ConvexPieces result;
    std::vector<Vec2> hull = ConvexHull(points, weld);
    if (hull.size() < 3) {
        result.error =
            "its points lie on one line or one spot; give three or more points that enclose an area";
        return result;
    }
    if (SignedArea2(hull) * 0.5f < minArea) {
        result.error = "its area is too small to simulate; make it larger";
        return result;
    }
    result.wasConcave = hull.size() < Welded(points, weld).size();
    constexpr size_t maxVertices = 8;
    if (hull.size() <= maxVertices) {
        result.pieces.push_back(std::move(hull));
        return result;
    }
    // A fan around the first vertex: pieces of up to eight vertices sharing their first and last edges.
    for (size_t start = 1; start + 1 < hull.size(); start += maxVertices - 2) {
        // Ten hull vertices give 0 to 7, then 0, 7, 8, 9: vertex 7 is in both, so no gap opens
        // between the pieces.
        std::vector<Vec2> piece{hull[0]};
        for (size_t i = start; i < std::min(start + maxVertices - 1, hull.size()); ++i)
            piece.push_back(hull[i]);
        if (piece.size() >= 3 && SignedArea2(piece) * 0.5f >= minArea)
            result.pieces.push_back(std::move(piece));
    }
    return result;
}

}  // namespace engine
