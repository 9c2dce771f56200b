// The effect shaders and the debug overlay, on real pixels (320 x 180, one world unit a pixel).
#include <gtest/gtest.h>

#include "engine/render/art_library.h"
#include "engine/render/debug_draw.h"
#include "engine/render/material.h"
#include "engine/render/quad_list_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "gpu_test_scene.h"

namespace engine {
namespace {

struct EffectScene : ::testing::Test {
    gputest::GpuTestScene scene{320, 180};
    void SetUp() override {
        if (!scene.Ok()) GTEST_SKIP() << scene.Why();
        scene.AddCamera(180.f);
    }
    ArtLibrary& Art() { return scene.GetRenderer().Art(); }
    SpriteRenderer& Box(Vec2 at, Vec2 size, Color color, MaterialRef material = nullptr) {
        Object& o = scene.GetScene().CreateObject("box");
        o.SetPosition(at);
        o.SetLocalScale(size);
        auto& r = o.Add<SpriteRenderer>(Art().White());
        r.SetColor(color);
        r.SetMaterial(std::move(material));
        return r;
    }
};

TEST_F(EffectScene, MaskWindowCutsAHoleInAnOverlay) {
    Box({0.f, 0.f}, {320.f, 180.f}, Color::White);
    auto overlay = std::make_shared<Material>("MaskWindow");
    overlay->SetVector("_MaskRect", {0.25f, 0.25f, 0.5f, 0.5f});  // the middle quarter of the screen
    Box({0.f, 0.f}, {320.f, 180.f}, Color::Black.WithAlpha(0.75f), overlay).SetOrderInLayer(1);
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0xffffffffu);  // the hole
    EXPECT_PIXEL(shot, 20, 20, 0x404040ffu);   // the dimmed rest
    EXPECT_PIXEL(shot, 85, 90, 0xffffffffu);   // just inside the rectangle's left edge (x 80)
    EXPECT_PIXEL(shot, 75, 90, 0x404040ffu);

    // Shaped by a mask picture over that rectangle: its corners are outside the disc.
    overlay->SetTexture("_MaskTex", Art().GetTexture("test/window_mask"));
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0xffffffffu);
    EXPECT_PIXEL(shot, 84, 48, 0x404040ffu);

    // Not inverted: the overlay shows only inside the window.
    overlay->SetFloat("_Invert", 0.f);
    overlay->SetTexture("_MaskTex", nullptr);
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0x404040ffu);
    EXPECT_PIXEL(shot, 20, 20, 0xffffffffu);
}

TEST_F(EffectScene, StripeFillGrowsDiagonallyWithItsProgress) {
    auto stripes = std::make_shared<Material>("StripeFill");
    stripes->SetColor("_StripeColor", Color::Clear);
    stripes->SetFloat("_FillProgress", 1.f);
    Box({0.f, 0.f}, {200.f, 100.f}, Color::White, stripes);  // x 60..260, y 40..140 on screen
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 70, 130, 0xffffffffu);  // near the bottom-left corner: filled
    EXPECT_PIXEL(shot, 250, 50, 0x000000ffu);  // near the top right: not yet
    EXPECT_PIXEL(shot, 100, 80, 0xffffffffu);  // local x 0.2 + y 0.6: inside the fill
    EXPECT_PIXEL(shot, 140, 60, 0x000000ffu);  // local x 0.4 + y 0.8: outside
    stripes->SetFloat("_FillProgress", 2.f);
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 250, 50, 0xffffffffu);

    // Red stripes: along a row both red and white appear, at most 48 pixels apart.
    stripes->SetColor("_StripeColor", Color::Hex(0xff0000ffu));
    shot = scene.Frame();
    int red = 0, white = 0;
    for (int x = 100; x < 148; ++x) {
        std::uint32_t p = shot.At(x, 90);
        red += gputest::Near(p, 0xff0000ffu, 16);
        white += gputest::Near(p, 0xffffffffu, 16);
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(white, 10);
}

