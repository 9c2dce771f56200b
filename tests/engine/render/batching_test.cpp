// Culling, batching and draw calls. The culling and batch counts need no GPU; draw calls are counted on
// an offscreen context.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "gpu_test_scene.h"

namespace engine {
namespace {

struct HeadlessScene : ::testing::Test {
    SimulatedClock clock;
    Engine engine{clock};
    Renderer& renderer = engine.GetRenderer();
    Scene& scene = engine.GetWorld().ActiveScene();

    Camera& AddCamera(Vec2 at, float height) {
        Object& o = scene.CreateObject("camera");
        o.SetPosition(at);
        Camera::Settings s;
        s.orthographicSize = height / 2.f;
        return o.Add<Camera>(s);
    }
    SpriteRenderer& Dot(Vec2 at, int layer = 0) {
        Object& o = scene.CreateObject("dot");
        o.SetPosition(at);
        o.SetLayer(layer);
        return o.Add<SpriteRenderer>(renderer.Art().White());
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        engine.RunFrame(1.0 / 60.0);
    }
};

TEST_F(HeadlessScene, CullsAgainstTheViewAndTheLayerMask) {
    renderer.SetTargetSize(1920, 1080);
    Camera& camera = AddCamera({0.f, 0.f}, 10.f);  // sees x in [-8.9, 8.9], y in [-5, 5]
    for (int i = 0; i < 10; ++i) Dot({-8.f + static_cast<float>(i) * 1.7f, 0.f});
    Dot({12.f, 0.f});
    Dot({0.f, 7.f});
    Dot({-9.6f, 0.f});   // its half-unit edge still reaches -9.1: outside
    Dot({0.f, -5.4f});   // reaches -4.9: inside
    Dot({0.f, 0.f}, 5);  // on layer 5
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 12);
    EXPECT_EQ(renderer.Stats().culled, 3);
    EXPECT_EQ(renderer.Stats().drawCalls, 0) << "no GPU, no draw calls";
    EXPECT_EQ(renderer.Stats().batches, 1);

    camera.settings.cullingMask = ~(1u << 5);
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 11);
    EXPECT_EQ(renderer.Stats().culled, 4);

    // The view follows the camera's object, and disabled renderers are not considered at all.
    camera.GetObject().SetPosition(Vec2(12.f, 0.f));
    for (auto* r : engine.GetWorld().FindAll<SpriteRenderer>())
        if (r->GetObject().Position2().x < 0.f) r->SetEnabled(false);
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 4);  // x = 3.9, 5.6, 7.3 and 12: the view starts at 3.1
    EXPECT_EQ(renderer.Stats().considered, 9);
}

TEST_F(HeadlessScene, FarRenderersAreSeenAsSoonAsTheyMoveInAndSoonWhenTheyGrowIn) {
    renderer.SetTargetSize(1920, 1080);
    AddCamera({0.f, 0.f}, 10.f);  // sees x in [-8.9, 8.9]; "far" is beyond a view's width more
    SpriteRenderer& mover = Dot({60.f, 0.f});
    SpriteRenderer& grower = Dot({40.f, 0.f});
    grower.SetDrawMode(SpriteDrawMode::Sliced);
    grower.SetSize({1.f, 1.f});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(renderer.Stats().visible, 0);

    mover.GetObject().SetPosition(Vec2(0.f, 0.f));
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 1) << "a move is seen the frame it happens";

    // A long bar moving far off stays out; the frame a move or a turn brings only its end in, it shows.
    SpriteRenderer& bar = Dot({30.f, 20.f});
    bar.SetDrawMode(SpriteDrawMode::Sliced);
    bar.SetSize({20.f, 0.2f});
    for (int i = 0; i < 10; ++i) {
        bar.GetObject().SetPosition(Vec2(30.f + static_cast<float>(i), 20.f));
        Frame();
        EXPECT_EQ(renderer.Stats().visible, 1);
    }
    bar.GetObject().SetPosition(Vec2(18.5f, 0.f));  // reaches x = 8.5
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 2);
    bar.GetObject().SetPosition(Vec2(19.5f, 0.f));
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 1);
    bar.GetObject().SetPosition(Vec2(0.f, 14.5f));
    bar.GetObject().SetRotation(90.f);  // upright: reaches y = 4.5
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 2);
    bar.SetEnabled(false);

    // Standing still, it grows from x = 40 to reach past x = 0: drawn within a few frames.
    grower.SetSize({81.f, 1.f});
    int frames = 0;
    while (renderer.Stats().visible < 2 && frames < 20) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(renderer.Stats().visible, 2);
    EXPECT_LE(frames, 8);
}

