/*
 * Tests the text system from shaping to the finished quads: which face supplies a glyph, how lines
 * break and align, what Measure, FitFontSize and Ellipsize promise, and where carets stand. Most
 * tests share one TextSystem, so its loaded faces and its atlas carry over from test to test;
 * tests that depend on a first load or a missing face build their own. Expected positions are
 * mostly computed from Measure and LineAdvance, which keeps them independent of the exact metrics
 * of the installed fonts. Other tests read the atlas pixels or render a preview to check the
 * distance field itself.
 */
#include "engine/text/text_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/utf8.h"
#include "text_preview.h"

namespace engine {
namespace {

// Positions in the default list of faces, compared with the font index of each shaped glyph. They
// have to follow that list's order.
constexpr int MainFace = 0;
constexpr int SymbolFace = 1;
constexpr int JapaneseFace = 2;

// Reading the faces is the slow part, so the suite shares one text system.
class TextSystemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shared = new TextSystem(); }
    static void TearDownTestSuite() {
        delete shared;
        shared = nullptr;
    }
    // Bound anew for each test's fixture object, which gtest creates after SetUpTestSuite has run,
    // so the pointer is set by then.
    TextSystem& text = *shared;

    static TextFormat Format(float size = 40.f, HorizontalAlign h = HorizontalAlign::Left,
                             VerticalAlign v = VerticalAlign::Top) {
        TextFormat format;
        format.fontSize = size;
        format.horizontal = h;
        format.vertical = v;
        return format;
    }

    // The faces that drew each glyph of the text, as the atlas slots say: via a layout's source bytes.
    std::set<int> FacesOf(std::string_view s) {
        // Shapes the string directly and gathers the font index of each glyph; neither a layout
        // nor the atlas takes part.
        std::set<int> used;
        ShapedText shaped = TextShaper(text.Fonts()).Shape(s, false);
        for (const ShapedGlyph& g : shaped.glyphs) {
            // Glyph 0 is a font's own "missing glyph" entry, so meeting it means the fallback
            // chose a face that lacks the character.
            EXPECT_NE(g.glyph, 0u) << "a missing glyph in " << s;
            used.insert(g.font);
        }
        return used;
    }

    static TextSystem* shared;
};
TextSystem* TextSystemTest::shared = nullptr;

TEST_F(TextSystemTest, EachCharacterComesFromTheFirstFaceThatHasIt) {
    EXPECT_EQ(FacesOf("Lumiro 01:05"), std::set<int>{MainFace});
    EXPECT_EQ(FacesOf("Привет, Ёжик"), std::set<int>{MainFace});
    EXPECT_EQ(FacesOf("ねこ猫カタカナ"), std::set<int>{JapaneseFace});
    EXPECT_EQ(FacesOf("Кот ねこ Cat"), (std::set<int>{MainFace, JapaneseFace}));
    // Broken bytes become U+FFFD, which only the symbol face has; so does a character no face has.
    EXPECT_EQ(FacesOf("\xFF"), std::set<int>{SymbolFace});
    // The replacement shows in the shaped code points too, not just in the glyph: the private-use
    // character itself is gone.
    ShapedText shaped = TextShaper(text.Fonts()).Shape("a\U0010FFFD", false);
    EXPECT_EQ(shaped.styled.codePoints, U"a\uFFFD");

    // Every glyph of a mixed nickname is drawn.
    TextLayout layout = text.Layout("Кот_ねこ", Format(), {0.f, 0.f});
    // Three Cyrillic letters, the underscore and two kana make six quads, although two faces are
    // involved.
    EXPECT_EQ(layout.quads.size(), 6u);
    for (const GlyphQuad& quad : layout.quads) {
        EXPECT_GE(quad.page, 0);
        EXPECT_LT(quad.page, text.Atlas().PageCount());
        EXPECT_GT(quad.rect.Size().x, 0.f);
    }
}

