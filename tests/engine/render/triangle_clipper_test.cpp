// Cutting triangles to a rectangle: what is kept, and the attributes of the new corners.
#include <gtest/gtest.h>

#include "engine/render/triangle_clipper.h"

namespace engine {
namespace {

float Area(const std::vector<Vertex>& v, const std::vector<std::uint32_t>& i) {
    float sum = 0.f;
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        Vec2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

TEST(TriangleClipper, KeepsWhatIsInsideAndInterpolatesTheNewCorners) {
    // A 4 x 2 quad from (0, 0) whose u runs 0 to 1 and whose colour fades from black to white.
    std::vector<Vertex> quad = {{{0.f, 0.f}, {0.f, 0.f}, 0xff000000u, {0.f, 0.f}},
                                {{4.f, 0.f}, {1.f, 0.f}, 0xffffffffu, {1.f, 0.f}},
                                {{4.f, 2.f}, {1.f, 1.f}, 0xffffffffu, {1.f, 1.f}},
                                {{0.f, 2.f}, {0.f, 1.f}, 0xff000000u, {0.f, 1.f}}};
    std::vector<std::uint32_t> indices = {0, 1, 2, 0, 2, 3};
    struct Case {
        Rect rect;
        float area;
    };
    for (const Case& c : {Case{{{-1.f, -1.f}, {5.f, 3.f}}, 8.f},   // all inside: kept as it is
                          Case{{{1.f, -1.f}, {3.f, 3.f}}, 4.f},    // the middle half
                          Case{{{1.f, 0.5f}, {2.f, 1.5f}}, 1.f},   // a window inside both triangles
                          Case{{{5.f, 0.f}, {6.f, 2.f}}, 0.f}}) {  // beside it: nothing
        std::vector<Vertex> v;
        std::vector<std::uint32_t> i;
        TriangleClipper::Clip(quad, indices, c.rect, v, i);
        EXPECT_NEAR(Area(v, i), c.area, 1e-4f);
        for (const Vertex& p : v) {
            EXPECT_TRUE(c.rect.Expanded(1e-5f).Contains(p.position));
            EXPECT_NEAR(p.uv.x, p.position.x / 4.f, 1e-5f);
            EXPECT_NEAR(p.local.y, p.position.y / 2.f, 1e-5f);
            // Red follows x from 0 to 255.
            EXPECT_NEAR(static_cast<float>(p.color & 0xffu), p.position.x / 4.f * 255.f, 1.f);
        }
    }
}

TEST(TriangleClipper, QuadsAreCutAsTheirTwoTriangles) {
    // A strip of unit quads from x = 0 to 6, coloured by column, against windows that keep some
    // whole, cut others and miss the rest, edges on quad borders included.
    std::vector<Vertex> strip;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t q = 0; q < 6; ++q) {
        auto x = static_cast<float>(q);
        std::uint32_t c = 0xff000000u | (q * 40u);
        strip.push_back({{x, 0.f}, {0.f, 0.f}, c, {0.f, 0.f}});
        strip.push_back({{x + 1.f, 0.f}, {1.f, 0.f}, c + 20u, {1.f, 0.f}});
        strip.push_back({{x + 1.f, 1.f}, {1.f, 1.f}, c + 20u, {1.f, 1.f}});
        strip.push_back({{x, 1.f}, {0.f, 1.f}, c, {0.f, 1.f}});
        indices.insert(indices.end(), {4 * q, 4 * q + 1, 4 * q + 2, 4 * q, 4 * q + 2, 4 * q + 3});
    }
    for (const Rect& rect : {Rect{{1.5f, -1.f}, {4.25f, 2.f}}, Rect{{2.f, 0.f}, {4.f, 1.f}},
                             Rect{{-1.f, 0.25f}, {7.f, 0.75f}}, Rect{{7.f, 0.f}, {8.f, 1.f}}}) {
        std::vector<Vertex> quadVertices, triangleVertices;
        std::vector<std::uint32_t> quadIndices, triangleIndices;
        TriangleClipper::ClipQuads(strip, rect, quadVertices, quadIndices);
        TriangleClipper::Clip(strip, indices, rect, triangleVertices, triangleIndices);
        EXPECT_EQ(quadIndices, triangleIndices);
        ASSERT_EQ(quadVertices.size(), triangleVertices.size());
        for (size_t k = 0; k < quadVertices.size(); ++k) {
            EXPECT_EQ(quadVertices[k].position, triangleVertices[k].position);
            EXPECT_EQ(quadVertices[k].uv, triangleVertices[k].uv);
            EXPECT_EQ(quadVertices[k].color, triangleVertices[k].color);
            EXPECT_EQ(quadVertices[k].local, triangleVertices[k].local);
        }
    }
}

}  // namespace
}  // namespace engine
