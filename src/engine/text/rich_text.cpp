/*
 * Turns tagged UTF-8 into code points with a colour and a source offset for each. ParseRichText
 * decodes the whole text, then walks it once: a tag it knows only changes a stack of colours, and
 * everything else is appended with the colour on top of that stack. Offsets refer to the source
 * with its tags, so they jump where a tag was left out. StripRichText uses the same parser, so
 * both agree on what is a tag.
 */
#include "engine/text/rich_text.h"

#include <array>
#include <utility>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// A tag is short; a '<' followed by more than this before its '>' is text.
constexpr std::size_t MaxTagLength = 40;

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

// Only `a` is folded, and only its ASCII letters, so `b` must be given in lower case.
bool EqualsIgnoringCase(std::u32string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != static_cast<char32_t>(b[i])) return false;
    return true;
}

std::optional<Color> ParseColor(std::u32string_view value) {
    // Takes off one matching pair of quotes, as in color="red"; the size test keeps a lone quote
    // from serving as both ends.
    if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == U'#') {
        std::u32string_view hex = value.substr(1);
        std::array<int, 8> digits{};
        // Checking the length first also keeps the loop below within the eight digits.
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (std::size_t i = 0; i < hex.size(); ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) return std::nullopt;
        }
        auto channel = [&](std::size_t index, bool shortForm) {
            // Times 17 doubles a digit: 'f' gives 15 * 17 = 255 and '8' gives 136, the same as
            // "88". In the long form "80" gives 8 * 16 + 0 = 128.
            int v = shortForm ? digits[index] * 17 : digits[index * 2] * 16 + digits[index * 2 + 1];
            return static_cast<float>(v) / 255.f;
        };
        bool shortForm = hex.size() <= 4;
        bool hasAlpha = hex.size() == 4 || hex.size() == 8;
        return Color{channel(0, shortForm), channel(1, shortForm), channel(2, shortForm),
                     hasAlpha ? channel(3, shortForm) : 1.f};
    }
    static constexpr std::pair<std::string_view, std::uint32_t> names[] = {
        {"white", 0xffffffff}, {"black", 0x000000ff},  {"red", 0xff0000ff},    {"green", 0x00ff00ff},
        {"blue", 0x0000ffff},  {"yellow", 0xffeb04ff}, {"orange", 0xffa500ff}, {"purple", 0xa020f0ff},
        {"grey", 0x808080ff},  {"gray", 0x808080ff},
    };
    for (const auto& [name, rgba] : names)
        if (EqualsIgnoringCase(value, name)) return Color::Hex(rgba);
    return std::nullopt;
}

}  // namespace

StyledText ParseRichText(std::string_view utf8, bool parseTags) {
    std::u32string decoded;
    std::vector<std::uint32_t> offsets;
    DecodeUtf8(utf8, decoded, &offsets);

    StyledText out;
    out.codePoints.reserve(decoded.size());
    out.colors.reserve(decoded.size());
    out.sourceBytes.reserve(decoded.size());
    // A colour still open at the end of the text simply runs to the end.
    std::vector<Color> colorStack;

    std::size_t i = 0;
    while (i < decoded.size()) {
        if (parseTags && decoded[i] == U'<') {
            std::size_t close = decoded.find(U'>', i + 1);
            // The distance includes the '>', so at most 39 characters can stand between the
            // brackets.
            if (close != std::u32string::npos && close - i <= MaxTagLength) {
                // The view points into `decoded`, which must not change while the loop runs.
                std::u32string_view tag(decoded.data() + i + 1, close - i - 1);
                bool known = true;
                if (EqualsIgnoringCase(tag, "b") || EqualsIgnoringCase(tag, "/b") ||
                    EqualsIgnoringCase(tag, "i") || EqualsIgnoringCase(tag, "/i")) {
                    // Accepted for the text's authors; the face is bold already.
                } else if (EqualsIgnoringCase(tag, "/color")) {
                    // A closing tag with no open colour is still removed from the text and changes
                    // nothing.
                    if (!colorStack.empty()) colorStack.pop_back();
                } else if (tag.size() > 6 && EqualsIgnoringCase(tag.substr(0, 6), "color=")) {
                    if (auto color = ParseColor(tag.substr(6)))
                        colorStack.push_back(*color);
                    else
                        known = false;
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag only the '<' is taken as text here, and the scan goes on right after
        // it. In "<x<b>" the outer attempt fails, "<x" is kept, and the "<b>" inside is still read
        // as a tag.
        out.codePoints.push_back(decoded[i]);
        // The innermost colour replaces the outer ones; they are not mixed. The three lists grow
        // together, so one index serves them all.
        out.colors.push_back(colorStack.empty() ? std::nullopt : std::optional<Color>(colorStack.back()));
        out.sourceBytes.push_back(offsets[i]);
        ++i;
    }
    return out;
}

std::string StripRichText(std::string_view utf8) {
    return EncodeUtf8(ParseRichText(utf8).codePoints);
}

}  // namespace engine