TEST_F(HeadlessScene, ACameraHasInSightWhatLiesWithinAViewOfItsPicture) {
    renderer.SetTargetSize(1920, 1080);
    Camera& camera = AddCamera({0.f, 0.f}, 10.f);  // sees x in [-8.9, 8.9]: in sight up to 26.7
    SpriteRenderer& shown = Dot({0.f, 0.f});
    SpriteRenderer& beside = Dot({20.f, 0.f});
    SpriteRenderer& far = Dot({60.f, 0.f});
    SpriteRenderer& hidden = Dot({0.f, 0.f}, 5);
    EXPECT_TRUE(far.InSight()) << "nothing is drawn yet";
    Frame();
    EXPECT_TRUE(far.InSight()) << "nor was it built: where it lies was not known";
    Frame();
    EXPECT_TRUE(shown.InSight());
    EXPECT_TRUE(beside.InSight());
    EXPECT_FALSE(far.InSight());
    EXPECT_TRUE(hidden.InSight());
    camera.settings.cullingMask = ~(1u << 5);
    Frame();
    EXPECT_FALSE(hidden.InSight()) << "on a layer no camera draws";

    // A move in is seen the frame it is drawn; one out, from the next frame on.
    far.GetObject().SetPosition(Vec2(25.f, 0.f));
    Frame();
    EXPECT_TRUE(far.InSight());
    shown.GetObject().SetPosition(Vec2(0.f, 40.f));
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_FALSE(shown.InSight());
    }
    // A rectangle that is no picture (where a hazard can go) is judged as a picture there would be.
    EXPECT_TRUE(renderer.InSight(Rect::FromCenter({26.f, 0.f}, Vec2(1.f)), 0));
    EXPECT_FALSE(renderer.InSight(Rect::FromCenter({28.f, 0.f}, Vec2(1.f)), 0));
    EXPECT_TRUE(renderer.InSight({{20.f, 0.f}, {90.f, 1.f}}, 0)) << "a far end does not hide the near one";
    EXPECT_FALSE(renderer.InSight(Rect::FromCenter({0.f, 0.f}, Vec2(1.f)), 5)) << "a layer no camera draws";
    // Frames not drawn: all is taken as seen.
    engine.SetDrawing(false);
    EXPECT_TRUE(shown.InSight());
    EXPECT_TRUE(hidden.InSight());
    EXPECT_TRUE(renderer.InSight(Rect::FromCenter({60.f, 0.f}, Vec2(1.f)), 5));
}

