#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_format.h"
#include "engine/text/text_layout.h"

namespace engine::testing {

/// A CPU stand-in for the text shader: draws a layout's quads with fill, outline and shadow into an RGBA
/// image of the box's size (one pixel per reference pixel), over an opaque background. It lets a test
/// check what the distance fields encode, and a developer look at a layout as a PNG.
struct PreviewImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    [[nodiscard]] Color At(int x, int y) const;
    bool WritePng(const std::string& path) const;
};

PreviewImage RenderPreview(const TextLayout& layout, const GlyphAtlas& atlas, const TextEffects& effects,
                           int width, int height, Color background = Color::Hex(0x5fb7e5ff));

}  // namespace engine::testing
