#pragma once

#include <span>
#include <vector>

#include "engine/render/renderable.h"

namespace engine {

/// One textured rectangle: where it goes (local units, min at the bottom left) and which part of the
/// texture it shows (top-left and bottom-right texture coordinates).
struct TexturedQuad {
    Rect position;
    Vec2 uvTopLeft{0.f};
    Vec2 uvBottomRight{1.f};
    Color color = Color::White;
};

/// Draws a list of textured quads with one texture, in list order: the text layer hands it glyph
/// quads and its glyph atlas (a texture it may update every frame) with an "SdfText" or "Text" material.
class QuadListRenderer final : public Renderable {
public:
    QuadListRenderer() = default;

    void SetTexture(TextureRef texture);
    [[nodiscard]] const TextureRef& GetTexture() const { return texture; }
    /// Replaces the quads (cheap enough to call every frame).
    void SetQuads(std::vector<TexturedQuad> quads);
    [[nodiscard]] const std::vector<TexturedQuad>& Quads() const { return quads; }

protected:
    void Build(Geometry& out) override;
    [[nodiscard]] Texture* MainTexture() const override { return texture.get(); }

private:
    TextureRef texture;
    std::vector<TexturedQuad> quads;
};

}  // namespace engine