TEST_F(HeadlessScene, ALongStripSeenFromAMovingCameraShowsWhatAFullCheckWouldShow) {
    // Dots along 400 units: still ones, ones moved now and then, ones that bob every frame and ones
    // carried by a parent, seen from a camera that sweeps along. Each frame draws exactly the dots
    // whose squares meet the view, however long ago each was last looked at.
    renderer.SetTargetSize(1920, 1080);
    Camera& camera = AddCamera({0.f, 0.f}, 10.f);  // half a view: 8.89 by 5
    std::vector<Object*> dots;
    Object& carrier = scene.CreateObject("carrier");
    for (int i = 0; i < 400; ++i) {
        SpriteRenderer& dot = Dot({static_cast<float>(i), static_cast<float>(i % 13) - 6.f});
        if (i % 7 == 0) dot.GetObject().SetParent(&carrier);
        dots.push_back(&dot.GetObject());
    }
    auto expected = [&] {
        Vec2 c = camera.GetObject().Position2();
        int n = 0;
        for (Object* o : dots) {
            Vec2 p = o->Position2();
            if (std::abs(p.x - c.x) < 16.f / 9.f * 5.f + 0.5f && std::abs(p.y - c.y) < 5.5f) ++n;
        }
        return n;
    };
    for (int frame = 0; frame < 600; ++frame) {
        camera.GetObject().SetPosition(Vec2(static_cast<float>(frame) * 0.7f, std::sin(frame * 0.05f) * 3.f));
        for (size_t i = 3; i < dots.size(); i += 11) {
            Vec2 p = dots[i]->LocalPosition();
            dots[i]->SetLocalPosition(Vec3(p.x, p.y + (frame % 2 == 0 ? 0.3f : -0.3f), 0.f));
        }
        if (frame % 50 == 0)
            dots[static_cast<size_t>(frame) % dots.size()]->SetPosition(Vec2(frame * 0.7f + 4.f, 0.f));
        if (frame >= 300) carrier.SetPosition(Vec2(-static_cast<float>(frame - 300) * 0.4f, 0.f));
        Frame();
        ASSERT_EQ(renderer.Stats().visible, expected()) << "frame " << frame;
        ASSERT_EQ(renderer.Stats().considered, 400);
    }
}

/// A unit square that counts its builds; Reshape asks for another, as a particle effect does each step.
class CountingSquare final : public Renderable {
public:
    int builds = 0;
    void Reshape() { MarkDirty(); }

protected:
    void Build(Geometry& out) override {
        ++builds;
        for (Vec2 p : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)})
            out.vertices.push_back({p, Vec2(0.f), 0xffffffffu, Vec2(0.f)});
        out.quads = true;
    }
    [[nodiscard]] Texture* MainTexture() const override { return nullptr; }
};

TEST_F(HeadlessScene, ARendererClippedOutsideTheViewIsNeitherBuiltNorDrawn) {
    renderer.SetTargetSize(1920, 1080);
    AddCamera({0.f, 0.f}, 10.f);  // sees x in [-8.9, 8.9]
    Object& o = scene.CreateObject("dust");
    o.SetPosition(Vec2(12.f, 0.f));
    auto& square = o.Add<CountingSquare>();
    square.SetClipRect(Rect{{10.f, -1.f}, {14.f, 1.f}});
    // Its shape and place change every frame, yet nothing it could draw is in view.
    for (int i = 0; i < 40; ++i) {
        square.Reshape();
        o.SetPosition(Vec2(12.f - 0.01f * static_cast<float>(i), 0.f));
        Frame();
        EXPECT_EQ(renderer.Stats().visible, 0);
    }
    EXPECT_EQ(square.builds, 0);
    // Once the clip reaches the view, the square shows as far as the clip lets it.
    square.SetClipRect(Rect{{8.f, -1.f}, {14.f, 1.f}});
    o.SetPosition(Vec2(8.f, 0.f));
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 1);
    EXPECT_EQ(square.builds, 1);
}

TEST_F(HeadlessScene, AnUnbuiltClippedRendererShowsOnceItsClipMeetsTheView) {
    renderer.SetTargetSize(1920, 1080);
    Camera& camera = AddCamera({0.f, 0.f}, 10.f);  // sees x in [-8.9, 8.9]
    Object& o = scene.CreateObject("dust");
    o.SetPosition(Vec2(60.f, 0.f));
    auto& square = o.Add<CountingSquare>();
    square.SetClipRect(Rect{{58.f, -1.f}, {62.f, 1.f}});
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(renderer.Stats().visible, 0);
    EXPECT_EQ(square.builds, 0);
    // The camera comes to it: still and never built, it is found by its clip rectangle.
    camera.GetObject().SetPosition(Vec2(60.f, 0.f));
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 1);
    EXPECT_EQ(square.builds, 1);
    // Another, standing in view but clipped away, shows in the frame its clip is moved onto it.
    Object& other = scene.CreateObject("dust");
    other.SetPosition(Vec2(0.f, 0.f));
    auto& hidden = other.Add<CountingSquare>();
    hidden.SetClipRect(Rect{{200.f, -1.f}, {204.f, 1.f}});
    camera.GetObject().SetPosition(Vec2(0.f, 0.f));
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(renderer.Stats().visible, 0);
    EXPECT_EQ(hidden.builds, 0);
    hidden.SetClipRect(Rect{{-1.f, -1.f}, {1.f, 1.f}});
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 1);
    EXPECT_EQ(hidden.builds, 1);
}

