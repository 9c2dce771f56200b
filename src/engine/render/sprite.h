#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture as drawn: a rectangle of a texture (usually an atlas page), its size, pivot and the
/// borders that stay unstretched when it is nine-sliced. Made and kept by the ArtLibrary.
struct Sprite {
    std::string name;
    TextureRef texture;
    Vec2 uvMin{0.f};              ///< Top-left texture coordinate.
    Vec2 uvMax{1.f};              ///< Bottom-right texture coordinate.
    Vec2 pixelSize{0.f};          ///< In texels (a half when a reduced picture had an odd size).
    float pixelsPerUnit = 200.f;  ///< Texture pixels per world unit.
    Vec2 pivot{0.5f};             ///< From the bottom left, in [0, 1] of the size.
    Vec4 border{0.f};             ///< Nine-slice borders in texture pixels: left, bottom, right, top.
    bool placeholder = false;     ///< Stands in for a missing picture.
    /// Where the picture shows anything, in [0, 1] of it from its bottom left (empty: all of it):
    /// renderers draw only these rectangles, the rest being transparent.
    std::vector<Rect> coverage;
    bool opaque = false;  ///< Every texel is fully opaque.
    /// Grows when `coverage` or `opaque` change (a picture decoded after its sprite was made), so
    /// renderers that built from the sprite build again.
    std::uint32_t version = 0;

    /// Size in world units.
    [[nodiscard]] Vec2 WorldSize() const { return pixelSize / pixelsPerUnit; }
    /// Texture coordinate of a point given in [0, 1] of the sprite from its bottom left.
    [[nodiscard]] Vec2 Uv(Vec2 fraction) const {
        return {uvMin.x + (uvMax.x - uvMin.x) * fraction.x, uvMax.y + (uvMin.y - uvMax.y) * fraction.y};
    }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
