#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/font_collection.h"
#include "engine/text/rich_text.h"

namespace engine {

/// A text after its tags are read and it is shaped, at no particular size: every length is in ems.
struct ShapedText {
    /// The visible characters: tags removed, tabs made spaces, other control characters dropped,
    /// characters no face has replaced by U+FFFD. '\n' ends a paragraph.
    StyledText styled;
    std::vector<ShapedGlyph> glyphs;  ///< In reading order, by cluster.
    std::vector<float> advances;      ///< Per character: the advance of the glyphs of its cluster.
    std::vector<std::uint8_t>
        clusterStarts;  ///< Per character: 1 where a glyph cluster starts (a line may be cut there).
};

/// Splits a text into runs of one face, taking each character from the first face that has it, and
/// shapes each run. Combining marks and joiners stay in the face of the character they follow; spaces,
/// like any other character, come from the first face that has them, so words keep the main face's
/// spacing whatever script they are in.
class TextShaper {
public:
    /// `fonts` must outlive the shaper.
    explicit TextShaper(FontCollection& fonts) : fonts(fonts) {}

    /// With `evenDigits`, every digit 0 to 9 takes the width of the widest, centred in it, so that a
    /// running clock or a counting number does not shift sideways (the main face has no tabular figures).
    [[nodiscard]] ShapedText Shape(std::string_view utf8, bool richText, bool evenDigits = false);

private:
    FontCollection& fonts;
};

}  // namespace engine
