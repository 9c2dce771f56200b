#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace engine {

/// The shader a drawing uses and the values it feeds it: named floats, colours, vectors and textures,
/// plus blending and stencil. Renderers share a material by pointer; draws batch when they share the
/// same material object (and texture), or materials that draw alike (DrawsLike, a comparison dearer
/// than sharing one).
///
/// Built-in shaders (property names and their defaults):
///  - "Sprite": texture x vertex colour.
///  - "Outline": "_OutlineColor" (black), "_TintColor" (white), "_AlphaThreshold" (1),
///    "_OutlineWidth" (pixels of the picture at its full size, 2). The outline is drawn inside the
///    sprite's margin.
///  - "StencilWriter": a sprite that discards pixels below "_AlphaThreshold" (0.5); with
///    StencilWriterMaterial it writes a mask bit and usually no colour.
///  - "MaskWindow": an overlay with a window cut by "_MaskRect" (x, y, width, height in fractions of the
///    render target, from the bottom left) and the alpha of "_MaskTex" over that rectangle; "_Invert"
///    1 (default) keeps the overlay outside the window (a hole), 0 only inside it.
///    "_WindowRect" is accepted for symmetry and not needed by the shader.
///  - "StripeFill": diagonal stripes of "_StripeColor" (white, 35 % alpha) of "_StripeWidth" pixels (24)
///    moving at "_StripeSpeed" pixels a second (40), shown where local x + y <= "_FillProgress" (0 to 2).
///  - "Color": the vertex colour alone (the device also draws untextured sprites and opaque masks
///    with it, which is the same picture for less work).
///  - "Text": glyph coverage (R8 or alpha) x vertex colour.
///  - "SdfText": a distance-field glyph (R8, or alpha; 0.5 on the edge) with "_OutlineColor" (black),
///    "_OutlineWidth" (field units, 0 to 0.5; 0), "_Softness" (field units; 0) and a shadow of the outlined
///    shape: "_ShadowColor" (none), "_ShadowOffset" (texels, x right and y down), "_ShadowSoftness" (field
///    units). Field units: a text layout's fieldPerPixel times reference pixels. Up to eight SdfText
///    materials that differ only in these values go out in one draw call (the batcher numbers them
///    and writes the number into the vertices' local x, which this shader does not otherwise read).
/// Colours are straight alpha here; shaders receive them premultiplied.
class Material {
public:
    explicit Material(std::string shader = "Sprite");

    [[nodiscard]] const std::string& Shader() const { return shader; }

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, TextureRef texture);
    [[nodiscard]] float GetFloat(std::string_view name, float fallback = 0.f) const;
    [[nodiscard]] Color GetColor(std::string_view name, Color fallback = Color::White) const;
    [[nodiscard]] Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0.f)) const;
    [[nodiscard]] TextureRef GetTexture(std::string_view name) const;
    [[nodiscard]] bool Has(std::string_view name) const;

    BlendMode blend = BlendMode::Normal;
    StencilState stencil;

    /// A new material with the same shader, values, blending and stencil.
    [[nodiscard]] std::shared_ptr<Material> Clone() const;
    /// Whether the two draw alike: the same shader, blending, stencil and values (set in the same
    /// order, textures by identity). Draws of alike materials batch together.
    [[nodiscard]] bool DrawsLike(const Material& other) const;
    /// Whether the two differ at most in their values: the same shader, blending, stencil, textures and
    /// property names. For a shader with style slots (StyleSlots), such materials batch together.
    [[nodiscard]] bool DrawsLikeButValues(const Material& other) const;
    /// How many materials of the shader that differ only in values one draw call can take (0: one):
    /// each vertex says which of them it is drawn with.
    [[nodiscard]] static int StyleSlots(std::string_view shader);

    enum class Kind : std::uint8_t { Float, Color, Vector, Texture };
    struct Property {
        std::string name;
        Kind kind;
        Vec4 value{0.f};  ///< Floats in x; colours as straight RGBA.
        TextureRef texture;
    };
    [[nodiscard]] const std::vector<Property>& Properties() const { return properties; }

    /// Used by the GPU device to remember the compiled program; -1 until first drawn.
    mutable int programSlot = -1;

private:
    Property& Slot(std::string_view name, Kind kind);
    const Property* Find(std::string_view name) const;

    std::string shader;
    std::vector<Property> properties;
};

using MaterialRef = std::shared_ptr<Material>;

/// A mask: draws `bit` into the stencil where the sprite's alpha passes 0.5. Invisible unless `visible`.
MaterialRef StencilWriterMaterial(std::uint8_t bit, bool visible = false);
/// Drawn only inside (or only outside) the mask that wrote `bit`.
MaterialRef StencilReaderMaterial(std::uint8_t bit, bool insideMask = true, std::string shader = "Sprite");

}  // namespace engine