TEST_F(TextSystemTest, FallbackFacesAreReadOnlyWhenNeeded) {
    // The shared system may have read the Japanese face in an earlier test, so only a new one can
    // show the loading order.
    TextSystem fresh;
    EXPECT_TRUE(fresh.Fonts().IsLoaded(MainFace));
    EXPECT_FALSE(fresh.Fonts().IsLoaded(JapaneseFace));
    (void)fresh.Measure("Привет", Format());
    EXPECT_FALSE(fresh.Fonts().IsLoaded(JapaneseFace));
    (void)fresh.Measure("ねこ", Format());
    EXPECT_TRUE(fresh.Fonts().IsLoaded(JapaneseFace));
}

TEST_F(TextSystemTest, WrapsBetweenWordsAndAlignsEachLine) {
    const TextFormat plain = Format();
    const float firstWidth = text.Measure("one two", plain).x;
    const float secondWidth = text.Measure("three", plain).x;
    const float advance = text.LineAdvance(plain);
    // Wide enough for "one two" with 10 to spare, which is too little for "three", so the break
    // must come after the second word.
    const Vec2 box{firstWidth + 10.f, 300.f};
    const std::string s = "one two three";

    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float firstLeft, secondLeft, top;
    };
    // The expected offsets come from the free space: a centred line starts at half of the box
    // width minus its own width, and a right-aligned one at the whole difference. Vertically the
    // block is two line advances high.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0.f, 0.f, 0.f},
        {HorizontalAlign::Center, VerticalAlign::Middle, (box.x - firstWidth) / 2, (box.x - secondWidth) / 2,
         (box.y - 2 * advance) / 2},
        {HorizontalAlign::Right, VerticalAlign::Bottom, box.x - firstWidth, box.x - secondWidth,
         box.y - 2 * advance},
    };
    for (const Case& c : cases) {
        TextLayout layout = text.Layout(s, Format(40.f, c.h, c.v), box);
        ASSERT_EQ(layout.lines.size(), 2u);
        const TextLine& first = layout.lines[0];
        const TextLine& second = layout.lines[1];
        EXPECT_EQ(first.firstByte, 0u);
        EXPECT_EQ(first.endByte, 8u);  // "one two " with the space it broke at.
        EXPECT_EQ(second.firstByte, 8u);
        EXPECT_EQ(second.endByte, s.size());
        // The width leaves out the trailing space although the byte range includes it; otherwise
        // centred and right-aligned lines would sit too far left.
        EXPECT_NEAR(first.width, firstWidth, 1e-3f);
        EXPECT_NEAR(first.left, c.firstLeft, 1e-3f);
        EXPECT_NEAR(second.left, c.secondLeft, 1e-3f);
        EXPECT_NEAR(first.top, c.top, 1e-3f);
        EXPECT_NEAR(second.top - first.top, advance, 1e-3f);
        EXPECT_GT(first.baseline, first.top);
        EXPECT_LT(first.baseline, first.top + advance);
        EXPECT_FALSE(layout.overflows);

        // The glyphs follow the lines: "onetwo" on the first, "three" on the second, left to right.
        ASSERT_EQ(layout.quads.size(), 11u);
        for (std::size_t i = 0; i < layout.quads.size(); ++i) {
            const GlyphQuad& quad = layout.quads[i];
            // Spaces produce no quads, so the six letters of "one two" are quads 0 to 5 and
            // "three" starts at 6.
            const TextLine& line = i < 6 ? first : second;
            EXPECT_LT(quad.rect.min.y, line.baseline);
            EXPECT_GT(quad.rect.max.y, line.baseline - 10.f);
            // Only an overlap with the line is asked for, because a quad reaches past its glyph by
            // the margin of the distance field.
            EXPECT_GE(quad.rect.max.x, line.left);
            EXPECT_LE(quad.rect.min.x, line.left + line.width);
            // Quads 0 and 6 begin their lines and have no left neighbour to compare with.
            if (i != 0 && i != 6) {
                EXPECT_GT(quad.rect.min.x, layout.quads[i - 1].rect.min.x);
            }
        }
    }
}

