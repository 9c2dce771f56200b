#include "gameplay/objects/common/object_look.h"

#include <string>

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
    auto& sprite = art.Add<engine::SpriteRenderer>(picture, settings);
    sprite.SetOrderInLayer(order);
    return sprite;
}

}  // namespace Lumiro::Objects::Look
