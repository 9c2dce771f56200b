#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_format.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A text in an element's rectangle, laid out by the engine's text system: UTF-8 with colour tags,
/// wrapped to the rectangle's width, aligned in it, optionally auto-sized to fit, drawn with the
/// game's outline and soft shadow. Sizes are canvas units (reference pixels). The label's colour
/// multiplies the text's (tagged parts included).
///
/// In a layout group it asks its unwrapped width and, for that width, its height.
class Label final : public Graphic {
public:
    Label() = default;
    explicit Label(std::string_view text, float fontSize = 36.f);

    void SetText(std::string_view value);
    [[nodiscard]] const std::string& Text() const { return text; }

    /// The format; changing it through EditFormat lays the text out again.
    [[nodiscard]] const TextFormat& Format() const { return format; }
    TextFormat& EditFormat() {
        dirty = true;
        return format;
    }
    void SetFontSize(float size) { EditFormat().fontSize = size; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v = VerticalAlign::Middle);
    void SetWrap(bool wrap) { EditFormat().wrap = wrap; }
    void SetAutoSize(float minSize, float maxSize);

    /// Outline and shadow; outline width 0 and a clear shadow colour draw the bare text.
    TextEffects effects;
    void SetOutline(const Color& color, float width) {
        effects.outlineColor = color;
        effects.outlineWidth = width;
    }
    void SetShadow(const Color& color, Vec2 offset, float softness = 2.f) {
        effects.shadowColor = color;
        effects.shadowOffset = offset;
        effects.shadowSoftness = softness;
    }
    void SetPlain() {
        effects.outlineWidth = 0.f;
        effects.shadowColor = Color::Clear;
    }

    /// The size the text wants: unwrapped, or wrapped to `maxWidth` when it is above 0.
    [[nodiscard]] Vec2 PreferredSize(float maxWidth = 0.f);
    /// The current layout (as of the last layout pass or Refresh).
    [[nodiscard]] const TextLayout& Layout() const { return layout; }
    /// Lays the text out now for the rectangle it has.
    void Refresh();

    void Populate(UiMesh& mesh, const engine::Rect& rect) override;
    void Prepare(UiSystem& ui) override;
    std::optional<LayoutSizes> Sizes(int axis) override;

private:
    std::string text;
    TextFormat format{.fontSize = 36.f, .color = Color::White};
    TextLayout layout;
    Vec2 laidOutBox{-1.f};
    bool dirty = true;
    UiSystem* ui = nullptr;

    /// The text materials drawn with last and what they were chosen for, so that an unchanged label
    /// draws again without forming their keys for the shared cache.
    struct ChosenMaterial {
        std::uint64_t artGeneration = 0;  ///< 0: none chosen yet.
        bool based = false;               ///< Whether the canvas's material was given.
        StencilState stencil;
        Color outline, shadow;
        float width = 0.f, softness = 0.f;
        Vec2 offset{0.f};
        MaterialRef material;
        friend bool operator==(const ChosenMaterial& a, const ChosenMaterial& b) {
            return a.artGeneration == b.artGeneration && a.based == b.based && a.stencil == b.stencil &&
                   a.outline == b.outline && a.shadow == b.shadow && a.width == b.width &&
                   a.softness == b.softness && a.offset == b.offset;
        }
    };
    ChosenMaterial chosenBack, chosenFace;
};

}  // namespace engine
