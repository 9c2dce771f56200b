// Drawing checked on real pixels of an offscreen GL ES context: 320 x 180 pixels with a camera 180 world
// units tall, so one world unit is one pixel and world (0, 0) is the centre of the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>

#include "engine/render/art_library.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad_list_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "gpu_test_scene.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using gputest::GpuTestScene;

constexpr std::uint32_t Red = 0xff0000ffu, Green = 0x00ff00ffu, Blue = 0x0000ffffu, Black = 0x000000ffu,
                        White = 0xffffffffu;

/// Screen pixel of a world point in the 320 x 180 scene.
int Px(float x) {
    return static_cast<int>(x + 160.f);
}
int Py(float y) {
    return static_cast<int>(90.f - y);
}

struct PixelScene : ::testing::Test {
    GpuTestScene scene{320, 180};
    void SetUp() override {
        if (!scene.Ok()) GTEST_SKIP() << scene.Why();
        scene.AddCamera(180.f);
    }
    ArtLibrary& Art() { return scene.GetRenderer().Art(); }

    /// A solid rectangle of `size` world units centred at `at`.
    SpriteRenderer& Box(Vec3 at, Vec2 size, Color color, std::string name = "box") {
        Object& o = scene.GetScene().CreateObject(std::move(name));
        o.SetPosition(at);
        o.SetLocalScale(size);
        auto& r = o.Add<SpriteRenderer>(Art().White());
        r.SetColor(color);
        return r;
    }
    /// A picture made in memory where one pixel is one world unit.
    SpriteRef Picture(const std::string& name, int w, int h, auto&& colorAt) {
        Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.Set(x, y, colorAt(x, y));
        return Art().AddSprite(name, image, 1.f);
    }
};

TEST_F(PixelScene, SortingLayerThenOrderThenZThenCreation) {
    struct Case {
        const char* what;
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        bool aOnTop;
    };
    const Case cases[] = {
        {"later creation draws on top", "Default", 0, 0.f, "Default", 0, 0.f, false},
        {"higher sorting layer wins over creation", "Foreground", 0, 0.f, "Default", 0, 0.f, true},
        {"sorting layer wins over order", "UI", -5, 0.f, "Default", 100, 0.f, true},
        {"higher order in layer wins", "Default", 2, 0.f, "Default", 1, 0.f, true},
        {"order wins over z", "Default", 1, 10.f, "Default", 0, -10.f, true},
        {"nearer (lower) z wins over creation", "Default", 0, -1.f, "Default", 0, 1.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer& a = Box({0.f, 0.f, c.zA}, {40.f, 40.f}, Color::Hex(Red));
        SpriteRenderer& b = Box({0.f, 0.f, c.zB}, {40.f, 40.f}, Color::Hex(Blue));
        a.SetSortingLayer(c.layerA);
        a.SetOrderInLayer(c.orderA);
        b.SetSortingLayer(c.layerB);
        b.SetOrderInLayer(c.orderB);
        Image shot = scene.Frame();
        EXPECT_PIXEL(shot, 160, 90, c.aOnTop ? Red : Blue);
        a.GetObject().Destroy();
        b.GetObject().Destroy();
        scene.Frame();
    }
}

TEST_F(PixelScene, StencilMaskShowsReadersInsideOrOutside) {
    // A mask over the left half writes bit 4; a red reader fills the screen inside it, a blue one outside.
    Object& mask = scene.GetScene().CreateObject("mask");
    mask.SetPosition(Vec2(-80.f, 0.f));
    mask.SetLocalScale(Vec2(160.f, 180.f));
    auto& writer = mask.Add<SpriteRenderer>(Art().White());
    writer.SetMaterial(StencilWriterMaterial(4));
    writer.SetOrderInLayer(-1);
    SpriteRenderer& inside = Box({0.f, 0.f, 0.f}, {320.f, 180.f}, Color::Hex(Red));
    inside.SetMaterial(StencilReaderMaterial(4, true));
    SpriteRenderer& outside = Box({0.f, 0.f, 0.f}, {320.f, 180.f}, Color::Hex(Blue));
    outside.SetMaterial(StencilReaderMaterial(4, false));
    // A reader of another bit sees no mask at all.
    SpriteRenderer& other = Box({0.f, 60.f, 0.f}, {320.f, 20.f}, Color::Hex(Green));
    other.SetMaterial(StencilReaderMaterial(8, true));

    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 40, 120, Red);    // inside the mask: the invisible mask left the red reader
    EXPECT_PIXEL(shot, 280, 120, Blue);  // outside it
    EXPECT_PIXEL(shot, 40, 30, Red);     // bit 8 was never written: the green reader drew nothing
    EXPECT_PIXEL(shot, 280, 30, Blue);

    // A mask shaped by its picture's alpha: a disc.
    SpriteRef disc = Art().GetSprite("test/window_mask");
    writer.SetSprite(disc);
    mask.SetLocalScale(
        Vec2(128.f / disc->WorldSize().x));  // the picture's disc is 120 of 128 wide: 120 units
    mask.SetPosition(Vec2(0.f, 0.f));
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, Red);
    EXPECT_PIXEL(shot, 160 + 50, 90 + 50, Blue);  // inside the disc's bounding square, outside the disc
    EXPECT_PIXEL(shot, 160 + 55, 90, Red);
    EXPECT_PIXEL(shot, 160 + 65, 90, Blue);
}

