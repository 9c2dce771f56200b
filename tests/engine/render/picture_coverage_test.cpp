// Leaving out the transparent parts of pictures: what is measured, and that drawing only those parts
// gives the same pixels and bounds.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/picture_coverage.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "gpu_test_scene.h"

namespace engine {
namespace {

/// A transparent picture with opaque squares of `size` texels at the given top-left corners.
Image Blobs(int w, int h, std::initializer_list<std::pair<int, int>> corners, int size) {
    Image image(w, h, 0u);
    for (auto [cx, cy] : corners)
        for (int y = cy; y < cy + size; ++y)
            for (int x = cx; x < cx + size; ++x) image.Set(x, y, 0xff0000ffu);
    return image;
}

bool Covers(const std::vector<Rect>& rects, Vec2 fraction) {
    for (const Rect& r : rects)
        if (r.Contains(fraction)) return true;
    return false;
}

TEST(PictureCoverage, FindsWhatShowsWithAMarginAndGivesUpWhereCuttingDoesNotPay) {
    // Two blobs in opposite corners of a 256 x 256 picture: only around them is drawn.
    Image blobs = Blobs(256, 256, {{10, 10}, {200, 220}}, 20);
    PictureCoverage c = MeasureCoverage(blobs, {256.f, 256.f});
    EXPECT_FALSE(c.opaque);
    ASSERT_FALSE(c.rects.empty());
    auto frac = [](float x, float y) { return Vec2(x / 256.f, 1.f - y / 256.f); };
    EXPECT_TRUE(Covers(c.rects, frac(20.f, 20.f)));
    EXPECT_TRUE(Covers(c.rects, frac(3.f, 3.f)));  // the margin before the first blob
    EXPECT_TRUE(Covers(c.rects, frac(210.f, 230.f)));
    EXPECT_TRUE(Covers(c.rects, frac(255.5f, 255.5f)));  // the last cells reach the picture's edge
    EXPECT_FALSE(Covers(c.rects, frac(128.f, 128.f)));   // nothing in between
    EXPECT_FALSE(Covers(c.rects, frac(240.f, 20.f)));
    float area = 0.f;
    for (const Rect& r : c.rects) {
        EXPECT_GE(r.min.x, 0.f);
        EXPECT_LE(r.max.y, 1.f);
        area += r.Size().x * r.Size().y;
    }
    EXPECT_LE(area, 0.125f);  // two blocks of 2 x 2 cells of 32 texels

    struct Case {
        const char* what;
        Image image;
        bool opaque, cut, empty;
    };
    Image solid(64, 64, 0x336699ffu);
    Image almost = Blobs(64, 64, {{0, 0}}, 60);  // nearly all covered: not worth cutting
    Image clear(64, 64, 0u);
    Case cases[] = {{"opaque", solid, true, false, false},
                    {"almost covered", almost, false, false, false},
                    {"transparent", clear, false, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PictureCoverage m = MeasureCoverage(k.image, {64.f, 64.f});
        EXPECT_EQ(m.opaque, k.opaque);
        EXPECT_EQ(!m.rects.empty(), k.cut);
        EXPECT_EQ(m.empty, k.empty);
    }
}

TEST(PictureCoverage, DrawingOnlyWhatShowsGivesTheSamePixelsAndBounds) {
    gputest::GpuTestScene scene(320, 180);
    if (!scene.Ok()) GTEST_SKIP() << scene.Why();
    scene.AddCamera(180.f);
    Renderer& renderer = scene.GetRenderer();
    // 512 x 256 with two blobs and a faint line down the middle, four texels a world unit; tiled and
    // flipped over a backdrop.
    Image picture = Blobs(512, 256, {{16, 16}, {360, 120}}, 96);
    for (int y = 0; y < 256; ++y) picture.Set(250, y, 0x00ff0080u);
    SpriteRef sprite = renderer.Art().AddSprite("blobs", picture, 4.f);
    ASSERT_FALSE(sprite->coverage.empty());

    Object& back = scene.GetScene().CreateObject("back");
    back.SetLocalScale({300.f, 160.f});
    back.Add<SpriteRenderer>(renderer.Art().White()).SetColor(Color{0.2f, 0.3f, 0.4f, 1.f});
    Object& tiled = scene.GetScene().CreateObject("tiled");
    tiled.SetPosition({-20.f, 10.f, 0.f});
    auto& t = tiled.Add<SpriteRenderer>(sprite, SpriteSettings{SpriteDrawMode::Tiled, {270.f, 100.f}});
    t.SetColor(Color{1.f, 1.f, 1.f, 0.8f});
    Object& flipped = scene.GetScene().CreateObject("flipped");
    flipped.SetPosition({40.f, -40.f, 0.f});
    auto& f = flipped.Add<SpriteRenderer>(sprite);
    f.SetFlipX(true);
    f.SetOrderInLayer(1);

    Image trimmed = scene.Frame();
    Rect tiledBounds = t.WorldBounds(), flippedBounds = f.WorldBounds();
    // A material that marks the stencil wherever it draws must draw the whole quads.
    auto whole = std::make_shared<Material>();
    whole->stencil.writeMask = 0x80;
    whole->stencil.reference = 0x80;
    t.SetMaterial(whole);
    f.SetMaterial(whole);
    Image full = scene.Frame();
    EXPECT_EQ(t.WorldBounds(), tiledBounds);
    EXPECT_EQ(f.WorldBounds(), flippedBounds);
    int differing = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (!gputest::Near(trimmed.At(x, y), full.At(x, y), 2)) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST(PictureCoverage, ASpriteThatLearnsWhereItShowsIsBuiltAgainTrimmed) {
    // As a picture decoded after its sprite was made: first drawn whole, then only its pieces.
    SimulatedClock clock;
    Engine engine(clock);
    Scene& scene = engine.GetWorld().ActiveScene();
    scene.CreateObject("camera").Add<Camera>();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "late";
    sprite->pixelSize = Vec2(256.f, 128.f);
    sprite->pixelsPerUnit = 100.f;
    scene.CreateObject("picture").Add<SpriteRenderer>(sprite);
    engine.RunFrame(1.0 / 60.0);
    EXPECT_EQ(engine.GetRenderer().Stats().vertices, 4u);
    sprite->coverage = {Rect{{0.f, 0.f}, {0.25f, 0.5f}}, Rect{{0.75f, 0.5f}, {1.f, 1.f}}};
    ++sprite->version;
    engine.RunFrame(1.0 / 60.0);
    EXPECT_EQ(engine.GetRenderer().Stats().vertices, 8u);
}

TEST(PictureCoverage, OpaqueDrawingsAreMarkedSoTheyNeedNoBlending) {
    gputest::GpuTestScene scene(320, 180);
    if (!scene.Ok()) GTEST_SKIP() << scene.Why();
    scene.AddCamera(180.f);
    Renderer& renderer = scene.GetRenderer();
    renderer.RecordBatches(true);
    Object& o = scene.GetScene().CreateObject("box");
    o.SetLocalScale({40.f, 40.f});
    auto& box = o.Add<SpriteRenderer>(renderer.Art().White());
    (void)scene.Frame();
    ASSERT_EQ(renderer.RecordedBatches().size(), 1u);
    EXPECT_TRUE(renderer.RecordedBatches()[0].opaque);
    box.SetColor(Color{1.f, 0.f, 0.f, 0.5f});
    Image shot = scene.Frame();
    EXPECT_FALSE(renderer.RecordedBatches()[0].opaque);
    EXPECT_PIXEL(shot, 160, 90, 0x800000ffu);
}

}  // namespace
}  // namespace engine
