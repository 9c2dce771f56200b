/*
 * Collects triangles into a Geometry and cuts its index list into parts, one for each run with the
 * same texture and material. Use sets the state for what follows, the Add methods append
 * transformed vertices with the faded colour packed in, and the Repeat methods draw earlier
 * indices again under another material. The last part is the open one, and each method that
 * appends indices also raises its count.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>

namespace engine {

void UiMesh::Use(const TextureRef& t, const MaterialRef& m) {
    const MaterialRef& chosen = m ? m : defaultMaterial;
    if (started && t == texture && chosen == material) return;
    texture = t;
    material = chosen;
    Split();
}

void UiMesh::Split() {
    auto at = static_cast<std::uint32_t>(geometry.indices.size());
    // A part that received no indices is taken over, so switching materials twice without drawing
    // leaves no empty part; its first index still holds.
    if (!geometry.parts.empty() && geometry.parts.back().indexCount == 0) {
        geometry.parts.back().texture = texture;
        geometry.parts.back().material = material;
    } else {
        geometry.parts.push_back({at, 0, texture, material});
    }
    started = true;
}

void UiMesh::AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color& color,
                     const Vec2 (&local)[4]) {
    if (!started) Split();
    Color c = color;
    c.a *= alphaScale;
    // A fully transparent shape adds no indices, so RepeatRange finds nothing of it either.
    if (c.a <= 0.f) return;
    std::uint32_t packed = PackPremultiplied(c);
    auto base = static_cast<std::uint32_t>(geometry.vertices.size());
    for (int i = 0; i < 4; ++i) geometry.vertices.push_back({Apply(corners[i]), uvs[i], packed, local[i]});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) geometry.indices.push_back(base + i);
    geometry.parts.back().indexCount += 6;
}

void UiMesh::AddRect(const Rect& r, Vec2 uvTopLeft, Vec2 uvBottomRight, const Color& color) {
    const Vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    const Vec2 uvs[4] = {
        {uvTopLeft.x, uvBottomRight.y}, uvBottomRight, {uvBottomRight.x, uvTopLeft.y}, uvTopLeft};
    AddQuad(corners, uvs, color);
}

void UiMesh::AddFan(std::span<const Vec2> points, std::span<const Vec2> uvs, const Color& color,
                    const Rect& shape) {
    if (points.size() < 3) return;
    if (!started) Split();
    Color c = color;
    c.a *= alphaScale;
    if (c.a <= 0.f) return;
    std::uint32_t packed = PackPremultiplied(c);
    auto base = static_cast<std::uint32_t>(geometry.vertices.size());
    Vec2 size = glm::max(shape.Size(), Vec2(1e-6f));
    for (size_t i = 0; i < points.size(); ++i)
        geometry.vertices.push_back({Apply(points[i]), uvs[i], packed, (points[i] - shape.min) / size});
    // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        geometry.indices.push_back(base);
        geometry.indices.push_back(base + i);
        geometry.indices.push_back(base + i + 1);
        geometry.parts.back().indexCount += 3;
    }
}

// Appends indices and no vertices, so the second drawing keeps the positions and colours of the
// first.
void UiMesh::Repeat(std::uint32_t firstIndex, std::uint32_t count, const TextureRef& t,
                    const MaterialRef& m) {
    if (count == 0) return;
    Use(t, m);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t index = geometry.indices[firstIndex + i];
        geometry.indices.push_back(index);
    }
    geometry.parts.back().indexCount += count;
}

void UiMesh::RepeatRange(std::uint32_t firstIndex, std::uint32_t endIndex, const MaterialRef& m) {
    // Copy the part list: repeating appends parts.
    auto parts = geometry.parts;
    for (const auto& part : parts) {
        // Clips the part to the range: a part covering 0 to 12 and a range of 6 to 18 repeat 6 to
        // 12.
        std::uint32_t lo = std::max(part.firstIndex, firstIndex);
        std::uint32_t hi = std::min(part.firstIndex + part.indexCount, endIndex);
        if (hi > lo) Repeat(lo, hi - lo, part.texture, m);
    }
}

}  // namespace engine
