/*
 * Builds shared vertex and index arrays and cuts the indices into sections. Begin must come before
 * the triangles of a picture, since AddTriangle counts its indices into whichever section is last.
 */
#include "engine/skeleton/triangle_list.h"

#include <algorithm>

namespace engine {

std::uint32_t TriangleList::Begin(std::string_view picture, DrawBlend blend) {
    auto end = static_cast<std::uint32_t>(indices.size());
    // Comparing with the last section alone keeps the draw order: pictures A, B, A give three
    // sections, not two.
    if (sections.empty() || sections.back().picture != picture || sections.back().blend != blend)
        sections.push_back({std::string(picture), blend, end, 0});
    return static_cast<std::uint32_t>(vertices.size());
}

void TriangleList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
    if (!sections.empty()) sections.back().indexCount += 3;
}

void TriangleList::AddQuad(std::string_view picture, DrawBlend blend, const Vec2 (&corners)[4],
                           const Color& color) {
    std::uint32_t first = Begin(picture, blend);
    static constexpr Vec2 uvs[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
    // With 8 vertices already in the list, the quad's indices are 8, 9, 10 and 8, 10, 11.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

std::vector<std::string> TriangleList::Pictures() const {
    std::vector<std::string> names;
    for (const auto& s : sections)
        if (std::find(names.begin(), names.end(), s.picture) == names.end()) names.push_back(s.picture);
    return names;
}

}  // namespace engine