TEST_F(TextSystemTest, BreaksWordsLongerThanALineAndHonoursNewlines) {
    const TextFormat format = Format();
    const std::string word = "Supercalifragilistic";
    TextLayout cut = text.Layout(word, format, {150.f, 0.f});
    EXPECT_GE(cut.lines.size(), 3u);
    for (const TextLine& line : cut.lines) EXPECT_LE(line.width, 150.f);
    // One quad per letter: cutting the word neither drops a letter nor adds a hyphen.
    EXPECT_EQ(cut.quads.size(), word.size());

    EXPECT_EQ(text.Layout("a\nb", format, {0.f, 0.f}).lines.size(), 2u);
    // A newline at the end opens a second, empty line, while an empty string has no line at all.
    EXPECT_EQ(text.Layout("a\n", format, {0.f, 0.f}).lines.size(), 2u);
    EXPECT_EQ(text.Layout("", format, {100.f, 100.f}).lines.size(), 0u);
    // Without wrapping a narrow box keeps one line and says it overflows.
    TextFormat oneLine = format;
    oneLine.wrap = false;
    TextLayout unwrapped = text.Layout("one two three", oneLine, {50.f, 0.f});
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    EXPECT_TRUE(unwrapped.overflows);
}

TEST_F(TextSystemTest, JapaneseWrapsBetweenCharactersButNotBeforeClosingMarks) {
    const TextFormat format = Format();
    const float perCharacter = text.Measure("ね", format).x;
    const std::string s = "ねこがすき。ねこがすき。";
    // Each sentence is five kana and a closing mark. At 5.5 characters a line holds about five, so
    // a plain break would put the mark first on the next line; the layout has to break earlier
    // instead.
    TextLayout layout = text.Layout(s, format, {perCharacter * 5.5f, 0.f});
    ASSERT_GE(layout.lines.size(), 3u);
    for (const TextLine& line : layout.lines) {
        // Every character of this string takes three bytes in UTF-8, so three bytes from the
        // line's start are its first character.
        EXPECT_NE(s.substr(line.firstByte, 3), "。") << "a line starts with a closing mark";
        EXPECT_LE(line.width, perCharacter * 5.5f + 1e-3f);
    }
}

TEST_F(TextSystemTest, PreferredSizeGrowsWithTheTextAndShrinksWhenWrapped) {
    const TextFormat format = Format();
    const float advance = text.LineAdvance(format);
    // Empty text has no height either, not the height of one line.
    EXPECT_EQ(text.Measure("", format), Vec2(0.f));
    Vec2 short_ = text.Measure("cat", format);
    Vec2 longer = text.Measure("cat cat", format);
    EXPECT_GT(short_.x, 0.f);
    EXPECT_GT(longer.x, short_.x);
    EXPECT_FLOAT_EQ(short_.y, advance);
    EXPECT_FLOAT_EQ(longer.y, advance);
    // Shaping is unhinted: the size scales exactly with the font size.
    EXPECT_NEAR(text.Measure("cat cat", Format(80.f)).x, 2.f * longer.x, 1e-3f);
    EXPECT_GT(text.Measure("0", format).x, 0.f);

    const std::string sentence = "Nickname successfully changed! Waiting for players";
    Vec2 unwrapped = text.Measure(sentence, format);
    Vec2 wrapped = text.Measure(sentence, format, 300.f);
    EXPECT_LE(wrapped.x, 300.f);
    EXPECT_LT(wrapped.x, unwrapped.x);
    EXPECT_GT(wrapped.y, unwrapped.y);
    // The height must be a whole number of line advances, whatever number of lines the wrapping
    // gives.
    EXPECT_NEAR(wrapped.y / advance, std::round(wrapped.y / advance), 1e-4f);
    // A box of exactly the preferred size holds the text on the same lines.
    for (Vec2 size : {unwrapped, wrapped}) {
        // Handing the measured size back as the box catches rounding differences between Measure
        // and Layout: the slightest one could push a word to another line or report an overflow.
        TextLayout layout = text.Layout(sentence, format, size);
        EXPECT_FALSE(layout.overflows);
        EXPECT_NEAR(layout.size.y, size.y, 1e-3f);
    }
}

