/*
 * Cuts triangles to an axis-aligned rectangle on the CPU and appends what remains to the caller's
 * vertex and index lists. Clip takes indexed triangles and ClipQuads takes vertices in fours; both
 * hand triangles to ClipTriangle, which drops or keeps them whole where their bounds allow and
 * otherwise cuts them against the four sides in turn. Output indices count from the start of the
 * output list, so several calls can add to the same lists.
 */
#include "engine/render/triangle_clipper.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// Blends the four 8-bit channels one by one: 100 and 200 at t = 0.25 give 125. The cap at 255
// keeps a channel from spilling into the next.
std::uint32_t MixColor(std::uint32_t a, std::uint32_t b, float t) {
    if (a == b) return a;  // mostly so: one tint throughout
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float ca = static_cast<float>((a >> shift) & 0xffu), cb = static_cast<float>((b >> shift) & 0xffu);
        std::uint32_t c = RoundPositive(ca + (cb - ca) * t);
        out |= (c > 255u ? 255u : c) << shift;
    }
    return out;
}

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            MixColor(a.color, b.color, t), a.local + (b.local - a.local) * t};
}

/// A convex polygon of at most 3 + 4 vertices (each plane adds one at most).
struct Polygon {
    std::array<Vertex, 8> v;
    int count = 0;
};

/// Keeps the side of the line `axis` = `edge` where (value - edge) * sign >= 0.
void ClipAgainst(const Polygon& in, Polygon& out, int axis, float edge, float sign) {
    // `out` is overwritten while `in` is still being read, so they must be different polygons.
    out.count = 0;
    for (int i = 0; i < in.count; ++i) {
        const Vertex& a = in.v[static_cast<size_t>(i)];
        const Vertex& b = in.v[static_cast<size_t>((i + 1) % in.count)];
        float da = (a.position[axis] - edge) * sign, db = (b.position[axis] - edge) * sign;
        if (da >= 0.f) out.v[static_cast<size_t>(out.count++)] = a;
        // An edge that crosses the line adds the crossing point. For edge 10 and sign -1, x from 4
        // to 14 gives da = 6 and db = -4, so t = 0.6 and the new x is 10. The signs differ here,
        // so the divisor is never zero.
        if ((da >= 0.f) != (db >= 0.f)) out.v[static_cast<size_t>(out.count++)] = Mix(a, b, da / (da - db));
    }
}

/// Appends the triangle a, b, c whole.
void Keep(const Vertex& a, const Vertex& b, const Vertex& c, std::vector<Vertex>& outVertices,
          std::vector<std::uint32_t>& outIndices) {
    auto base = static_cast<std::uint32_t>(outVertices.size());
    outVertices.push_back(a);
    outVertices.push_back(b);
    outVertices.push_back(c);
    outIndices.push_back(base);
    outIndices.push_back(base + 1);
    outIndices.push_back(base + 2);
}

void ClipTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& rect,
                  std::vector<Vertex>& outVertices, std::vector<std::uint32_t>& outIndices) {
    Vec2 lo = glm::min(glm::min(a.position, b.position), c.position);
    Vec2 hi = glm::max(glm::max(a.position, b.position), c.position);
    // A triangle that only touches the rectangle from outside is dropped, since it would cover no
    // area.
    if (hi.x <= rect.min.x || lo.x >= rect.max.x || hi.y <= rect.min.y || lo.y >= rect.max.y) return;
    if (lo.x >= rect.min.x && hi.x <= rect.max.x && lo.y >= rect.min.y && hi.y <= rect.max.y) {
        Keep(a, b, c, outVertices, outIndices);
        return;
    }
    Polygon p, q;
    p.count = 3;
    p.v[0] = a;
    p.v[1] = b;
    p.v[2] = c;
    // The polygon passes back and forth between p and q; after four cuts the result is in p. Sign
    // 1 keeps what lies above a minimum, -1 what lies below a maximum.
    ClipAgainst(p, q, 0, rect.min.x, 1.f);
    ClipAgainst(q, p, 0, rect.max.x, -1.f);
    ClipAgainst(p, q, 1, rect.min.y, 1.f);
    ClipAgainst(q, p, 1, rect.max.y, -1.f);
    // The bounds can overlap while the triangle itself passes a corner of the rectangle, leaving
    // nothing.
    if (p.count < 3) return;
    auto base = static_cast<std::uint32_t>(outVertices.size());
    for (int i = 0; i < p.count; ++i) outVertices.push_back(p.v[static_cast<size_t>(i)]);
    // A fan from the first vertex fills the polygon because it is convex: five vertices give
    // 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < p.count; ++i) {
        outIndices.push_back(base);
        outIndices.push_back(base + static_cast<std::uint32_t>(i));
        outIndices.push_back(base + static_cast<std::uint32_t>(i + 1));
    }
}

}  // namespace

void TriangleClipper::Clip(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                           const Rect& rect, std::vector<Vertex>& outVertices,
                           std::vector<std::uint32_t>& outIndices) {
    // One or two leftover indices are ignored. The inputs must not view the output vectors, which
    // may reallocate as they grow.
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        ClipTriangle(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]], rect,
                     outVertices, outIndices);
}

void TriangleClipper::ClipQuads(std::span<const Vertex> vertices, const Rect& rect,
                                std::vector<Vertex>& outVertices, std::vector<std::uint32_t>& outIndices) {
    // Keep repeats the two corners on the diagonal, so an uncut quad takes six vertices. Cut quads
    // can need more, and the lists then grow.
    outVertices.reserve(outVertices.size() + vertices.size() / 4 * 6);
    outIndices.reserve(outIndices.size() + vertices.size() / 4 * 6);
    for (size_t q = 0; q + 3 < vertices.size(); q += 4) {
        const Vertex* v = &vertices[q];
        // Each triangle lies within the quad's bounds: one test settles both when they are clear of
        // the rectangle's edges.
        Vec2 lo = glm::min(glm::min(v[0].position, v[1].position), glm::min(v[2].position, v[3].position));
        Vec2 hi = glm::max(glm::max(v[0].position, v[1].position), glm::max(v[2].position, v[3].position));
        if (hi.x <= rect.min.x || lo.x >= rect.max.x || hi.y <= rect.min.y || lo.y >= rect.max.y) continue;
        if (lo.x >= rect.min.x && hi.x <= rect.max.x && lo.y >= rect.min.y && hi.y <= rect.max.y) {
            Keep(v[0], v[1], v[2], outVertices, outIndices);
            Keep(v[0], v[2], v[3], outVertices, outIndices);
            continue;
        }
        // Split along the same diagonal, corner 0 to 2, as the uncut case, so colours and
        // coordinates blend alike in both.
        ClipTriangle(v[0], v[1], v[2], rect, outVertices, outIndices);
        ClipTriangle(v[0], v[2], v[3], rect, outVertices, outIndices);
    }
}

}  // namespace engine