TEST_F(HeadlessScene, AClipRectangleCutsOnlyWhatCrossesItsEdges) {
    AddCamera({0.f, 0.f}, 10.f);
    auto& square = scene.CreateObject("square").Add<CountingSquare>();  // x and y in [-0.5, 0.5]
    struct Case {
        Rect clip;
        size_t indices;
    };
    for (const Case& c : {Case{{{-2.f, -2.f}, {2.f, 2.f}}, 6},       // around it: drawn whole
                          Case{{{-0.5f, -2.f}, {2.f, 2.f}}, 6},      // an edge on its edge: still whole
                          Case{{{0.f, -2.f}, {2.f, 2.f}}, 9},        // its right half: both triangles cut
                          Case{{{0.5f, -2.f}, {2.f, 2.f}}, 0},       // only touching it: nothing
                          Case{{{-2.f, -2.f}, {2.f, -0.6f}}, 0}}) {  // below it: nothing
        square.SetClipRect(c.clip);
        Frame();
        EXPECT_EQ(renderer.Stats().indices, c.indices) << c.clip.min.x << " " << c.clip.max.y;
    }
}

TEST_F(HeadlessScene, RotatedCameraSeesItsRotatedView) {
    renderer.SetTargetSize(200, 100);
    Camera& camera = AddCamera({0.f, 0.f}, 10.f);  // 20 x 10 units
    Dot({0.f, 9.f});
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 0);
    camera.GetObject().SetRotation(90.f);
    Frame();
    EXPECT_EQ(renderer.Stats().visible, 1);
}

TEST_F(HeadlessScene, MergesOnlyConsecutiveDrawsOfEqualState) {
    AddCamera({0.f, 0.f}, 10.f);
    auto other = std::make_shared<Material>("Outline");
    // Default, default, outline, default: three batches, as the outline sits between the others.
    for (int i = 0; i < 4; ++i) {
        auto& r = Dot({0.f, 0.f});
        r.SetOrderInLayer(i);
        if (i == 2) r.SetMaterial(other);
    }
    Frame();
    EXPECT_EQ(renderer.Stats().batches, 3);
    // A clip rectangle cuts the geometry, which still batches; under a turned camera it is a scissor,
    // which takes part in the state.
    auto dots = engine.GetWorld().FindAll<SpriteRenderer>();
    for (auto* r : dots) r->SetMaterial(nullptr);
    dots[0]->SetClipRect(Rect{{-1.f, -1.f}, {1.f, 0.f}});
    Frame();
    EXPECT_EQ(renderer.Stats().batches, 1);
    engine.GetWorld().FindAll<Camera>().front()->GetObject().SetRotation(30.f);
    Frame();
    EXPECT_EQ(renderer.Stats().batches, 2);
}

TEST_F(HeadlessScene, DrawsThatDoNotCoverEachOtherJoinAnEarlierBatchOfTheirState) {
    AddCamera({0.f, 0.f}, 10.f);
    auto other = std::make_shared<Material>("Outline");
    // Default, outline, default, outline along a row, apart: two batches in all.
    for (int i = 0; i < 4; ++i) {
        auto& r = Dot({static_cast<float>(i) * 2.f - 3.f, 0.f});
        r.SetOrderInLayer(i);
        if (i % 2 == 1) r.SetMaterial(other);
    }
    Frame();
    EXPECT_EQ(renderer.Stats().batches, 2);
    // The third over the second: it cannot be drawn before it, so three batches.
    auto dots = engine.GetWorld().FindAll<SpriteRenderer>();
    for (auto* r : dots)
        if (r->OrderInLayer() == 2) r->GetObject().SetPosition(Vec2(-1.f, 0.f));
    Frame();
    EXPECT_EQ(renderer.Stats().batches, 3);
}

