/*
 * Turns the triangle list of a component on the same object into render geometry. Refresh compares
 * the source's version with the one last built and marks the renderer dirty when they differ;
 * Build records the version, copies the indices and makes one part per section. Sprites and blend
 * materials are cached across builds, and the first sprite found is kept for MainTexture.
 */
#include "engine/skeleton/triangle_list_renderer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/art_library.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {

void TriangleListRenderer::OnEnable() {
    Renderable::OnEnable();
    if (!source) {
        for (const auto& c : GetObject().Components())
            if (auto* s = dynamic_cast<const TriangleListSource*>(c.get())) {
                source = s;
                break;
            }
        if (!source) Log::Error("{}: nothing on the object makes a triangle list", DebugName());
    }
    // Enabling asks for a build even if the source's version has not moved, which Refresh would
    // not do.
    MarkDirty();
}

void TriangleListRenderer::Refresh() {
    if (source && source->TrianglesVersion() != seenVersion) MarkDirty();
}

const SpriteRef& TriangleListRenderer::SpriteFor(const std::string& picture) {
    auto it = sprites.find(picture);
    if (it == sprites.end())
        it = sprites.emplace(picture, GetEngine().GetRenderer().Art().GetSprite(picture)).first;
    return it->second;
}

const MaterialRef& TriangleListRenderer::MaterialFor(DrawBlend blend) {
    // The result is a reference, so the null needs static storage. A Normal section's part thus
    // carries no material of its own.
    static const MaterialRef none;
    if (blend == DrawBlend::Normal) return none;
    MaterialRef& slot = blend == DrawBlend::Additive ? additive : multiply;
    if (!slot) {
        const MaterialRef& base = GetMaterial() ? GetMaterial() : GetEngine().GetRenderer().DefaultMaterial();
        // Cloned, because setting the blend on the base itself would change everything else that
        // draws with it.
        slot = base ? base->Clone() : std::make_shared<Material>();
        slot->blend = blend == DrawBlend::Additive ? BlendMode::Additive : BlendMode::Multiply;
    }
    return slot;
}

void TriangleListRenderer::Build(Geometry& out) {
    if (!source) return;
    // Recorded before the early return, so an empty list counts as built and Refresh does not keep
    // marking it dirty.
    seenVersion = source->TrianglesVersion();
    const TriangleList& list = source->GetTriangles();
    if (list.Empty()) return;
    Color tint = GetColor();
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (const auto& v : list.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // The floor avoids dividing by zero when all vertices lie on one vertical or horizontal line.
    Vec2 size = glm::max(hi - lo, Vec2(1e-6f));
    out.vertices.resize(list.vertices.size());
    // Indices are copied unchanged, so each output vertex must keep its place in the source list.
    out.indices = list.indices;
    firstSprite = nullptr;
    // 0 means not made yet, which is why section numbers start at 1.
    madeBy.assign(list.vertices.size(), 0);
    std::uint32_t sectionNumber = 0;
    // Vertices mostly share one colour: its packing is kept for the next.
    Color lastColor{-1.f, -1.f, -1.f, -1.f};
    std::uint32_t lastPacked = 0;
    for (const auto& section : list.sections) {
        ++sectionNumber;
        const SpriteRef& sprite = SpriteFor(section.picture);
        if (!firstSprite) firstSprite = sprite;
        out.parts.push_back({section.firstIndex, section.indexCount, sprite ? sprite->texture : nullptr,
                             MaterialFor(section.blend)});
        // Map the section's vertices into its picture's rectangle of the atlas. A vertex that several
        // triangles share is made once a section; one that two sections share ends as the later makes it.
        for (std::uint32_t i = section.firstIndex; i < section.firstIndex + section.indexCount; ++i) {
            std::uint32_t index = list.indices[i];
            // In a quad's indices 0, 1, 2, 0, 2, 3, vertices 0 and 2 are skipped the second time.
            if (madeBy[index] == sectionNumber) continue;
            madeBy[index] = sectionNumber;
            const DrawVertex& v = list.vertices[index];
            Color c{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
            if (!(c == lastColor)) {
                lastColor = c;
                lastPacked = PackPremultiplied(c);
            }
            // The last value is the position as a fraction of the list's bounds: x = 3 within 1 to
            // 5 gives 0.5.
            out.vertices[index] = {v.position, sprite ? sprite->Uv(v.uv) : v.uv, lastPacked,
                                   (v.position - lo) / size};
        }
    }
}

Texture* TriangleListRenderer::MainTexture() const {
    return firstSprite ? firstSprite->texture.get() : nullptr;
}

}  // namespace engine
