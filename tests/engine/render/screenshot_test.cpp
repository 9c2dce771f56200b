// A test scene of everything the renderer draws, at three screen shapes. The pictures go to
// $LUMIRO_SCREENSHOT_DIR (or the test temporary folder) to be looked at.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/art_library.h"
#include "engine/render/debug_draw.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "gpu_test_scene.h"

namespace engine {
namespace {

// The objects overlap on purpose, so sorting layers and orders decide what covers what. The
// callback connected near the end outlives this call and refers to the material and camera made
// here.
void BuildScene(gputest::GpuTestScene& scene) {
    Renderer& renderer = scene.GetRenderer();
    ArtLibrary& art = renderer.Art();
    Scene& s = scene.GetScene();
    // The view runs from y = -5.4 to 5.4 on any screen, and only its width changes: 14.4 units at
    // 1024 x 768, 19.2 at 1280 x 720 and 25.6 at 2560 x 1080. Backdrops reaching x = -14 and 14
    // therefore leave no gap at the widest shape.
    scene.AddCamera(10.8f, {0.f, 0.f}, Color::Hex(0x87cdf5ff));

    // Sky: a mesh with a vertical gradient, wide enough for 21:9.
    auto& sky = s.CreateObject("sky").Add<MeshRenderer>();
    sky.SetSortingLayer("Background");
    Color top = Color::Hex(0x5fb4ecff), bottom = Color::Hex(0xd8f1ffff);
    // Corners go round from the lower left, and the two triangles share the diagonal 0-2. Each
    // lower corner has the same colour, as has each upper one, so the blend changes with height
    // alone.
    sky.SetMesh({{{-14.f, -5.5f}, {}, bottom},
                 {{14.f, -5.5f}, {}, bottom},
                 {{14.f, 5.5f}, {}, top},
                 {{-14.f, 5.5f}, {}, top}},
                {0, 1, 2, 0, 2, 3});
    // Far hills: a polygon, translucent.
    auto& hills = s.CreateObject("hills").Add<MeshRenderer>();
    hills.SetSortingLayer("Background");
    // The hills share the sky's layer, so this order is what puts them in front.
    hills.SetOrderInLayer(1);
    std::vector<Vec2> outline{{-14.f, -5.5f}};
    // 57 crest points, 0.5 apart, run from x = -14 to 14. The two sines keep the height within 1.1
    // of -1.5, and the lower corners pushed before and after the loop close the shape below the
    // view.
    for (int i = 0; i <= 56; ++i) {
        float x = -14.f + static_cast<float>(i) * 0.5f;
        outline.push_back({x, -1.5f + 0.8f * std::sin(x * 0.7f) + 0.3f * std::sin(x * 2.1f)});
    }
    outline.push_back({14.f, -5.5f});
    hills.SetPolygon(outline, Color::Hex(0x7ccf8aff));

    // Ground: tiled bricks with a lit top edge (a thin line).
    Object& ground = s.CreateObject("ground");
    ground.SetPosition(Vec2(-14.f, -5.4f));
    // With the pivot at the lower left corner, the object's position is where the tiling begins:
    // 28 x 1.6 units from (-14, -5.4) end at (14, -3.8), the height of the lit edge below.
    art.SetPivot("test/tile", {0.f, 0.f});
    ground.Add<SpriteRenderer>(std::string_view("test/tile"),
                               SpriteSettings{SpriteDrawMode::Tiled, {28.f, 1.6f}});
    auto& lit = s.CreateObject("lit edge").Add<LineRenderer>();
    lit.SetPoints({{-14.f, -3.8f}, {14.f, -3.8f}});
    lit.SetWidth(0.12f, 0.12f);
    lit.SetColor(Color::Hex(0xffe9b0ff));

    // A nine-sliced panel with a masked pattern: stripes drawn only inside the panel's shape.
    Object& panel = s.CreateObject("panel");
    panel.SetPosition(Vec2(-4.5f, 2.2f));
    auto& panelSprite = panel.Add<SpriteRenderer>(std::string_view("test/panel"),
                                                  SpriteSettings{SpriteDrawMode::Sliced, {4.6f, 2.4f}});
    panelSprite.SetSortingLayer("UI");
    Object& mask = panel.CreateChild("mask");
    mask.SetLocalPosition(Vec2(0.f, -0.05f));
    auto& maskSprite = mask.Add<SpriteRenderer>(std::string_view("test/panel"),
                                                SpriteSettings{SpriteDrawMode::Sliced, {4.0f, 1.8f}});
    maskSprite.SetSortingLayer("UI");
    maskSprite.SetOrderInLayer(1);
    // The writer marks its shape with reference 1. It has to draw before the bar that tests for
    // that mark, hence order 1 here and 2 there; swapped, the bar would find no mark yet.
    maskSprite.SetMaterial(StencilWriterMaterial(1));
    Object& bar = panel.CreateChild("progress");
    bar.SetLocalPosition(Vec2(0.f, -0.05f));
    // Same offset and same 4.0 x 1.8 as the mask, so the stencil rather than the bar's own
    // rectangle shapes the corners.
    bar.SetLocalScale(Vec2(4.0f, 1.8f));
    auto& barSprite = bar.Add<SpriteRenderer>(art.White());
    barSprite.SetSortingLayer("UI");
    barSprite.SetOrderInLayer(2);
    barSprite.SetColor(Color::Hex(0x45c46aff));
    // The reference must equal the writer's 1.
    auto stripes = StencilReaderMaterial(1, true, "StripeFill");
    stripes->SetFloat("_FillProgress", 1.3f);
    stripes->SetColor("_StripeColor", Color::Hex(0xffffff60));
    barSprite.SetMaterial(stripes);

    // Characters: a ball and an outlined star, a translucent rival.
    Object& ball = s.CreateObject("ball");
    // The test samples the pixel at this point, and the debug box is centred on it. Moving the
    // ball means changing the 3.3 in the test and the box corners too.
    ball.SetPosition(Vec2(0.f, -3.3f));
    ball.SetLocalScale(1.2f);
    ball.Add<SpriteRenderer>(std::string_view("test/ball"));
    Object& rival = s.CreateObject("rival");
    rival.SetPosition(Vec2(-1.5f, -3.3f));
    rival.SetLocalScale(1.2f);
    rival.Add<SpriteRenderer>(std::string_view("test/ball")).SetColor(Color::White.WithAlpha(0.45f));
    Object& star = s.CreateObject("star");
    star.SetPosition(Vec2(3.5f, 1.5f));
    star.SetLocalRotation(12.f);
    star.SetLocalScale(1.6f);
    auto outline2 = std::make_shared<Material>("Outline");
    outline2->SetColor("_OutlineColor", Color::Hex(0xffffffff));
    outline2->SetFloat("_OutlineWidth", 6.f);
    outline2->SetFloat("_AlphaThreshold", 0.5f);
    star.Add<SpriteRenderer>(std::string_view("test/star")).SetMaterial(outline2);
    for (int i = 0; i < 5; ++i) {
        Object& small = s.CreateObject("small star");
        // Centres run from x = 6 to 9.6 with y alternating between -1.2 and -0.9. The 4:3 view
        // ends at x = 7.2, so the last three are centred outside it there.
        small.SetPosition(Vec2(6.f + static_cast<float>(i) * 0.9f, -1.2f + 0.3f * static_cast<float>(i % 2)));
        small.SetLocalScale(0.6f);
        small.Add<SpriteRenderer>(std::string_view("test/star")).SetFlipX(i % 2 == 1);
    }

    // A rope with a colour gradient and rounded joins, and a closed outline.
    auto& rope = s.CreateObject("rope").Add<LineRenderer>();
    rope.SetPoints({{-11.f, -2.f}, {-9.f, 0.5f}, {-7.5f, -1.f}, {-6.f, 1.5f}, {-4.f, -0.5f}});
    rope.SetWidth(0.35f, 0.1f);
    rope.SetColors(Color::Hex(0xff6b3dff), Color::Hex(0x7b3dffff));
    auto& ring = s.CreateObject("room outline").Add<LineRenderer>();
    LineRenderer::Settings ringSettings;
    // The loop draws the edge from the last point back to the first, so four points make the whole
    // rectangle.
    ringSettings.loop = true;
    ringSettings.startWidth = ringSettings.endWidth = 0.08f;
    ring.SetSettings(ringSettings);
    ring.SetPoints({{1.5f, -0.5f}, {9.5f, -0.5f}, {9.5f, 4.5f}, {1.5f, 4.5f}});
    ring.SetColor(Color::Hex(0x2b2f4aff));

    // A tutorial overlay over the right part with a round window over the star.
    auto overlay = std::make_shared<Material>("MaskWindow");
    overlay->SetTexture("_MaskTex", art.GetTexture("test/window_mask"));
    Object& dim = s.CreateObject("overlay");
    dim.SetPosition(Vec2(8.5f, 0.f));
    // Centred on x = 8.5, the cover spans x = 2 to 15 and the full view height, which takes in the
    // star at 3.5.
    dim.SetLocalScale(Vec2(13.f, 10.8f));
    auto& dimSprite = dim.Add<SpriteRenderer>(art.White());
    dimSprite.SetSortingLayer("Overlay");
    dimSprite.SetColor(Color::Black.WithAlpha(0.55f));
    dimSprite.SetMaterial(overlay);
    // The window follows the star on screen, whatever the screen's shape.
    Camera* camera = renderer.MainCamera();
    // The captured shared pointer keeps the material alive after this function returns. Other
    // cameras are ignored, since their projection would put the window in the wrong place.
    renderer.BeginCameraRendering.Connect([overlay, camera](Camera& c) {
        if (&c != camera) return;
        Vec2 size = c.GetEngine().GetRenderer().TargetSize();
        Vec2 lo = c.WorldToScreen({2.2f, 0.2f}), hi = c.WorldToScreen({4.8f, 2.8f});
        // The rectangle is in fractions of the target, measured from the bottom, while screen y
        // grows downwards; hence the 1 - y and lo.y - hi.y. At 1280 x 720 a unit is 66.7 pixels,
        // so lo is about (786.7, 346.7), hi (960, 173.3) and the result (0.615, 0.519, 0.135,
        // 0.241).
        overlay->SetVector("_MaskRect", {lo.x / size.x, 1.f - lo.y / size.y, (hi.x - lo.x) / size.x,
                                         (lo.y - hi.y) / size.y});
    });

    renderer.Debug().SetEnabled(true);
    DebugDraw::Box(Rect{{-0.6f, -3.9f}, {0.6f, -2.7f}}, Color::Hex(0xff00ffff), 10.f);
    DebugDraw::Circle({3.5f, 1.5f}, 1.3f, Color::Hex(0x00ffffff), 10.f);
}

TEST(RenderScreenshot, TestSceneAtThreeScreenShapes) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{1280, 720}, Size{1024, 768}, Size{2560, 1080}}) {
        SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
        gputest::GpuTestScene scene(size.width, size.height);
        // The skip returns from the whole test, so the remaining shapes are not tried either.
        if (!scene.Ok()) GTEST_SKIP() << scene.Why();
        BuildScene(scene);
        scene.Frame();
        Image shot = scene.Frame();
        // Stops here on a mismatch, because the sample position comes from the requested size and
        // not from the picture.
        ASSERT_EQ(shot.width, size.width);
        gputest::GpuTestScene::Save(
            shot, "render-scene-" + std::to_string(size.width) + "x" + std::to_string(size.height));
        // The ball stands at the same height on every screen, centred; the camera shows 10.8 units of height.
        int x = size.width / 2, y = static_cast<int>(static_cast<float>(size.height) * (0.5f + 3.3f / 10.8f));
        // Image rows count from the top, so 3.3 units below the centre is added to one half. At
        // 1024 x 768 that is 768 * 0.8056 = 618.7, cut to row 618 in column 512.
        std::uint32_t centre = shot.At(x, y);
        EXPECT_TRUE(gputest::Near(centre, 0x4fc3f7ffu, 40)) << gputest::Hex(centre);
        EXPECT_EQ(scene.GetRenderer().Art().Missing().size(), 0u);
        // The scene has 18 renderers plus the debug shapes, so the limit leaves little room for
        // objects that need several draws.
        EXPECT_LE(scene.GetRenderer().Stats().drawCalls, 20);
    }
}

}  // namespace
}  // namespace engine