TEST_F(PixelScene, AMaskInALaterCameraKeepsWhatEarlierCamerasDrew) {
    // The surface has no stencil: the first mask of a frame moves the frame to a layer with one.
    SpriteRenderer& left = Box({-80.f, 0.f, 0.f}, {160.f, 180.f}, Color::Hex(Red));
    left.GetObject().SetLayer(0);
    Camera::Settings overlay;
    overlay.orthographicSize = 90.f;
    overlay.clear = Camera::Clear::Nothing;
    overlay.cullingMask = 1u << 5;
    overlay.depth = 1;
    scene.GetScene().CreateObject("overlay camera").Add<Camera>(overlay);
    Object& mask = scene.GetScene().CreateObject("mask");
    mask.SetLayer(5);
    mask.SetPosition(Vec2(40.f, 0.f));
    mask.SetLocalScale(Vec2(80.f, 180.f));
    auto& writer = mask.Add<SpriteRenderer>(Art().White());
    writer.SetMaterial(StencilWriterMaterial(2));
    writer.SetOrderInLayer(-1);
    SpriteRenderer& reader = Box({0.f, 0.f, 0.f}, {320.f, 180.f}, Color::Hex(Blue));
    reader.GetObject().SetLayer(5);
    reader.SetMaterial(StencilReaderMaterial(2, true));
    scene.GetRenderer().Cameras().front()->settings.cullingMask = 1u << 0;

    for (int frame = 0; frame < 3; ++frame) {
        Image shot = scene.Frame();
        EXPECT_PIXEL(shot, 40, 90, Red);     // the first camera's, from before the mask
        EXPECT_PIXEL(shot, 200, 90, Blue);   // inside the mask
        EXPECT_PIXEL(shot, 280, 90, Black);  // outside it: the cleared screen
    }
    // Without masks the frames go back to the screen, and draw the same.
    mask.SetActive(false);
    reader.GetObject().SetActive(false);
    for (int frame = 0; frame < 40; ++frame) {
        Image shot = scene.Frame();
        EXPECT_PIXEL(shot, 40, 90, Red);
        EXPECT_PIXEL(shot, 200, 90, Black);
    }
    mask.SetActive(true);
    reader.GetObject().SetActive(true);
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 40, 90, Red);
    EXPECT_PIXEL(shot, 200, 90, Blue);
    EXPECT_PIXEL(shot, 280, 90, Black);
}