TEST_F(HeadlessScene, CopiesOfAMaterialBatchTogetherUnlessAValueDiffers) {
    AddCamera({0.f, 0.f}, 10.f);
    auto base = std::make_shared<Material>("Outline");
    base->SetColor("_OutlineColor", Color::Black);
    base->SetFloat("_OutlineWidth", 3.f);
    for (int i = 0; i < 3; ++i) Dot({0.f, 0.f}).SetOrderInLayer(i);
    auto dots = engine.GetWorld().FindAll<SpriteRenderer>();
    for (auto* r : dots) r->SetMaterial(base->Clone());
    Frame();
    EXPECT_EQ(renderer.Stats().batches, 1);

    // A different value, blending or stencil in the middle one splits it off.
    auto wider = base->Clone();
    wider->SetFloat("_OutlineWidth", 4.f);
    auto added = base->Clone();
    added->blend = BlendMode::Additive;
    auto masked = base->Clone();
    masked->stencil.test = StencilTest::Equal;
    for (const MaterialRef& odd : {wider, added, masked}) {
        for (auto* r : dots) r->SetMaterial(r->OrderInLayer() == 1 ? odd : base->Clone());
        Frame();
        EXPECT_EQ(renderer.Stats().batches, 3);
    }
}

TEST_F(HeadlessScene, NullRendererRunsWithoutAGpu) {
    EXPECT_FALSE(renderer.HasGpu());
    AddCamera({0.f, 0.f}, 10.f);
    Dot({0.f, 0.f});
    Frame();
    EXPECT_EQ(renderer.Stats().cameras, 1);
    Image shot = renderer.ReadPixels();
    EXPECT_EQ(shot.width, 1920);
    EXPECT_EQ(shot.height, 1080);
    // Art still loads, for its sizes.
    EXPECT_EQ(renderer.Art().GetSprite("test/ball")->WorldSize(), Vec2(1.f));
}

