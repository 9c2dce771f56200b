/*
 * Prepares a text for layout: glyphs to draw, plus an advance and a cluster flag per character.
 * Shape reads the tags, cleans the characters, picks a face for each, shapes each stretch that
 * shares a face, and last sums the glyphs' advances back onto the characters. Everything it
 * returns is indexed by the cleaned text, whose sourceBytes lead back to the original bytes.
 */
#include "engine/text/text_shaper.h"

#include "engine/text/utf8.h"

namespace engine {
namespace {

// Without any face there is nothing to draw, but texts are still measured: a character is this wide.
constexpr float MissingFaceAdvance = 0.5f;

bool IsCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) ||
           c == 0x3099 || c == 0x309A;
}

// Invisible characters that belong to the character before them.
bool IsJoinerOrSelector(char32_t c) {
    return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// Normalises one character: returns false when it is not shown at all.
bool Clean(char32_t& c) {
    // Tab and '\n' are below 0x20, so they must be handled before the test for controls. Since
    // '\r' is dropped, "\r\n" ends one line and not two.
    if (c == U'\t') {
        c = U' ';
        return true;
    }
    if (c == 0x2028 || c == 0x2029) {
        c = U'\n';
        return true;
    }
    if (c == U'\n') return true;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;  // \r, NUL and the other controls.
    if (c == 0xFEFF) return false;                           // A byte order mark.
    return true;
}

}  // namespace

ShapedText TextShaper::Shape(std::string_view utf8, bool richText, bool evenDigits) {
    ShapedText out;
    StyledText parsed = ParseRichText(utf8, richText);
    StyledText& styled = out.styled;
    styled.codePoints.reserve(parsed.codePoints.size());
    for (std::size_t i = 0; i < parsed.codePoints.size(); ++i) {
        char32_t c = parsed.codePoints[i];
        // A dropped character is left out of all three lists, which keeps them parallel; the
        // offsets of the rest do not change.
        if (!Clean(c)) continue;
        styled.codePoints.push_back(c);
        styled.colors.push_back(parsed.colors[i]);
        styled.sourceBytes.push_back(parsed.sourceBytes[i]);
    }

    std::u32string& text = styled.codePoints;
    const std::size_t count = text.size();
    // -1 marks both a '\n' and a character that no face can draw, so the run loop below has to
    // tell them apart by the text.
    std::vector<int> faceOf(count, -1);
    int current = -1;
    for (std::size_t i = 0; i < count; ++i) {
        char32_t c = text[i];
        if (c == U'\n') {
            // A joiner or mark at the start of a line has no character before it to follow, so it
            // looks for a face of its own.
            current = -1;
            continue;
        }
        int face = -1;
        // Joiners, selectors and marks the current face has stay with the character before them.
        if (current >= 0 && (IsJoinerOrSelector(c) || (IsCombiningMark(c) && fonts.Has(current, c)))) {
            face = current;
        } else {
            face = fonts.FindFaceFor(c);
            // The text itself is changed, so shaping sees the replacement. If no face has that
            // either, the face stays -1 and the character becomes a blank below.
            if (face < 0 && c != ReplacementCharacter) {
                // No face draws it: show the replacement character rather than nothing.
                text[i] = ReplacementCharacter;
                face = fonts.FindFaceFor(ReplacementCharacter);
            }
        }
        faceOf[i] = face;
        current = face;
    }

    out.advances.assign(count, 0.f);
    out.clusterStarts.assign(count, 0);
    std::size_t runStart = 0;
    while (runStart < count) {
        // A run is a stretch with one face, and a '\n' is always a run of its own: "a\nb" gives
        // [0, 1), [1, 2) and [2, 3).
        std::size_t runEnd = runStart + 1;
        while (runEnd < count && faceOf[runEnd] == faceOf[runStart] && text[runEnd] != U'\n' &&
               text[runStart] != U'\n')
            ++runEnd;
        if (text[runStart] == U'\n') {
            // A '\n' gets no glyph and keeps an advance of 0, so its flag has to be set here.
            out.clusterStarts[runStart] = 1;
        } else if (faceOf[runStart] < 0) {
            for (std::size_t i = runStart; i < runEnd; ++i) {
                ShapedGlyph blank;
                blank.cluster = static_cast<std::uint32_t>(i);
                blank.advance = IsCombiningMark(text[i]) ? 0.f : MissingFaceAdvance;
                out.glyphs.push_back(blank);
            }
        } else {
            fonts.Shape(text, runStart, runEnd - runStart, faceOf[runStart], out.glyphs);
        }
        runStart = runEnd;
    }
    if (evenDigits) {
        for (ShapedGlyph& glyph : out.glyphs) {
            if (glyph.font < 0 || glyph.cluster >= count) continue;
            char32_t c = text[glyph.cluster];
            if (c < U'0' || c > U'9') continue;
            // A narrower digit is centred in the widest one's space: with 0.6 for the widest and
            // 0.4 for this one, it moves right by 0.1 and advances 0.6. This has to happen before
            // the advances are summed below, or lines would be measured with the old widths.
            float widest = fonts.WidestDigitAdvance(glyph.font);
            if (widest <= glyph.advance) continue;
            glyph.offset.x += (widest - glyph.advance) * 0.5f;
            glyph.advance = widest;
        }
    }
    for (const ShapedGlyph& glyph : out.glyphs) {
        if (glyph.cluster >= count) continue;
        // Several glyphs may share a cluster, hence the sum. When two characters become one glyph,
        // the second keeps advance 0 and flag 0, which tells BreakLines not to cut between them.
        out.advances[glyph.cluster] += glyph.advance;
        out.clusterStarts[glyph.cluster] = 1;
    }
    return out;
}

}  // namespace engine
