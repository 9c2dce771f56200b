/*
 * Loads a picture file into the art library as a sprite, giving up with nullptr before the library
 * is touched.
 */
#include "foundation/utilities/sprite_utilities.h"

#include <system_error>

#include "engine/render/art_library.h"
#include "engine/render/image.h"

namespace Lumiro {

engine::SpriteRef SpriteUtilities::LoadSpriteFromFile(engine::ArtLibrary& art,
                                                      const std::filesystem::path& filePath) {
    std::error_code ec;
    // The error_code overload reports file system errors as false instead of throwing.
    if (!std::filesystem::is_regular_file(filePath, ec)) return nullptr;
    engine::Image image = engine::LoadImageFile(filePath.string());
    if (image.Empty()) return nullptr;
    std::string name = "file:" + filePath.string();
    engine::SpriteRef sprite = art.AddSprite(name, image, 100.f);
    // Finds the sprite by name, so it must follow AddSprite and use the same string.
    art.SetPivot(name, engine::Vec2(0.5f));
    return sprite;
}

}  // namespace Lumiro
