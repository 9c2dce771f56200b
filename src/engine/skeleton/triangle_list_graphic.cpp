/*
 * Feeds the triangle list of a component on the same object into a canvas mesh. OnEnable finds the
 * source; Populate then walks its sections in order, resolves each picture to a sprite and each
 * blend to a material, and adds the triangles one at a time, scaled, offset and tinted. Sprites
 * and blended materials are kept between calls.
 */
#include "engine/skeleton/triangle_list_graphic.h"

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace engine {

TriangleListGraphic::TriangleListGraphic(Settings s) : settings(s) {
    SetRaycastTarget(false);
}

void TriangleListGraphic::OnEnable() {
    // The first source found is kept, so enabling again does not search.
    if (source) return;
    for (const auto& c : GetObject().Components())
        if (auto* s = dynamic_cast<const TriangleListSource*>(c.get())) {
            source = s;
            return;
        }
    Log::Error("{}: nothing on the object makes a triangle list", DebugName());
}

const SpriteRef& TriangleListGraphic::SpriteFor(const std::string& picture) {
    // A changed art generation drops the whole cache, so pictures that gave null are asked for
    // again too.
    if (ui->ArtGeneration() != artGeneration) {
        sprites.clear();
        artGeneration = ui->ArtGeneration();
    }
    auto it = sprites.find(picture);
    if (it == sprites.end()) it = sprites.emplace(picture, ui->GetSprite(picture)).first;
    return it->second;
}

MaterialRef TriangleListGraphic::MaterialFor(DrawBlend blend, const MaterialRef& base) {
    if (blend == DrawBlend::Normal) return base;
    // The canvas's material carries the stencil test of the masks above: keep it, change the blend.
    auto key = std::pair(base.get(), blend);
    // Keyed by the base's address as well as the blend, so sections of one blend share a clone as
    // long as the base stays the same.
    MaterialRef& slot = blended[key];
    if (!slot) {
        slot = base ? base->Clone() : std::make_shared<Material>();
        slot->blend = blend == DrawBlend::Additive ? BlendMode::Additive : BlendMode::Multiply;
    }
    return slot;
}

void TriangleListGraphic::Populate(UiMesh& mesh, const engine::Rect& /*rect*/) {
    if (!source) return;
    if (!ui) ui = &GetEngine().GetUi();
    const TriangleList& list = source->GetTriangles();
    Color tint = DrawColor();
    MaterialRef base = material ? material : mesh.DefaultMaterial();
    // At the default scale of 100, (0.5, 2) lands at (50, 200) plus the offset.
    auto place = [&](Vec2 p) { return p * settings.scale + settings.offset; };
    for (const auto& section : list.sections) {
        const SpriteRef& sprite = SpriteFor(section.picture);
        // A picture without a sprite loses its section; the others are still drawn.
        if (!sprite) continue;
        mesh.Use(sprite->texture, MaterialFor(section.blend, base));
        std::uint32_t end = section.firstIndex + section.indexCount;
        for (std::uint32_t i = section.firstIndex; i + 3 <= end; i += 3) {
            const DrawVertex* v[3] = {&list.vertices[list.indices[i]], &list.vertices[list.indices[i + 1]],
                                      &list.vertices[list.indices[i + 2]]};
            const Vec2 points[3] = {place(v[0]->position), place(v[1]->position), place(v[2]->position)};
            const Vec2 uvs[3] = {sprite->Uv(v[0]->uv), sprite->Uv(v[1]->uv), sprite->Uv(v[2]->uv)};
            // AddFan gets one colour for the whole triangle, that of its first vertex.
            const Color& c = v[0]->color;
            Vec2 lo = glm::min(points[0], glm::min(points[1], points[2]));
            Vec2 hi = glm::max(points[0], glm::max(points[1], points[2]));
            mesh.AddFan(points, uvs, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}, {lo, hi});
        }
    }
}

}  // namespace engine
