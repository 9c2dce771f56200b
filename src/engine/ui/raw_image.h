#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A texture of its own over the element's rectangle, showing `uvRect` of it (fractions of the
/// texture from the bottom left; beyond 0 to 1 it repeats when the texture does): scrolling patterns,
/// video frames, pictures painted at run time.
class RawImage final : public Graphic {
public:
    RawImage() = default;
    explicit RawImage(TextureRef t) : texture(std::move(t)) {}

    void SetTexture(TextureRef t) { texture = std::move(t); }
    /// A picture of the art library as a repeating texture of its own.
    void SetTexture(std::string_view pictureName);
    [[nodiscard]] const TextureRef& GetTexture() const { return texture; }

    engine::Rect uvRect{{0.f, 0.f}, {1.f, 1.f}};

    void Populate(UiMesh& mesh, const engine::Rect& rect) override;

private:
    TextureRef texture;
};

}  // namespace engine
