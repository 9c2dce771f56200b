#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Text after its tags are read: one entry per code point in each of the three lists.
struct StyledText {
    std::u32string codePoints;
    /// The colour a tag gave each code point, or none where the text's own colour applies.
    std::vector<std::optional<Color>> colors;
    /// Offset in the source text of each code point's first byte (for carets and hit tests).
    std::vector<std::uint32_t> sourceBytes;
};

/// Reads UTF-8 text with rich-text tags: `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=#rgb>` or a
/// colour name (white, black, red, green, blue, yellow, orange, purple, grey), closed by `</color>`;
/// colour tags nest. `<b>`, `</b>`, `<i>` and `</i>` are accepted and ignored, since the game's face is
/// bold already. Anything else that looks like a tag (an unknown name, a bad colour, no closing `>`) is
/// kept as plain text. With `parseTags` false the whole text is plain.
[[nodiscard]] StyledText ParseRichText(std::string_view utf8, bool parseTags = true);

/// The visible text without its tags, as valid UTF-8 (what a test or a script reads on screen).
[[nodiscard]] std::string StripRichText(std::string_view utf8);

}  // namespace engine