TEST_F(TextSystemTest, EvenDigitsKeepAClockFromShiftingSideways) {
    TextFormat format = Format();
    // Shows first that the face's own digits differ in width. Without that, the checks below would
    // pass even if evenDigits did nothing.
    EXPECT_LT(text.Measure("11:11:11", format).x, text.Measure("00:00:00", format).x);
    format.evenDigits = true;
    EXPECT_NEAR(text.Measure("11:11:11", format).x, text.Measure("00:00:00", format).x, 1e-3f);
    EXPECT_NEAR(text.Measure("1", format).x, text.Measure("4", format).x, 1e-3f);
}

TEST_F(TextSystemTest, AutoSizePicksTheLargestSizeThatFits) {
    TextFormat format = Format(40.f, HorizontalAlign::Center, VerticalAlign::Middle);
    format.autoSize = true;
    format.minSize = 10.f;
    format.maxSize = 100.f;
    const std::string title = "Waiting for players";

    const Vec2 box{420.f, 120.f};
    TextLayout layout = text.Layout(title, format, box);
    // Strictly between the limits, so the size was found by fitting this box and not by clamping.
    EXPECT_GT(layout.fontSize, format.minSize);
    EXPECT_LT(layout.fontSize, format.maxSize);
    EXPECT_FALSE(layout.overflows);
    EXPECT_LE(layout.size.x, box.x + 1e-3f);
    EXPECT_LE(layout.size.y, box.y + 1e-3f);
    EXPECT_FLOAT_EQ(text.FitFontSize(title, format, box), layout.fontSize);
    // A little larger no longer fits.
    TextFormat larger = format;
    larger.autoSize = false;
    // Half a unit more must overflow, so the search may stop at most 0.5 below the largest size
    // that fits.
    larger.fontSize = layout.fontSize + 0.5f;
    EXPECT_TRUE(text.Layout(title, larger, box).overflows);

    // The two ends of the range: a short text in a big box stops at maxSize, and a box too small
    // even for minSize keeps minSize and reports the overflow.
    EXPECT_FLOAT_EQ(text.Layout("Go", format, {1000.f, 500.f}).fontSize, 100.f);
    TextLayout hopeless = text.Layout(title, format, {40.f, 10.f});
    EXPECT_FLOAT_EQ(hopeless.fontSize, 10.f);
    EXPECT_TRUE(hopeless.overflows);
    // It shrinks a long word rather than cutting it.
    TextLayout word = text.Layout("Extraordinary", format, {200.f, 400.f});
    EXPECT_EQ(word.lines.size(), 1u);
}

TEST_F(TextSystemTest, EllipsizeKeepsWhatFitsAndCutsTheRestAtACharacter) {
    const TextFormat format = Format(36.f);
    const float cardWidth = 270.f;
    EXPECT_EQ(text.Ellipsize("Mia", format, cardWidth), "Mia");
    std::string cut = text.Ellipsize("ПушистыйКотёнокМурзик", format, cardWidth);
    // Has to hold before the next line, where a shorter string would make size() - 3 wrap around.
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    EXPECT_LE(text.Measure(cut, format).x, cardWidth);
    // Sanitizing leaves valid UTF-8 as it is, so half of a two-byte Cyrillic letter would show up
    // as a difference.
    EXPECT_EQ(SanitizeUtf8(cut), cut) << "cut inside a character";
    // One more character would not fit.
    std::u32string kept = DecodeUtf8(cut.substr(0, cut.size() - 3));
    std::u32string longer = DecodeUtf8("ПушистыйКотёнокМурзик").substr(0, kept.size() + 1);
    EXPECT_GT(text.Measure(EncodeUtf8(longer) + "...", format).x, cardWidth);
    // Even the dots may be wider than the limit, and they are returned all the same.
    EXPECT_EQ(text.Ellipsize("Mia", format, 5.f), "...");
}

