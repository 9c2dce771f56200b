/*
 * Checks decoding, encoding and tag parsing on exact inputs and on random bytes. Broken UTF-8 must
 * turn into replacement characters in a fixed way, so that sanitized text decodes to the same
 * characters and does not change when sanitized again. The rich text tests build on this and
 * follow each visible character back to its colour and its byte in the source.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/text/rich_text.h"

namespace engine {
namespace {

constexpr char32_t R = ReplacementCharacter;

TEST(TextUtf8, EveryIllFormedSubsequenceBecomesOneReplacementCharacter) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string expected;
    };
    // The number of replacements depends on how far a sequence could still be valid: F0 9F 98 is a
    // proper start and counts once, but 80 can never follow E0, so E0 80 AF counts three times.
    // Some literals are split because a following "a" or "b" would be read as another hex digit of
    // the escape.
    const Case cases[] = {
        {"empty", "", U""},
        {"ascii and NUL", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"two, three and four bytes", "\xD0\x96\xE7\x8C\xAB\xF0\x9F\x98\xBA", U"Ж猫😺"},
        {"lone continuation bytes",
         "a\x80\xBF"
         "b",
         {U'a', R, R, U'b'}},
        {"lead byte at the end", "a\xE3", {U'a', R}},
        {"truncated three-byte sequence, then ascii",
         "\xE3\x81"
         "a",
         {R, U'a'}},
        {"truncated four-byte sequence is one subpart", "\xF0\x9F\x98", {R}},
        {"lead byte followed by a lead byte", "\xC3\xC3\xA9", {R, U'é'}},
        {"overlong slash, two bytes", "\xC0\xAF", {R, R}},
        {"overlong slash, three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"overlong NUL, four bytes", "\xF0\x80\x80\x80", {R, R, R, R}},
        {"UTF-16 surrogate", "\xED\xA0\x80", {R, R, R}},
        {"largest scalar value", "\xF4\x8F\xBF\xBF", {U'\U0010FFFF'}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"bytes that never appear", "\xF5\xFE\xFF", {R, R, R}},
        {"a character after a broken one survives",
         "\xE2\x82"
         "\xE2\x82\xAC",
         {R, U'€'}},
        {"invalid continuation after a valid lead", "\xE2\x28\xA1", {R, U'(', R}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> offsets;
        std::u32string decoded;
        DecodeUtf8(c.bytes, decoded, &offsets);
        EXPECT_EQ(decoded, c.expected) << c.what;
        ASSERT_EQ(offsets.size(), decoded.size()) << c.what;
        // Each character starts at a later byte than the one before, even inside a run of broken
        // bytes.
        for (std::size_t i = 1; i < offsets.size(); ++i) EXPECT_LT(offsets[i - 1], offsets[i]) << c.what;
        // What is written back is valid and decodes to the same characters.
        std::string clean = SanitizeUtf8(c.bytes);
        EXPECT_EQ(DecodeUtf8(clean), c.expected) << c.what;
        EXPECT_EQ(SanitizeUtf8(clean), clean) << c.what;
    }
}

TEST(TextUtf8, EncodesReplacingWhatIsNotAScalarValueAndCountsUtf16Units) {
    EXPECT_EQ(EncodeUtf8(U"Ж猫😺"), "\xD0\x96\xE7\x8C\xAB\xF0\x9F\x98\xBA");
    // A surrogate and a value past U+10FFFF each become U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(EncodeUtf8(std::u32string{char32_t(0xD800), char32_t(0x110000)}), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Utf16Length("abc"), 3u);
    // The two letters take one unit each and the emoji a surrogate pair: 1 + 1 + 2 = 4.
    EXPECT_EQ(Utf16Length("Ж猫😺"), 4u);
    EXPECT_EQ(Utf16Length("\xFF"), 1u);
}

TEST(TextUtf8, RandomBytesAlwaysDecodeToScalarValues) {
    Random random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(static_cast<std::size_t>(random.Range(0, 24)), '\0');
        for (char& b : bytes) b = static_cast<char>(random.Range(0, 256));
        for (char32_t c : DecodeUtf8(bytes)) {
            EXPECT_TRUE(c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF));
        }
    }
}

TEST(TextRichText, ColourTagsNestAndOtherTagsAreTextOrIgnored) {
    // Closing a colour returns to the one around it: "b" is red, "c" green, "d" red again and "e"
    // has none. The bold tags vanish, but the size tag stays as text.
    StyledText t = ParseRichText("a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e<b>f</b><size=3>g");
    EXPECT_EQ(t.codePoints, U"abcdef<size=3>g");
    ASSERT_EQ(t.colors.size(), t.codePoints.size());
    EXPECT_FALSE(t.colors[0].has_value());
    EXPECT_EQ(t.colors[1], Color::Hex(0xff0000ff));
    EXPECT_EQ(t.colors[2], Color::Hex(0x00ff0080));
    EXPECT_EQ(t.colors[3], Color::Hex(0xff0000ff));
    EXPECT_FALSE(t.colors[4].has_value());
    EXPECT_EQ(t.sourceBytes[1], 16u);  // 'b' comes after "a<color=#ff0000>".

    // Two hex digits make no colour, so that tag stays as text though its closing tag is dropped.
    // A named colour works even if it is never closed.
    EXPECT_EQ(ParseRichText("<color=#12>x</color> <color=red>y").codePoints, U"<color=#12>x y");
    EXPECT_EQ(ParseRichText("<color=RED>y</color>").colors[0], Color::Hex(0xff0000ff));
    EXPECT_EQ(ParseRichText("a < b > c").codePoints, U"a < b > c");
    // With false as the second argument, tags are kept as plain text.
    EXPECT_EQ(ParseRichText("<b>x", false).codePoints, U"<b>x");
    EXPECT_EQ(StripRichText("<color=#fff>Hi</color> \xFF"), "Hi \xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
