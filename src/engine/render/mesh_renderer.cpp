/*
 * Keeps a triangle mesh as given and turns it into drawable geometry in Build, which applies the
 * renderer's colour and maps texture coordinates into the sprite if one is set. SetPolygon makes
 * its triangles and hands them to SetMesh.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

void MeshRenderer::SetMesh(std::vector<MeshVertex> v, std::vector<std::uint32_t> i) {
    // The vertices must be in place first, since the indices are checked against the new count.
    // Sections stay as they were and address the new indices.
    vertices = std::move(v);
    indices = std::move(i);
    std::erase_if(indices, [&](std::uint32_t index) { return index >= vertices.size(); });
    // Leftover indices that make no whole triangle are cut: 8 become 6.
    indices.resize(indices.size() / 3 * 3);
    MarkDirty();
}

void MeshRenderer::SetPolygon(std::span<const Vec2> points, Color color) {
    std::vector<MeshVertex> v;
    std::vector<std::uint32_t> i;
    if (points.size() >= 3) {
        Vec2 lo = points[0], hi = points[0];
        for (Vec2 p : points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // The minimum keeps a flat polygon from dividing by zero.
        Vec2 size = glm::max(hi - lo, Vec2(1e-6f));
        for (Vec2 p : points) {
            Vec2 f = (p - lo) / size;
            v.push_back({p, {f.x, 1.f - f.y}, color});
        }
        // Four points give the triangles 0 1 2 and 0 2 3.
        for (std::uint32_t k = 1; k + 1 < points.size(); ++k) i.insert(i.end(), {0u, k, k + 1});
    }
    SetMesh(std::move(v), std::move(i));
}

void MeshRenderer::SetSections(std::vector<Section> value) {
    sections = std::move(value);
    MarkDirty();
}

void MeshRenderer::SetTexture(TextureRef value) {
    texture = std::move(value);
    // Texture and sprite replace each other, and Build maps coordinates differently for each.
    sprite.reset();
    MarkDirty();
}

void MeshRenderer::SetSprite(SpriteRef value) {
    sprite = std::move(value);
    texture.reset();
    MarkDirty();
}

Texture* MeshRenderer::MainTexture() const {
    if (sprite) return sprite->texture.get();
    return texture.get();
}

void MeshRenderer::Build(Geometry& out) {
    if (vertices.empty() || indices.empty()) return;
    Color tint = GetColor();
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (const auto& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    Vec2 size = glm::max(hi - lo, Vec2(1e-6f));
    out.vertices.reserve(vertices.size());
    for (const auto& v : vertices) {
        Vec2 uv = v.uv;
        // Sprite coordinates are given from the top left of the picture, like texture coordinates.
        if (sprite) uv = sprite->Uv({v.uv.x, 1.f - v.uv.y});
        Color c{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
        // The last value is the place within the mesh's bounds: with x from -1 to 3, x = 1 gives
        // 0.5.
        out.vertices.push_back({v.position, uv, PackPremultiplied(c), (v.position - lo) / size});
    }
    out.indices = indices;
    for (const auto& s : sections) out.parts.push_back({s.firstIndex, s.indexCount, s.texture, s.material});
}

}  // namespace engine