TEST_F(TextSystemTest, CaretStopsStandBeforeEachCharacterAndAtLineEnds) {
    const TextFormat format = Format();
    const std::string s = "ab c";
    // A box of zero width sets no wrapping limit, so the text stays on one line. Four characters
    // give five stops: one before each and one at the end.
    TextLayout layout = text.Layout(s, format, {0.f, 0.f});
    ASSERT_EQ(layout.carets.size(), 5u);
    for (std::size_t i = 0; i < layout.carets.size(); ++i) {
        EXPECT_EQ(layout.carets[i].sourceByte, i);
        if (i > 0) {
            EXPECT_GT(layout.carets[i].x, layout.carets[i - 1].x);
        }
    }
    EXPECT_NEAR(layout.carets[2].x, text.Measure("ab", format).x, 1e-3f);
    // The caret after a trailing space is past the space.
    TextLayout trailing = text.Layout("ab ", format, {0.f, 0.f});
    // Measure leaves trailing spaces out of a width, but the caret must move past them, or typing
    // a space would seem to do nothing.
    EXPECT_GT(trailing.carets.back().x, text.Measure("ab", format).x + 1.f);
    EXPECT_EQ(trailing.carets.back().sourceByte, 3u);

    TextLayout twoLines = text.Layout("Ж\nя", format, {0.f, 0.f});
    // "Ж" fills bytes 0 and 1, the newline is byte 2 and "я" starts at 3. The stops are therefore
    // at 0 and 2 on the first line, and at 3 and the end on the second.
    ASSERT_EQ(twoLines.carets.size(), 4u);
    EXPECT_EQ(twoLines.carets[1].sourceByte, 2u);  // The end of the first line, before '\n'.
    EXPECT_EQ(twoLines.carets[1].line, 0);
    EXPECT_EQ(twoLines.carets[2].sourceByte, 3u);
    EXPECT_EQ(twoLines.carets[2].line, 1);
}

TEST_F(TextSystemTest, ColourTagsColourTheirGlyphsAndTheTextAlphaFadesThemAll) {
    TextFormat format = Format();
    format.color = Color::White.WithAlpha(0.5f);
    TextLayout layout = text.Layout("a<color=#ff0000>b</color>c", format, {0.f, 0.f});
    ASSERT_EQ(layout.quads.size(), 3u);
    EXPECT_EQ(layout.quads[0].color, format.color);
    // WithAlpha replaces the 0x80 of the literal, which would be 128/255 and not exactly 0.5, so
    // the comparison can be exact.
    EXPECT_EQ(layout.quads[1].color, Color::Hex(0xff000080).WithAlpha(0.5f));
    EXPECT_EQ(layout.quads[2].color, format.color);
    // The offset counts the tag's bytes: one for "a" and fifteen for "<color=#ff0000>".
    EXPECT_EQ(layout.quads[1].sourceByte, 16u);

    TextLayout cyrillic = text.Layout("Жa猫", format, {0.f, 0.f});
    ASSERT_EQ(cyrillic.quads.size(), 3u);
    EXPECT_EQ(cyrillic.quads[1].sourceByte, 2u);
    EXPECT_EQ(cyrillic.quads[2].sourceByte, 3u);
}

