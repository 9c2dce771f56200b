#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// One line: characters [begin, end) of the text, without the '\n' that may end it.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.f;     ///< Sum of the advances, trailing spaces left out.
    bool cutWord = false;  ///< The line ends inside a word that did not fit on a line of its own.
};

/// Where a line may end before character i (i > 0): after spaces, after a hyphen inside a word, and
/// between Japanese or Chinese characters, except before closing punctuation or after opening brackets.
[[nodiscard]] bool LineMayBreakBefore(std::u32string_view text, std::size_t i);

/// Greedy line breaking: each line takes as many words as fit in `maxWidth` (same unit as the
/// advances; 0 or less for no limit). Spaces at the end of a line hang past the width. A word longer
/// than a line is cut at the last cluster that fits. '\n' always ends a line. An empty text has no line;
/// a text ending in '\n' ends with an empty line.
[[nodiscard]] std::vector<LineRange> BreakLines(std::u32string_view text, std::span<const float> advances,
                                                std::span<const std::uint8_t> clusterStarts, float maxWidth);

}  // namespace engine
