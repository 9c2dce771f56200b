#pragma once

#include <filesystem>

#include "engine/render/sprite.h"

namespace engine {
class ArtLibrary;
}

namespace Lumiro {

class SpriteUtilities {
public:
    /// A PNG or JPEG file (a downloaded picture, an avatar) as a sprite of `art`, its pivot at the
    /// centre, at 100 pixels a world unit; nullptr when the file is missing or does not decode.
    static engine::SpriteRef LoadSpriteFromFile(engine::ArtLibrary& art,
                                                const std::filesystem::path& filePath);
};

}  // namespace Lumiro
