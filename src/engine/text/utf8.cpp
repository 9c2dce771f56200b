/*
 * Converts between UTF-8 bytes and code points, with U+FFFD standing in for whatever is not valid
 * in either direction. The decoder walks the bytes once and the encoder writes one code point at a
 * time. The UTF-16 count and the clean-up are built on these two, so they agree on what makes one
 * broken sequence.
 */
#include "engine/text/utf8.h"

namespace engine {

// Appends to out and byteOffsets without clearing them; offsets count from the start of utf8.
void DecodeUtf8(std::string_view utf8, std::u32string& out, std::vector<std::uint32_t>* byteOffsets) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    while (i < size) {
        const std::size_t start = i;
        const unsigned char lead = bytes[i];
        char32_t codePoint = ReplacementCharacter;
        if (lead < 0x80) {
            codePoint = lead;
            ++i;
        } else {
            // The range of the first continuation byte depends on the lead byte: that is what rules out
            // overlong forms, surrogates and values past U+10FFFF.
            int needed = 0;
            unsigned char low = 0x80, high = 0xBF;
            char32_t value = 0;
            // The lead byte gives the number of continuation bytes and the top bits of the value:
            // E2 82 AC goes through 0x2 and 0x82 to 0x20AC. A byte that matches no branch leaves
            // needed at 0 and becomes one U+FFFD by itself.
            if (lead >= 0xC2 && lead <= 0xDF) {
                needed = 1;
                value = lead & 0x1Fu;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                needed = 2;
                value = lead & 0x0Fu;
                if (lead == 0xE0) low = 0xA0;
                if (lead == 0xED) high = 0x9F;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                needed = 3;
                value = lead & 0x07u;
                if (lead == 0xF0) low = 0x90;
                if (lead == 0xF4) high = 0x8F;
            }
            ++i;
            bool complete = needed > 0;
            for (int k = 0; k < needed; ++k) {
                if (i >= size || bytes[i] < low || bytes[i] > high) {
                    // The offending byte is not consumed: it starts the next character.
                    complete = false;
                    break;
                }
                value = (value << 6) | (bytes[i] & 0x3Fu);
                ++i;
                // Only the first continuation byte can have a narrowed range; the rest take the
                // full 80 to BF.
                low = 0x80;
                high = 0xBF;
            }
            if (complete) codePoint = value;
        }
        out.push_back(codePoint);
        if (byteOffsets) byteOffsets->push_back(static_cast<std::uint32_t>(start));
    }
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // One code point per byte is the most that decoding can give, so out never reallocates.
    out.reserve(utf8.size());
    DecodeUtf8(utf8, out);
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = ReplacementCharacter;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) AppendUtf8(out, c);
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    // A broken sequence counts as one unit, through its U+FFFD.
    for (char32_t c : DecodeUtf8(utf8)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

std::string SanitizeUtf8(std::string_view utf8) {
    // The text may grow: one stray byte becomes the three bytes EF BF BD.
    return EncodeUtf8(DecodeUtf8(utf8));
}

}  // namespace engine
