#include "engine/text/text_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "text_preview.h"

namespace engine {
namespace {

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
        std::set<int> used;
        ShapedText shaped = TextShaper(text.Fonts()).Shape(s, false);
        for (const ShapedGlyph& g : shaped.glyphs) {
            EXPECT_NE(g.glyph, 0u) << "a missing glyph in " << s;
            used.insert(g.font);
        }
        return used;
    }

    static TextSystem* shared;
};
TextSystem* TextSystemTest::shared = nullptr;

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
    auto image = testing::RenderPreview(layout, text.Atlas(), effects, 900, 330);
    ASSERT_TRUE(image.WritePng(path));
}

}  // namespace
}  // namespace engine
