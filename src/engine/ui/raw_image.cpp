/*
 * Draws a texture, or a built-in sprite's texture when none is set, as one rectangle in the
 * graphic's colour.
 */
#include "engine/ui/raw_image.h"

#include "engine/host/engine.h"
#include "engine/render/art_library.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace engine {

void RawImage::SetTexture(std::string_view pictureName) {
    TextureSettings s;
    // Repeating lets uvRect run past 0 to 1: one that is 2 wide shows the picture twice.
    s.repeat = true;
    texture = GetEngine().GetRenderer().Art().GetTexture(pictureName, s);
}

void RawImage::Populate(UiMesh& mesh, const engine::Rect& rect) {
    TextureRef t = texture ? texture : GetEngine().GetUi().GetSprite("ui/builtin/white")->texture;
    mesh.Use(t, material);
    // Texture rows count from the top: v = 1 - y.
    mesh.AddRect(rect, {uvRect.min.x, 1.f - uvRect.max.y}, {uvRect.max.x, 1.f - uvRect.min.y}, DrawColor());
}

}  // namespace engine
