#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/text/font_collection.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_format.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_shaper.h"

namespace engine {

struct TextSettings {
    FontSettings fonts;
    GlyphAtlasSettings atlas;
    std::size_t shapeCacheSize = 512;  ///< Texts kept shaped; the cache is emptied when it grows past this.
};

/// The engine's text: faces, shaping, line breaking, alignment, auto-size and the glyph atlas. Input is
/// UTF-8 (never refused: broken bytes show as U+FFFD), optionally with colour tags.
///
/// Why distance fields and not bitmaps at several sizes: the screen is laid out on a 1080-line reference
/// and shown from 720p to 4K, and the game's look wants every text outlined and shadowed. A signed
/// distance field rasterised once per glyph (48 px em, 10 px reach) gives a sharp edge at any scale,
/// and the same texel gives the outline and the shadow in the shader, at no extra atlas space and
/// no re-rasterising when the window or an animated scale changes. The rounded face has no sharp
/// corners for a single-channel field to blunt. Small print loses a little crispness against hinted
/// bitmaps, which the game's large, bold text does not show.
///
/// Drawing: each frame, upload every atlas page whose Dirty() region is not empty (R8, linear filtering),
/// then ClearDirty(); draw a layout's quads offset by the label's position, sampling quad.page, dressed
/// as TextEffects describes. Lay a text out again only when its text, format or box changes.
///
/// Owned by the application, one for the whole run; main thread only. Layouts it returns are plain data.
class TextSystem {
public:
    explicit TextSystem(TextSettings settings = {});
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    /// Lays the text out in a box of `box` reference pixels (top left at 0, 0). A box width of 0 or less
    /// means no wrapping and alignment against the widest line; a height of 0 or less means the text's
    /// own height. Glyphs are added to the atlas as needed.
    [[nodiscard]] TextLayout Layout(std::string_view text, const TextFormat& format, Vec2 box);

    /// The size the text wants at format.fontSize (auto-size is not applied): the widest line and the
    /// height of its lines, unwrapped when `maxWidth` is 0 or less or wrapping is off, else wrapped to it.
    /// Laying the text out in a box of exactly this size keeps the same lines.
    [[nodiscard]] Vec2 Measure(std::string_view text, const TextFormat& format, float maxWidth = 0.f);

    /// The font size auto-size picks for this box: the largest in [minSize, maxSize] at which the text
    /// fits without cutting a word (to within 0.05 px), or minSize when none fits.
    [[nodiscard]] float FitFontSize(std::string_view text, const TextFormat& format, Vec2 box);

    /// The text whole when it fits on one line of `maxWidth` reference pixels; otherwise its longest
    /// prefix (whole characters) followed by `ellipsis` that fits, or the ellipsis alone. For nicknames
    /// on cards and other one-line labels of fixed width; the text is taken as plain.
    [[nodiscard]] std::string Ellipsize(std::string_view text, const TextFormat& format, float maxWidth,
                                        std::string_view ellipsis = "...");

    /// Baseline to baseline, in reference pixels.
    [[nodiscard]] float LineAdvance(const TextFormat& format) const;

    /// The atlas the quads point into; the renderer uploads its pages' dirty regions each frame.
    [[nodiscard]] GlyphAtlas& Atlas() { return atlas; }
    [[nodiscard]] FontCollection& Fonts() { return fonts; }

private:
    struct CachedGlyph {
        bool drawable = false;
        AtlasSlot slot;
        float left = 0.f;
        float top = 0.f;
    };

    const ShapedText& Shaped(std::string_view text, const TextFormat& format);
    float Fit(const ShapedText& shaped, const TextFormat& format, Vec2 box);
    const CachedGlyph& Glyph(int face, std::uint32_t glyph);

    TextSettings settings;
    FontCollection fonts;
    GlyphAtlas atlas;
    TextShaper shaper;
    std::unordered_map<std::string, ShapedText> shapeCache;
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs;
};

}  // namespace engine