TEST_F(PixelScene, NineSliceKeepsCornersAndStretchesTheRest) {
    // 30 x 30 picture: 10-pixel red corners, green edges, blue centre.
    SpriteRef panel = Picture("panel", 30, 30, [](int x, int y) {
        bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
        return edgeX && edgeY ? Red : (edgeX || edgeY ? Green : Blue);
    });
    Art().SetBorder("panel", Vec4(10.f));
    ASSERT_EQ(panel->border, Vec4(10.f));
    Object& o = scene.GetScene().CreateObject("panel");
    auto& r = o.Add<SpriteRenderer>(panel, SpriteSettings{SpriteDrawMode::Sliced, {200.f, 100.f}});
    (void)r;
    Image shot = scene.Frame();
    // The panel spans x 60..260 and y 40..140 on screen.
    EXPECT_PIXEL(shot, 63, 43, Red);    // top-left corner
    EXPECT_PIXEL(shot, 256, 136, Red);  // bottom-right corner
    EXPECT_PIXEL(shot, 68, 43, Red);    // the corner keeps its 10 pixels
    EXPECT_PIXEL(shot, 100, 43, Green);
    EXPECT_PIXEL(shot, 160, 43, Green);  // the middle of the top edge
    EXPECT_PIXEL(shot, 63, 90, Green);   // the left edge
    EXPECT_PIXEL(shot, 160, 90, Blue);   // the stretched centre
    EXPECT_PIXEL(shot, 150, 55, Blue);
    EXPECT_PIXEL(shot, 58, 90, Black);  // outside

    // Smaller than its borders: the corners shrink together and meet in the middle.
    r.SetSize({10.f, 10.f});
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 157, 87, Red);
    EXPECT_PIXEL(shot, 162, 92, Red);
}

TEST_F(PixelScene, TilingRepeatsAndCutsTheLastTile) {
    // A 10 x 10 tile: red left half, blue right half. Tiled over 35 x 10 from x = 0.
    SpriteRef tile = Picture("tile", 10, 10, [](int x, int) { return x < 5 ? Red : Blue; });
    Object& o = scene.GetScene().CreateObject("wall");
    auto& r = o.Add<SpriteRenderer>(tile, SpriteSettings{SpriteDrawMode::Tiled, {35.f, 10.f}});
    Art().SetPivot("tile", {0.f, 0.f});
    (void)r;
    Image shot = scene.Frame();
    int y = Py(5.f);
    for (int x : {2, 12, 22, 32}) EXPECT_PIXEL(shot, Px(0.f) + x, y, Red);
    for (int x : {7, 17, 27}) EXPECT_PIXEL(shot, Px(0.f) + x, y, Blue);
    EXPECT_PIXEL(shot, Px(0.f) + 36, y, Black);  // cut at 35: the fourth tile shows its red half only
    EXPECT_PIXEL(shot, Px(0.f) + 2, Py(12.f), Black);
}

TEST_F(PixelScene, FlipMirrorsAboutThePivot) {
    SpriteRef half = Picture("half", 20, 10, [](int x, int) { return x < 10 ? Red : Blue; });
    Object& o = scene.GetScene().CreateObject("flip");
    auto& r = o.Add<SpriteRenderer>(half);
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, Px(-5.f), Py(0.f), Red);
    EXPECT_PIXEL(shot, Px(5.f), Py(0.f), Blue);
    r.SetFlipX(true);
    shot = scene.Frame();
    EXPECT_PIXEL(shot, Px(-5.f), Py(0.f), Blue);
    EXPECT_PIXEL(shot, Px(5.f), Py(0.f), Red);
    // A negative scale mirrors too (the object's transform).
    r.SetFlipX(false);
    o.SetLocalScale(Vec2(-1.f, 1.f));
    shot = scene.Frame();
    EXPECT_PIXEL(shot, Px(-5.f), Py(0.f), Blue);
}

TEST_F(PixelScene, ColourTintAndPremultipliedBlending) {
    Box({0.f, 0.f, 0.f}, {40.f, 40.f}, Color::Hex(White));
    Box({0.f, 0.f, 0.f}, {40.f, 40.f}, Color{1.f, 0.f, 0.f, 0.5f});  // half-transparent red over white
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0xff8080ffu);
}

