/*
 * Stores coloured rectangles and, once SetQuads has marked them dirty, expands them into four
 * tinted vertices apiece, which Renderable then maps to the world and draws.
 */
#include "engine/render/quad_list_renderer.h"

namespace engine {

void QuadListRenderer::SetTexture(TextureRef value) {
    // No MarkDirty is needed: the vertices hold nothing of the texture, and MainTexture() is asked
    // again at each Emit.
    texture = std::move(value);
}

void QuadListRenderer::SetQuads(std::vector<TexturedQuad> value) {
    quads = std::move(value);
    MarkDirty();
}

void QuadListRenderer::Build(Geometry& out) {
    if (quads.empty()) return;
    Color tint = GetColor();
    Rect all = quads.front().position;
    for (const auto& q : quads) {
        all.min = glm::min(all.min, q.position.min);
        all.max = glm::max(all.max, q.position.max);
    }
    // The floor keeps the divisions below finite when the quads together have no width or height.
    Vec2 size = glm::max(all.Size(), Vec2(1e-6f));
    out.quads = true;
    out.vertices.reserve(quads.size() * 4);
    for (const auto& q : quads) {
        Color c{q.color.r * tint.r, q.color.g * tint.g, q.color.b * tint.b, q.color.a * tint.a};
        std::uint32_t packed = PackPremultiplied(c);
        Vec2 p0 = q.position.min, p1 = q.position.max;
        Vec2 l0 = (p0 - all.min) / size, l1 = (p1 - all.min) / size;
        // Corners run counter-clockwise from the bottom left, so the bottom ones take
        // uvBottomRight.y.
        out.vertices.push_back({p0, {q.uvTopLeft.x, q.uvBottomRight.y}, packed, l0});
        out.vertices.push_back({{p1.x, p0.y}, {q.uvBottomRight.x, q.uvBottomRight.y}, packed, {l1.x, l0.y}});
        out.vertices.push_back({p1, {q.uvBottomRight.x, q.uvTopLeft.y}, packed, l1});
        out.vertices.push_back({{p0.x, p1.y}, {q.uvTopLeft.x, q.uvTopLeft.y}, packed, {l0.x, l1.y}});
    }
}

}  // namespace engine
