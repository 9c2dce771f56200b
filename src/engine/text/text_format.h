#pragma once

#include "engine/core/math.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Sizes are reference pixels: the screen is laid out on a 1920 x 1080 reference
/// and the renderer scales the result to the real window, so a layout does not depend on the display.
struct TextFormat {
    float fontSize = 36.f;       ///< Em size; 24 small print, 36 buttons, 48 to 96 titles.
    Color color = Color::White;  ///< Text without a colour tag; its alpha also fades tagged text.
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;  ///< Break lines to the box's width (between words; a word longer than a line is cut).
    float lineSpacing = 1.f;  ///< Times the face's line height, from baseline to baseline.
    bool evenDigits = false;  ///< Give all digits one width, for clocks and counters that change while shown.
    bool richText = true;     ///< Read <color=...> and <b> tags; false shows them as typed.
    bool autoSize = false;    ///< Pick the largest size in [minSize, maxSize] at which the text fits the box.
    float minSize = 18.f;     ///< Used only with autoSize; at this size the text is set even if it overflows.
    float maxSize = 72.f;     ///< Used only with autoSize.
};

/// How the renderer dresses the glyphs: the game's text is bold, with a thick dark outline and a soft
/// drop shadow. All lengths are reference pixels. Plain data for the renderer and the UI's labels.
///
/// The glyph atlas holds distance fields: a sample v is 0.5 on the glyph's edge and falls by
/// TextLayout::fieldPerPixel for each reference pixel outward. With d = (0.5 - v) / fieldPerPixel, the
/// distance outside the edge in reference pixels (negative inside), and aa = one screen pixel in
/// reference pixels (from fwidth), coverage(e) = clamp(0.5 - (d - e) / aa, 0, 1):
///   shadow  = 1 - smoothstep(outlineWidth - shadowSoftness, outlineWidth + shadowSoftness, d), on the
///             quads moved by shadowOffset;
///   outline = coverage(outlineWidth);
///   fill    = coverage(0), in the quad's colour.
/// Draw a text in three passes over all its quads, shadows, then outlines, then fills: a glyph's margin
/// overlaps its neighbours, so drawn glyph by glyph one glyph's outline would cover the fill before it.
/// The field reaches fieldSpread * fontSize / fieldPixelSize reference pixels (FontSettings; 7.5 at
/// 36 px), which bounds outlineWidth + shadowSoftness.
struct TextEffects {
    Color outlineColor = Color::Hex(0x2b1d3aff);  ///< Dark plum, as the art's outlines.
    float outlineWidth = 3.f;                     ///< 0 for none; about a tenth of the font size.
    Color shadowColor = Color::Hex(0x00000066);
    Vec2 shadowOffset{0.f, 3.f};  ///< Down and to the right are positive.
    float shadowSoftness = 2.f;   ///< Blur radius; 0 for a hard shadow.
};

}  // namespace engine