TEST_F(PixelScene, APictureDrawnNearItsSizeStaysSharpAndShrunkFarItIsAveraged) {
    // Stripes one texel wide: their contrast along a row shows what was sampled.
    SpriteRef stripes = Picture("stripes", 128, 32, [](int x, int) { return x % 2 ? White : Black; });
    Object& o = scene.GetScene().CreateObject("stripes");
    o.SetPosition({0.3f, 0.f, 0.f});  // pixel centres off the texels' edges
    o.Add<SpriteRenderer>(stripes);
    auto contrast = [&](float scale) {
        o.SetLocalScale(Vec2(scale));
        Image shot = scene.Frame();
        int low = 255, high = 0;
        for (int x = Px(-20.f * scale); x < Px(20.f * scale); ++x) {
            int red = static_cast<int>(shot.At(x, Py(0.f)) >> 24);
            low = std::min(low, red);
            high = std::max(high, red);
        }
        return std::pair(low, high);
    };
    // Five texels to three pixels: the full-size level alone, so the stripes still show (through
    // mipmaps they would mostly have blended to grey).
    auto [low, high] = contrast(0.6f);
    EXPECT_GT(high - low, 120);
    // A quarter of its size: its mipmaps, an even grey rather than stripes picked at random.
    std::tie(low, high) = contrast(0.25f);
    EXPECT_LT(high - low, 24);
    EXPECT_NEAR((low + high) / 2, 128, 12);
    std::tie(low, high) = contrast(0.6f);
    EXPECT_GT(high - low, 120) << "back to the full-size level";
}

TEST_F(PixelScene, MissingPictureLogsOnceAndDrawsAPlaceholder) {
    int errors = 0;
    scene.engine.GetLog().AddListener([&](LogKind kind, std::string_view message) {
        if (kind == LogKind::Error && message.find("no/such/picture") != std::string_view::npos) ++errors;
    });
    for (int i = 0; i < 3; ++i) {
        Object& o = scene.GetScene().CreateObject("missing");
        o.SetLocalScale(Vec2(64.f));
        o.Add<SpriteRenderer>(std::string_view("no/such/picture"));
    }
    Image shot = scene.Frame();
    scene.Frame();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Art().Missing(), std::vector<std::string>{"no/such/picture"});
    // The 32-pixel checkerboard of magenta and white, drawn 64 pixels wide.
    EXPECT_PIXEL(shot, 160 - 30, 90 - 30, White);
    EXPECT_PIXEL(shot, 160 - 14, 90 - 30, 0xff00ffffu);
}

TEST(PictureArrival, ALargePictureWithClearEdgesDrawsRightInTheFrameItArrives) {
    // Large enough a screen that the picture loads at half its pixels and still gets a texture of its
    // own; one unit is one pixel.
    GpuTestScene scene(1024, 576);
    if (!scene.Ok()) GTEST_SKIP() << scene.Why();
    scene.AddCamera(576.f);
    // Clear but for a block, red on its left and green on its right: its texture keeps the block.
    Image field(2080, 520, 0u);
    for (int y = 200; y < 320; ++y)
        for (int x = 800; x < 1280; ++x) field.Set(x, y, x < 1040 ? Red : Green);
    lumiro_test::TempFolder folder{"art"};
    ASSERT_TRUE(SavePng(field, (folder.path / "field.png").string()));
    ArtLibrary& art = scene.GetRenderer().Art();
    // Named by its way from the game's art folder.
    std::string name = std::filesystem::relative(folder.path / "field", art.Directory()).generic_string();
    Object& o = scene.GetScene().CreateObject("field");
    // 260 x 65 pixels: the block at x -30 to 30 and y -7.5 to 7.5.
    o.SetLocalScale(Vec2(260.f * art.PixelsPerUnit() / 2080.f));
    auto& picture = o.Add<SpriteRenderer>(std::string_view(name));
    Object& box = scene.GetScene().CreateObject("box");
    box.SetLocalScale(Vec2(10.f));
    box.Add<SpriteRenderer>(art.White());
    Object& far = scene.GetScene().CreateObject("far");
    far.SetPosition({900.f, 0.f});
    far.Add<SpriteRenderer>(art.White());

    Image shot = scene.Frame();
    EXPECT_EQ(picture.GetSprite()->texture->Width(), 240 + 8)
        << "the block's 480 pixels halved, and a margin";
    // Drawn from the texture coordinates of the kept part, which came while the frame was built.
    EXPECT_PIXEL(shot, 512 - 15, 288, Red);
    EXPECT_PIXEL(shot, 512 + 15, 288, Green);
    EXPECT_PIXEL(shot, 512 - 45, 288, Black);
    EXPECT_PIXEL(shot, 512, 288 - 20, Black);
    EXPECT_PIXEL(shot, 512, 288 - 2, White);  // the box over it
    // Its renderers count once, though their geometry was made twice.
    const RenderStats& stats = scene.GetRenderer().Stats();
    EXPECT_EQ(stats.considered, 3);
    EXPECT_EQ(stats.visible, 2);
    EXPECT_EQ(stats.culled, 1);
    EXPECT_EQ(stats.drawCalls, 2);
}

