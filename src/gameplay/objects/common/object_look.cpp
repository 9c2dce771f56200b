/*
 * Creates child objects that carry the sprites of a level object. Position, size and scale go on
 * the child, so the parent's own transform stays untouched.
 */
#include "gameplay/objects/common/object_look.h"

#include <string>

#include "engine/host/engine.h"
#include "engine/render/art_library.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Lumiro::Objects::Look {

engine::SpriteRenderer& AddArt(engine::Object& parent, std::string_view name, std::string_view picture,
                               engine::Vec2 localPosition, int order) {
    engine::Object& art = parent.CreateChild(std::string(name));
    art.SetLocalPosition(localPosition);
    auto& sprite = art.Add<engine::SpriteRenderer>(picture);
    sprite.SetOrderInLayer(order);
    return sprite;
}

engine::SpriteRenderer& AddSlicedArt(engine::Object& parent, std::string_view name, std::string_view picture,
                                     engine::Vec2 size, engine::Vec2 localPosition, int order, bool tiled) {
    engine::Object& art = parent.CreateChild(std::string(name));
    art.SetLocalPosition(localPosition);
    engine::SpriteSettings settings;
    settings.drawMode = tiled ? engine::SpriteDrawMode::Tiled : engine::SpriteDrawMode::Sliced;
    settings.size = size;
    if (tiled) {
        // Whole repeats only, stretched a little to fill the size: a row of spikes never ends in half a
        // spike, nor loses its points to a short box.
        engine::SpriteRef sprite = parent.GetEngine().GetRenderer().Art().GetSprite(picture);
        // When the picture has no sprite or a side is zero, the block below is skipped: the
        // requested size stands and the scale stays 1, which avoids dividing by zero.
        engine::Vec2 tile = sprite ? sprite->WorldSize() : engine::Vec2(0.f);
        if (tile.x > 0.f && tile.y > 0.f && size.x > 0.f && size.y > 0.f) {
            // For a 0.5 wide tile and a width of 1.8, 3.6 rounds to 4 repeats; they are laid out
            // 2.0 wide and scaled by 0.9 back to 1.8. The minimum of 1 keeps a box under half a
            // tile from getting zero repeats and a division by zero.
            engine::Vec2 count = glm::max(glm::round(size / tile), engine::Vec2(1.f));
            settings.size = count * tile;
            art.SetLocalScale(size / settings.size);
        }
    }
    auto& sprite = art.Add<engine::SpriteRenderer>(picture, settings);
    sprite.SetOrderInLayer(order);
    return sprite;
}

}  // namespace Lumiro::Objects::Look