TEST(RenderBatching, ManySpritesOfOneAtlasGoOutInOneDrawCall) {
    gputest::GpuTestScene scene(320, 180);
    if (!scene.Ok()) GTEST_SKIP() << scene.Why();
    Renderer& renderer = scene.GetRenderer();
    scene.AddCamera(18.f);
    const char* pictures[] = {"test/ball", "test/star", "test/panel", "test/tile"};
    for (int i = 0; i < 2000; ++i) {
        Object& o = scene.GetScene().CreateObject("sprite");
        o.SetPosition(Vec3(static_cast<float>(i % 50) * 0.6f - 15.f, static_cast<float>(i / 50) * 0.4f - 8.f,
                           static_cast<float>(i % 7)));
        o.Add<SpriteRenderer>(renderer.Art().GetSprite(pictures[i % 4])).SetOrderInLayer(i % 3);
    }
    scene.Frame();
    EXPECT_EQ(renderer.Art().PageCount(), 1);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_EQ(renderer.Stats().visible + renderer.Stats().culled, 2000);

    // A picture with a texture of its own between them costs two more calls (drawn at a density too
    // low to load it reduced onto a page).
    Image big(1500, 8, 0xffffffffu);
    Object& o = scene.GetScene().CreateObject("big");
    o.Add<SpriteRenderer>(renderer.Art().AddSprite("big", big, 10.f)).SetOrderInLayer(1);
    scene.Frame();
    EXPECT_EQ(renderer.Stats().drawCalls, 3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// A unit quad at x, y for the batcher.
std::vector<Vertex> QuadAt(float x, float y) {
    return {{{x, y}, {0.f, 0.f}},
            {{x + 1.f, y}, {1.f, 0.f}},
            {{x + 1.f, y + 1.f}, {1.f, 1.f}},
            {{x, y + 1.f}, {0.f, 1.f}}};
}

TEST(RenderBatching, TextStylesShareABatchAndUntexturedShapesJoinAPage) {
    auto device = CreateNullDevice();
    auto page = std::make_shared<Texture>(device, "page", 64, 64, TextureSettings{});
    page->SetWhiteUv(Vec2(0.25f, 0.75f));
    auto glyphs = std::make_shared<Texture>(device, "glyphs", 64, 64, TextureSettings{});
    auto style = [](float width) {
        auto m = std::make_shared<Material>("SdfText");
        m->SetColor("_OutlineColor", Color::Black);
        m->SetFloat("_OutlineWidth", width);
        return m;
    };
    MaterialRef face = style(0.f), outline = style(0.2f), thick = style(0.3f);
    Material sprite;
    BatchBuilder b;
    b.Reset();
    // Label A's outline and face, then B's, over panels of the page beside them; an untextured bar.
    b.AddQuads({&sprite, page.get()}, QuadAt(0.f, 0.f));
    b.AddQuads({outline.get(), glyphs.get()}, QuadAt(0.f, 0.f));
    b.AddQuads({face.get(), glyphs.get()}, QuadAt(0.f, 0.f));
    b.AddQuads({&sprite, nullptr}, QuadAt(5.f, 0.f));
    b.AddQuads({&sprite, page.get()}, QuadAt(10.f, 0.f));
    b.AddQuads({thick.get(), glyphs.get()}, QuadAt(10.f, 0.f));
    b.AddQuads({face.get(), glyphs.get()}, QuadAt(10.f, 0.f));
    b.Finish();
    ASSERT_EQ(b.Batches().size(), 2u);
    const Batch& shapes = b.Batches()[0];
    const Batch& text = b.Batches()[1];
    EXPECT_EQ(shapes.texture, page.get());
    EXPECT_EQ(shapes.indexCount, 18u);
    EXPECT_EQ(text.styleCount, 3u);
    EXPECT_EQ(text.indexCount, 24u);
    // The bar samples the page's white patch; each glyph vertex numbers its style.
    std::vector<float> styleOf;
    for (std::uint32_t i = 0; i < text.indexCount; i += 6)
        styleOf.push_back(b.Vertices()[b.Indices()[text.firstIndex + i]].local.x);
    EXPECT_EQ(styleOf, (std::vector<float>{0.f, 1.f, 2.f, 1.f}));
    EXPECT_EQ(b.Styles()[text.firstStyle + 2], thick.get());
    for (std::uint32_t k = 12; k < 16; ++k) EXPECT_EQ(b.Vertices()[k].uv, Vec2(0.25f, 0.75f));
}

// Through a page's white patch every pixel of an untextured drawing samples the page: one that covers
// much of the screen keeps a call of its own in its plain colours, and the pictures around it still
// batch together. Only what lies in view counts.
TEST(RenderBatching, OnlySmallUntexturedDrawingsJoinAPage) {
    auto device = CreateNullDevice();
    auto page = std::make_shared<Texture>(device, "page", 64, 64, TextureSettings{});
    page->SetWhiteUv(Vec2(0.25f, 0.75f));
    Material sprite;
    struct Case {
        float pixelsPerUnit;
        Rect view;
        size_t batches;
    };
    const Rect everywhere{Vec2(-100.f), Vec2(100.f)};
    // The bar is 1 by 1 unit: 10,000 pixels, then 90,000, then 90,000 of which a tenth in view.
    for (Case c : {Case{100.f, everywhere, 1}, Case{300.f, everywhere, 2},
                   Case{300.f, Rect{{5.9f, -100.f}, {100.f, 100.f}}, 1}}) {
        SCOPED_TRACE(c.pixelsPerUnit);
        BatchBuilder b;
        b.Reset(c.view, c.pixelsPerUnit);
        b.AddQuads({&sprite, page.get()}, QuadAt(0.f, 0.f));
        b.AddQuads({&sprite, nullptr}, QuadAt(5.f, 0.f));
        b.AddQuads({&sprite, page.get()}, QuadAt(10.f, 0.f));
        b.Finish();
        ASSERT_EQ(b.Batches().size(), c.batches);
        EXPECT_EQ(b.Batches()[0].texture, page.get());
        if (c.batches == 2) {
            EXPECT_EQ(b.Batches()[0].indexCount, 12u) << "the pictures on either side share a call";
            EXPECT_EQ(b.Batches()[1].texture, nullptr);
        }
    }
}

}  // namespace
}  // namespace engine