TEST_F(EffectScene, OutlineSurroundsTheOpaquePart) {
    // A 20-pixel picture with a 10-pixel red square in the middle, drawn 1:1.
    Image image(20, 20, 0x00000000u);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) image.Set(x, y, 0xff0000ffu);
    SpriteRef square = Art().AddSprite("square", image, 1.f);
    auto outline = std::make_shared<Material>("Outline");
    outline->SetColor("_OutlineColor", Color::Hex(0x00ff00ffu));
    outline->SetFloat("_OutlineWidth", 3.f);
    Object& o = scene.GetScene().CreateObject("outlined");
    o.SetLocalScale(Vec2(4.f));  // 80 pixels: the square spans 140..180, its outline reaches 12 pixels out
    o.Add<SpriteRenderer>(square).SetMaterial(outline);
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0xff0000ffu);
    EXPECT_PIXEL(shot, 135, 90, 0x00ff00ffu);
    EXPECT_PIXEL(shot, 184, 90, 0x00ff00ffu);
    EXPECT_PIXEL(shot, 124, 90, 0x000000ffu);
}

TEST_F(EffectScene, DistanceFieldTextHasFaceAndOutline) {
    // A one-channel field falling from 1 at the left to 0 at the right: the glyph edge (0.5) is at x 8.
    TextureRef field =
        Art().CreateTexture("glyphs", 16, 4, TextureSettings{true, false, false, TextureFormat::R8});
    std::vector<std::uint8_t> values(16 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x)
            values[static_cast<size_t>(y * 16 + x)] = static_cast<std::uint8_t>(
                std::clamp(0.5f + (8.f - (static_cast<float>(x) + 0.5f)) / 16.f, 0.f, 1.f) * 255.f);
    field->Update(values.data(), 16, 4);
    auto sdf = std::make_shared<Material>("SdfText");
    sdf->SetColor("_OutlineColor", Color::Hex(0xff0000ffu));
    sdf->SetFloat("_OutlineWidth", 0.2f);  // out to the field's 0.3, at x 11.2
    Object& o = scene.GetScene().CreateObject("text");
    auto& glyphs = o.Add<QuadListRenderer>();
    glyphs.SetTexture(field);
    glyphs.SetMaterial(sdf);
    glyphs.SetColor(Color::White);
    glyphs.SetQuads(
        {{Rect{{-80.f, -20.f}, {80.f, 20.f}}, {0.f, 0.f}, {1.f, 1.f}, Color::White}});  // 10 px a texel
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 80 + 40, 90, 0xffffffffu);   // texel 4: the face
    EXPECT_PIXEL(shot, 80 + 96, 90, 0xff0000ffu);   // texel 9.6: the outline
    EXPECT_PIXEL(shot, 80 + 140, 90, 0x000000ffu);  // texel 14: outside

    // A shadow four texels to the right shows beyond the outline, under nothing else.
    sdf->SetColor("_ShadowColor", Color::Hex(0x0000ffffu));
    sdf->SetVector("_ShadowOffset", {4.f, 0.f, 0.f, 0.f});
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 80 + 96, 90, 0xff0000ffu);
    EXPECT_PIXEL(shot, 80 + 140, 90, 0x0000ffffu);  // texel 14 reads the field at texel 10
    EXPECT_PIXEL(shot, 80 + 40, 90, 0xffffffffu);

    // The plain coverage shader reads the same texture as alpha.
    glyphs.SetMaterial(std::make_shared<Material>("Text"));
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 80 + 5, 90, 0xf7f7f7ffu);
}

TEST_F(EffectScene, DebugShapesDrawOverEverythingWhileEnabled) {
    Box({0.f, 0.f}, {320.f, 180.f}, Color::Hex(0x303030ffu)).SetSortingLayer("Overlay");
    DebugDraw& debug = scene.GetRenderer().Debug();
    DebugDraw::Line({-100.f, 0.f}, {100.f, 0.f}, Color::Hex(0xff0000ffu));
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0x303030ffu) << "off by default";

    debug.SetEnabled(true);
    DebugDraw::Line({-100.f, 0.f}, {100.f, 0.f}, Color::Hex(0xff0000ffu));              // one frame
    DebugDraw::Box(Rect{{-50.f, -50.f}, {50.f, 50.f}}, Color::Hex(0x00ff00ffu), 0.5f);  // half a second
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0xff0000ffu);
    EXPECT_PIXEL(shot, 160, 40, 0x00ff00ffu);
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0x303030ffu);  // the one-frame line is gone
    EXPECT_PIXEL(shot, 160, 40, 0x00ff00ffu);
    scene.Frame(0.5);
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 40, 0x303030ffu);
    EXPECT_EQ(debug.LineCount(), 0u);
}

}  // namespace
}  // namespace engine
