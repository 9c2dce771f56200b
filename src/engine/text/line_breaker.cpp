/*
 * Splits a text into lines in one forward scan per paragraph. BreakLines adds up the advances and
 * asks LineMayBreakBefore at each index, so it knows the last place where the line may end. When a
 * visible character would pass the limit, the line closes at that place, or inside the word if
 * there is none, and the scan goes on from the cut. The ranges follow each other without gaps
 * except for the '\n' between paragraphs.
 */
#include "engine/text/line_breaker.h"

#include <algorithm>

namespace engine {
namespace {

// The no-break space 0xA0 and the figure space 0x2007 give false, so they hold their neighbours
// together. The zero width space 0x200B gives true and so allows a break without showing.
bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B && c != 0x2007);
}

// Hangul syllables are outside these ranges, so Korean text breaks at its spaces, as Latin text
// does.
bool IsIdeographicOrKana(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||  // radicals
           (c >= 0x3000 && c <= 0x303F) ||  // CJK punctuation
           (c >= 0x3040 && c <= 0x30FF) ||  // hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) ||  // katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full and half width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // ideographs, further planes
}

// Characters a line must not start with (closing marks, small kana, the prolonged sound mark).
bool NoBreakBefore(char32_t c) {
    switch (c) {
        case U'、':
        case U'。':
        case U'，':
        case U'．':
        case U'」':
        case U'』':
        case U'）':
        case U'】':
        case U'〉':
        case U'》':
        case U'！':
        case U'？':
        case U'ー':
        case U'・':
        case U'：':
        case U'；':
        case U'ぁ':
        case U'ぃ':
        case U'ぅ':
        case U'ぇ':
        case U'ぉ':
        case U'っ':
        case U'ゃ':
        case U'ゅ':
        case U'ょ':
        case U'ァ':
        case U'ィ':
        case U'ゥ':
        case U'ェ':
        case U'ォ':
        case U'ッ':
        case U'ャ':
        case U'ュ':
        case U'ョ':
        case U'～':
        case U'!':
        case U'?':
        case U',':
        case U'.':
        case U')':
        case U']':
        case U'}':
        case U':':
        case U';':
            return true;
        default:
            return false;
    }
}

// Characters a line must not end with (opening brackets).
bool NoBreakAfter(char32_t c) {
    switch (c) {
        case U'「':
        case U'『':
        case U'（':
        case U'【':
        case U'〈':
        case U'《':
        case U'(':
        case U'[':
        case U'{':
            return true;
        default:
            return false;
    }
}

}  // namespace

bool LineMayBreakBefore(std::u32string_view text, std::size_t i) {
    if (i == 0 || i >= text.size()) return false;
    char32_t before = text[i - 1];
    char32_t here = text[i];
    if (IsBreakingSpace(here)) return false;  // Spaces stay with the line before them.
    if (IsBreakingSpace(before)) return true;
    // This must come before the ideograph test below, which would otherwise allow a break on
    // either side of such a mark.
    if (NoBreakBefore(here) || NoBreakAfter(before)) return false;
    // The hyphen must have a non-space before it: "x-ray" may break before 'r', but " -5" may not,
    // so a minus sign keeps its number.
    if ((before == U'-' || before == 0x2010 || before == 0x2013) && i >= 2 && !IsBreakingSpace(text[i - 2]))
        return true;
    return IsIdeographicOrKana(here) || IsIdeographicOrKana(before);
}

std::vector<LineRange> BreakLines(std::u32string_view text, std::span<const float> advances,
                                  std::span<const std::uint8_t> clusterStarts, float maxWidth) {
    std::vector<LineRange> lines;
    const std::size_t count = text.size();
    if (count == 0) return lines;
    // Short or empty spans are allowed: a missing advance counts as 0, and a missing cluster flag
    // as a cluster start.
    auto advance = [&](std::size_t i) { return i < advances.size() ? advances[i] : 0.f; };
    auto isClusterStart = [&](std::size_t i) { return i >= clusterStarts.size() || clusterStarts[i]; };
    // A text measured at its own width must lay out on the same lines.
    const float limit = maxWidth > 0.f ? maxWidth * (1.f + 1e-5f) + 1e-4f : 0.f;

    // The range keeps its trailing spaces so that the next line starts after them; only the width
    // leaves them out. A line of spaces alone has width 0.
    auto emit = [&](std::size_t begin, std::size_t end, bool cut) {
        std::size_t visibleEnd = end;
        while (visibleEnd > begin && IsBreakingSpace(text[visibleEnd - 1])) --visibleEnd;
        float width = 0.f;
        for (std::size_t i = begin; i < visibleEnd; ++i) width += advance(i);
        lines.push_back({begin, end, width, cut});
    };

    std::size_t paragraph = 0;
    for (;;) {
        std::size_t paragraphEnd = std::min(text.find(U'\n', paragraph), count);
        std::size_t lineStart = paragraph;
        std::size_t lastBreak = lineStart;  // lineStart means none yet.
        float width = 0.f;
        std::size_t i = paragraph;
        while (i < paragraphEnd) {
            if (i > lineStart && LineMayBreakBefore(text, i)) lastBreak = i;
            float w = advance(i);
            // The first character of a line is accepted however wide it is, so every line moves
            // forward. With advances of 10 and a width of 25, "ab cd" lets the space hang at 30,
            // overflows at 'c' and gives [0, 3) with width 20.
            if (limit > 0.f && i > lineStart && !IsBreakingSpace(text[i]) && width + w > limit) {
                std::size_t end = lastBreak;
                bool cut = false;
                // Stepping back stops at lineStart + 1, so the cut line keeps at least one
                // character even when no cluster starts within it.
                if (end <= lineStart) {
                    // The word alone is too long: cut it where a cluster starts.
                    end = i;
                    while (end > lineStart + 1 && !isClusterStart(end)) --end;
                    cut = true;
                }
                emit(lineStart, end, cut);
                lineStart = end;
                lastBreak = end;
                // Going back to the break measures the characters after it again, now as part of
                // the new line.
                i = end;
                width = 0.f;
                continue;
            }
            width += w;
            ++i;
        }
        // Runs for an empty paragraph too: "a\n" gives [0, 1) and then the empty line [2, 2).
        emit(lineStart, paragraphEnd, false);
        if (paragraphEnd >= count) break;
        paragraph = paragraphEnd + 1;
    }
    return lines;
}

}  // namespace engine
