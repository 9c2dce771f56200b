#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/triangle_list.h"
#include "engine/ui/graphic.h"

namespace engine {

class UiSystem;

struct TriangleListGraphicSettings {
    /// Canvas units per unit of the source (100: a skeleton made for the world shows at its world size,
    /// one canvas unit being one art unit).
    float scale = 100.f;
    /// Where the source's origin sits, in canvas units from the element's pivot.
    Vec2 offset{0.f};
};

/// Shows the triangle list of the TriangleListSource on its object (a SkeletonAnimation, a
/// ParticleSystem in local space) inside a canvas: a skeleton on the podium or in the shop, particles
/// over a reward card. The element's colour (times its tint and the canvas groups above) tints it; it
/// stays inside the masks above it, additive and multiplied sections included. Raycasts do not hit it
/// unless turned on.
class TriangleListGraphic final : public Graphic {
public:
    using Settings = TriangleListGraphicSettings;

    explicit TriangleListGraphic(Settings settings = {});

    void Populate(UiMesh& mesh, const engine::Rect& rect) override;

    Settings settings;

protected:
    void OnEnable() override;

private:
    const SpriteRef& SpriteFor(const std::string& picture);
    MaterialRef MaterialFor(DrawBlend blend, const MaterialRef& base);

    const TriangleListSource* source = nullptr;
    UiSystem* ui = nullptr;
    std::uint64_t artGeneration = 0;
    std::map<std::string, SpriteRef, std::less<>> sprites;
    std::map<std::pair<const Material*, DrawBlend>, MaterialRef> blended;
};

}  // namespace engine