TEST_F(TextSystemTest, GlyphsEnterTheAtlasOnceAndMarkWhatChanged) {
    GlyphAtlas& atlas = text.Atlas();
    (void)text.Layout("Dirty", Format(), {0.f, 0.f});
    ASSERT_GE(atlas.PageCount(), 1);
    // The layout above makes sure the letters of "Dirty" are in the atlas; clearing the marks then
    // gives a known start, whatever earlier tests have added.
    for (int i = 0; i < atlas.PageCount(); ++i) atlas.Page(i).ClearDirty();
    std::uint64_t before = atlas.Page(0).Version();

    // A glyph's field serves all sizes, so laying the word out at 72 instead of 40 must leave the
    // page's version and dirty region alone.
    TextLayout again = text.Layout("Dirty", Format(72.f), {0.f, 0.f});
    EXPECT_EQ(atlas.Page(0).Version(), before) << "a new size needs no new glyphs";
    EXPECT_TRUE(atlas.Page(0).Dirty().Empty());

    // The added character must be one that no earlier test has drawn. If the atlas already held
    // it, nothing would be marked and the assertion on the region would fail.
    TextLayout added = text.Layout("Dirty§", Format(), {0.f, 0.f});
    const GlyphQuad& quad = added.quads.back();
    const GlyphPage& page = atlas.Page(quad.page);
    EXPECT_GT(page.Version(), 0u);
    GlyphPage::Region dirty = page.Dirty();
    ASSERT_FALSE(dirty.Empty());
    // Texture coordinates times the page size give texels. The dirty region must enclose the quad
    // on all four sides, with a small tolerance for the float conversion.
    EXPECT_LE(dirty.x, quad.uv.min.x * page.Width() + 1e-3f);
    EXPECT_LE(dirty.y, quad.uv.min.y * page.Height() + 1e-3f);
    EXPECT_GE(dirty.x + dirty.width, quad.uv.max.x * page.Width() - 1e-3f);
    EXPECT_GE(dirty.y + dirty.height, quad.uv.max.y * page.Height() - 1e-3f);
    // The quad's texels hold a field: an inside somewhere, an outside at its margin.
    int x0 = static_cast<int>(quad.uv.min.x * page.Width()),
        y0 = static_cast<int>(quad.uv.min.y * page.Height());
    int x1 = static_cast<int>(quad.uv.max.x * page.Width()),
        y1 = static_cast<int>(quad.uv.max.y * page.Height());
    int inside = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            inside += page.Pixels()[static_cast<std::size_t>(y * page.Width() + x)] > 128;
    EXPECT_GT(inside, 0);
    // The corner belongs to the margin, where the field has to have fallen all the way to 0; a
    // higher value would cut the field off at the quad's border.
    EXPECT_EQ(page.Pixels()[static_cast<std::size_t>(y0 * page.Width() + x0)], 0);
}

TEST_F(TextSystemTest, TheFieldGivesAnOutlineOfTheAskedWidth) {
    // Drawn as the shader would: across the middle of an "I" the colours go background, outline, fill,
    // outline, background, and each outline is as wide as asked.
    TextFormat format = Format(120.f, HorizontalAlign::Center, VerticalAlign::Middle);
    format.color = Color::White;
    TextEffects effects;
    effects.outlineColor = Color::Black;
    effects.outlineWidth = 6.f;
    // A shadow with zero alpha is skipped by RenderPreview, so only outline and fill can darken or
    // lighten the blue.
    effects.shadowColor = Color::Clear;
    TextLayout layout = text.Layout("I", format, {200.f, 200.f});
    auto image = testing::RenderPreview(layout, text.Atlas(), effects, 200, 200, Color::Hex(0x0000ffff));
    std::string runs;
    std::vector<int> lengths;
    for (int x = 0; x < 200; ++x) {
        // Row 100 is the middle of the 200-pixel image and crosses the stem of the centred letter.
        Color c = image.At(x, 100);
        // Blue has high b and low r, the white fill high r, and the black outline both low. Blends
        // between them match none of these and are left out.
        char kind = c.b > 0.9f && c.r < 0.1f ? 'b' : c.r > 0.9f ? 'f' : c.r < 0.1f && c.b < 0.1f ? 'o' : '~';
        if (kind == '~') continue;  // Anti-aliased edge pixels.
        // Collapses the row into runs: a new letter and a new length start whenever the kind
        // changes, and the length then counts the pixels of that run.
        if (runs.empty() || runs.back() != kind) {
            runs.push_back(kind);
            lengths.push_back(0);
        }
        ++lengths.back();
    }
    // This must be an assertion that stops the test, since the lengths are indexed by position
    // below.
    ASSERT_EQ(runs, "bofob");
    // The tolerance makes up for the edge pixels skipped as blends on either side of the outline.
    EXPECT_NEAR(lengths[1], 6, 1.5);
    EXPECT_NEAR(lengths[3], 6, 1.5);
}

