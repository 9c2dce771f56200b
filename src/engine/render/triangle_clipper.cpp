#include "engine/render/triangle_clipper.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

std::uint32_t MixColor(std::uint32_t a, std::uint32_t b, float t) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float ca = static_cast<float>((a >> shift) & 0xffu), cb = static_cast<float>((b >> shift) & 0xffu);
        auto c = static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t));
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
    out.count = 0;
    for (int i = 0; i < in.count; ++i) {
        const Vertex& a = in.v[static_cast<size_t>(i)];
        const Vertex& b = in.v[static_cast<size_t>((i + 1) % in.count)];
        float da = (a.position[axis] - edge) * sign, db = (b.position[axis] - edge) * sign;
        if (da >= 0.f) out.v[static_cast<size_t>(out.count++)] = a;
        if ((da >= 0.f) != (db >= 0.f)) out.v[static_cast<size_t>(out.count++)] = Mix(a, b, da / (da - db));
    }
}

}  // namespace

void TriangleClipper::Clip(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                           const Rect& rect, std::vector<Vertex>& outVertices,
                           std::vector<std::uint32_t>& outIndices) {
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vertex* corner[3] = {&vertices[indices[t]], &vertices[indices[t + 1]],
                                   &vertices[indices[t + 2]]};
        Vec2 lo = glm::min(glm::min(corner[0]->position, corner[1]->position), corner[2]->position);
        Vec2 hi = glm::max(glm::max(corner[0]->position, corner[1]->position), corner[2]->position);
        if (hi.x <= rect.min.x || lo.x >= rect.max.x || hi.y <= rect.min.y || lo.y >= rect.max.y) continue;
        auto base = static_cast<std::uint32_t>(outVertices.size());
        if (lo.x >= rect.min.x && hi.x <= rect.max.x && lo.y >= rect.min.y && hi.y <= rect.max.y) {
            for (const Vertex* c : corner) outVertices.push_back(*c);
            outIndices.insert(outIndices.end(), {base, base + 1, base + 2});
            continue;
        }
        Polygon a, b;
        a.count = 3;
        for (int i = 0; i < 3; ++i) a.v[static_cast<size_t>(i)] = *corner[i];
        ClipAgainst(a, b, 0, rect.min.x, 1.f);
        ClipAgainst(b, a, 0, rect.max.x, -1.f);
        ClipAgainst(a, b, 1, rect.min.y, 1.f);
        ClipAgainst(b, a, 1, rect.max.y, -1.f);
        if (a.count < 3) continue;
        for (int i = 0; i < a.count; ++i) outVertices.push_back(a.v[static_cast<size_t>(i)]);
        for (int i = 1; i + 1 < a.count; ++i)
            outIndices.insert(outIndices.end(), {base, base + static_cast<std::uint32_t>(i),
                                                 base + static_cast<std::uint32_t>(i + 1)});
    }
}

}  // namespace engine
