/*
 * Applies one flip value, read from the object's scale, to a list of sprites.
 */
#include "foundation/utilities/components/sprite_renderer_anti_flipper.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Lumiro::Utilites {

void SpriteRendererAntiFlipper::OnEnable() {
    bool flip = GetObject().LocalScale().x <= 0.f;
    // Handles that resolve to null are skipped.
    for (const auto& renderer : flippingSpriteRenderers)
        if (engine::SpriteRenderer* r = renderer.Get()) r->SetFlipX(flip);
}

}  // namespace Lumiro::Utilites