TEST_F(TextSystemTest, AnyBytesLayOutWithoutFailing) {
    // With the seed fixed, a failing round can be run again.
    Random random(11);
    // Tags, breaks and broken sequences that purely random bytes would rarely form. The NUL is
    // built by count, because a string made from the literal "\0" would be empty.
    const std::string pieces[] = {
        "<color=#",     "</color>",           "<b>", "\n", "\t", "\r", "ねこ", "Ж", "\xF0\x9F", "\xC0",
        "\xED\xA0\x80", std::string(1, '\0'), " ",   "-",  "。", "<",  ">"};
    TextFormat format = Format(30.f, HorizontalAlign::Center, VerticalAlign::Middle);
    for (int round = 0; round < 300; ++round) {
        std::string s;
        int parts = random.Range(0, 12);
        for (int i = 0; i < parts; ++i) {
            if (random.Chance(0.5f))
                s += pieces[random.Range(0, static_cast<int>(std::size(pieces)))];
            else
                s.push_back(static_cast<char>(random.Range(0, 256)));
        }
        // The ordinary size is listed three times so that 3 rounds in 7 on average lay out
        // normally; the rest try zero, negative, NaN and huge sizes.
        const float sizes[] = {30.f, 30.f, 30.f, 0.f, -5.f, std::numeric_limits<float>::quiet_NaN(), 1e9f};
        format.fontSize = sizes[random.Range(0, static_cast<int>(std::size(sizes)))];
        format.autoSize = random.Chance(0.3f);
        format.wrap = random.Chance(0.7f);
        Vec2 box{random.Range(0.f, 300.f), random.Range(0.f, 200.f)};
        TextLayout layout = text.Layout(s, format, box);
        for (const GlyphQuad& quad : layout.quads) {
            // A NaN or infinite font size must not reach the quads, where it would spoil every
            // position computed from it.
            ASSERT_TRUE(std::isfinite(quad.rect.min.x) && std::isfinite(quad.rect.min.y));
            ASSERT_LE(quad.sourceByte, s.size());
        }
        for (const TextLine& line : layout.lines) ASSERT_LE(line.endByte, s.size());
    }
}

TEST(TextSystemWithoutFaces, MeasuresTextItCannotDrawAndSaysWhatToInstall) {
    Log log;
    log.SetEchoLevel(LogKind::Exception);
    std::vector<std::string> messages;
    // The listener has to be in place before the TextSystem is built, because the missing face is
    // reported during construction.
    log.AddListener([&](LogKind kind, std::string_view message) {
        if (kind == LogKind::Error) messages.emplace_back(message);
    });
    TextSettings settings;
    settings.fonts.faces = {{"Nowhere Bold", {"/nonexistent/nowhere.ttf"}, "fonts-nowhere"}};
    TextSystem text(settings);
    ASSERT_EQ(messages.size(), 1u);
    // The message must name the package given as the third value of the face, so that the reader
    // knows what to install.
    EXPECT_NE(messages[0].find("fonts-nowhere"), std::string::npos);
    TextFormat format;
    Vec2 size = text.Measure("abc", format);
    // Text keeps a size even without a face to draw it, while the layout below yields no quads.
    EXPECT_GT(size.x, 0.f);
    EXPECT_GT(size.y, 0.f);
    EXPECT_TRUE(text.Layout("abc", format, {100.f, 100.f}).quads.empty());
    EXPECT_EQ(messages.size(), 1u) << "a missing face is reported once";
}

TEST_F(TextSystemTest, PreviewWhenAsked) {
    const char* path = std::getenv("LUMIRO_TEXT_PREVIEW");
    if (!path) GTEST_SKIP() << "set LUMIRO_TEXT_PREVIEW=file.png to look at a layout";
    TextFormat format = Format(56.f, HorizontalAlign::Center, VerticalAlign::Middle);
    TextEffects effects;
    effects.outlineWidth = 5.f;
    effects.shadowOffset = {0.f, 5.f};
    effects.shadowSoftness = 3.f;
    TextLayout layout = text.Layout(
        "Lumiro <color=#ffd23f>START!</color>\nПривет, кот! ねこ猫 01:05:04\n<color=#ff7ab8>Waiting for "
        "players...</color>",
        format, {900.f, 330.f});
    // The image has the same size as the layout's box, because RenderPreview takes one layout unit
    // as one pixel.
    auto image = testing::RenderPreview(layout, text.Atlas(), effects, 900, 330);
    ASSERT_TRUE(image.WritePng(path));
}

}  // namespace
}  // namespace engine