TEST_F(PixelScene, TextureUpdatedFromThePixelsOfEachFrame) {
    TextureRef canvas = Art().CreateTexture("canvas", 4, 4, TextureSettings{false, false});
    Object& o = scene.GetScene().CreateObject("canvas");
    o.SetLocalScale(Vec2(40.f));
    auto& quads = o.Add<QuadListRenderer>();
    quads.SetTexture(canvas);
    quads.SetQuads({{Rect{{-0.5f, -0.5f}, {0.5f, 0.5f}}, {0.f, 0.f}, {1.f, 1.f}, Color::White}});
    for (std::uint32_t colour : {Red, Green, Blue}) {
        Image pixels(4, 4, colour);
        canvas->Update(pixels);
        Image shot = scene.Frame();
        EXPECT_PIXEL(shot, 160, 90, colour);
    }
    // A region update changes only its pixels: the top-left quarter becomes white, taken from a
    // 4-pixel-wide picture (rows 4 pixels apart).
    std::vector<std::uint8_t> white(4 * 4 * 4, 0xff);
    canvas->UpdateRegion(0, 0, 2, 2, white.data(), 4);
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 150, 80, White);
    EXPECT_PIXEL(shot, 170, 100, Blue);
}

TEST_F(PixelScene, MeshDrawsItsTrianglesWithVertexColours) {
    Object& o = scene.GetScene().CreateObject("mesh");
    auto& mesh = o.Add<MeshRenderer>();
    Vec2 square[] = {{-50.f, -50.f}, {50.f, -50.f}, {50.f, 50.f}, {-50.f, 50.f}};
    mesh.SetPolygon(square, Color::Hex(Green));
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, Px(-45.f), Py(45.f), Green);
    EXPECT_PIXEL(shot, Px(45.f), Py(-45.f), Green);
    EXPECT_PIXEL(shot, Px(60.f), Py(0.f), Black);
    // One triangle, red to blue along x.
    mesh.SetMesh({{{-50.f, -50.f}, {0.f, 0.f}, Color::Hex(Red)},
                  {{50.f, -50.f}, {0.f, 0.f}, Color::Hex(Blue)},
                  {{50.f, 50.f}, {0.f, 0.f}, Color::Hex(Blue)}},
                 {0, 1, 2});
    shot = scene.Frame();
    EXPECT_PIXEL(shot, Px(-45.f), Py(-48.f), 0xf3000cffu);
    EXPECT_PIXEL(shot, Px(-45.f), Py(45.f), Black);  // the other half of the square is empty now
}

TEST_F(PixelScene, LineHasGradientWidthAndRoundedJoins) {
    Object& o = scene.GetScene().CreateObject("line");
    auto& line = o.Add<LineRenderer>();
    line.SetTexture(Art().White()->texture);  // hard edges, to measure the width exactly
    line.SetWidth(20.f, 20.f);
    line.SetColors(Color::Hex(Red), Color::Hex(Blue));
    // An L: right along y = 0 for 100, then up for 100.
    line.SetPoints({{-100.f, 0.f}, {0.f, 0.f}, {0.f, 100.f}});
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, Px(-98.f), Py(0.f), Red);
    EXPECT_PIXEL(shot, Px(-50.f), Py(8.f), 0xbf0040ffu);  // a quarter of the way: three quarters red
    EXPECT_PIXEL(shot, Px(-50.f), Py(12.f), Black);       // the width is 20
    EXPECT_PIXEL(shot, Px(5.f), Py(85.f), 0x1a00e5ffu);
    // The outer corner is rounded: filled along the diagonal at radius 9, empty at the square's corner.
    EXPECT_FALSE(gputest::Near(shot.At(Px(6.f), Py(-6.f)), Black));
    EXPECT_PIXEL(shot, Px(9.f), Py(-9.f), Black);
    // The inner corner is filled up to the mitre.
    EXPECT_FALSE(gputest::Near(shot.At(Px(-9.f), Py(9.f)), Black));
}

}  // namespace
}  // namespace engine
