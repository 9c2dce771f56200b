#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One glyph to draw: a textured rectangle. Positions are reference pixels relative to the top left of
/// the box the text was laid out in, y down. The rectangle includes the distance field's margin, so
/// outlines and shadows drawn by the shader stay inside it.
struct GlyphQuad {
    Rect rect;                     ///< min = top left, max = bottom right.
    Rect uv;                       ///< On the atlas page, 0..1; min = top left texel edge.
    int page = 0;                  ///< GlyphAtlas page whose texture to sample.
    Color color;                   ///< Fill colour (the text's or its colour tag's), straight alpha.
    std::uint32_t sourceByte = 0;  ///< Byte offset, in the source text, of the character it draws.
};

/// One line of a layout, in the same space as the quads.
struct TextLine {
    float top = 0.f;              ///< Top of the line's box; a line's box is its line spacing tall.
    float baseline = 0.f;         ///< Where the letters sit.
    float left = 0.f;             ///< Where the first character starts.
    float width = 0.f;            ///< Without trailing spaces.
    std::uint32_t firstByte = 0;  ///< Source bytes [firstByte, endByte) are on this line.
    std::uint32_t endByte = 0;
};

/// A place a caret can stand: before a character, or at the end of a line.
struct CaretStop {
    std::uint32_t sourceByte = 0;  ///< The caret stands before this byte of the source text.
    float x = 0.f;
    int line = 0;  ///< Index in TextLayout::lines.
};

/// A laid out text, ready to draw. Plain data: keep it as long as the text and its box do not change;
/// its atlas coordinates stay valid for the TextSystem's lifetime.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    /// In reading order: one before each character cluster, one at each line's end (after any trailing
    /// spaces). A text field puts its caret at the stop for its cursor's byte.
    std::vector<CaretStop> carets;
    Vec2 size{0.f};             ///< The text's own extent: widest line by lines times line spacing.
    Rect bounds;                ///< Where that extent lies in the box, after alignment.
    float fontSize = 0.f;       ///< The size used (the chosen one, with auto-size).
    float fieldPerPixel = 0.f;  ///< Change of a distance-field sample per reference pixel (see TextEffects).
    bool overflows = false;     ///< The text is wider or taller than the box (it is drawn all the same).
};

}  // namespace engine
