#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "gpu_test_scene.h"

namespace engine {
namespace {

struct CameraMath : ::testing::Test {
    SimulatedClock clock;
    Engine engine{clock};
    Scene& scene = engine.GetWorld().ActiveScene();
    Camera& camera = scene.CreateObject("camera").Add<Camera>();
    void SetUp() override { engine.GetRenderer().SetTargetSize(1920, 1080); }
};

TEST_F(CameraMath, ConvertsBetweenScreenViewportAndWorld) {
    camera.GetObject().SetPosition(Vec2(10.f, 5.f));
    camera.SetOrthographicSize(5.4f);  // 100 pixels a unit at 1080
    EXPECT_NEAR(camera.WorldPerPixel(), 0.01f, 1e-6f);
    Vec2 centre = camera.WorldToScreen({10.f, 5.f});
    EXPECT_NEAR(centre.x, 960.f, 1e-3f);
    EXPECT_NEAR(centre.y, 540.f, 1e-3f);
    // Screen y grows downwards, world y upwards.
    Vec2 upRight = camera.WorldToScreen({11.f, 6.f});
    EXPECT_NEAR(upRight.x, 1060.f, 1e-2f);
    EXPECT_NEAR(upRight.y, 440.f, 1e-2f);
    Vec2 topLeft = camera.ScreenToWorld({0.f, 0.f});
    EXPECT_NEAR(topLeft.x, 10.f - 9.6f, 1e-4f);
    EXPECT_NEAR(topLeft.y, 5.f + 5.4f, 1e-4f);
    Vec2 v = camera.ScreenToViewport({480.f, 270.f});
    EXPECT_NEAR(v.x, 0.25f, 1e-6f);
    EXPECT_NEAR(v.y, 0.75f, 1e-6f);

    // A rotated camera and a viewport on the right half: conversions still invert each other.
    camera.GetObject().SetRotation(30.f);
    camera.settings.viewport = Rect{{0.5f, 0.f}, {1.f, 1.f}};
    EXPECT_EQ(camera.PixelViewport(), (PixelRect{960, 0, 960, 1080}));
    for (Vec2 p : {Vec2(3.f, -2.f), Vec2(10.f, 5.f), Vec2(14.f, 8.f)}) {
        Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // The camera's right is rotated: a point one unit along it sits right of the centre on screen.
    Vec2 along = camera.WorldToScreen(Vec2(10.f, 5.f) + Rotate({1.f, 0.f}, 30.f));
    EXPECT_NEAR(along.x, 960.f + 480.f + 100.f, 1e-2f);
    EXPECT_TRUE(camera.ContainsScreenPoint({1000.f, 10.f}));
    EXPECT_FALSE(camera.ContainsScreenPoint({900.f, 10.f}));
}

TEST_F(CameraMath, HooksRunOncePerCameraPerRenderInDepthOrder) {
    Camera& overlay = scene.CreateObject("overlay").Add<Camera>();
    overlay.settings.depth = 1;
    camera.settings.depth = 5;  // created first, renders last
    std::vector<std::string> calls;
    auto name = [](Camera& c) { return c.GetObject().Name(); };
    engine.GetRenderer().BeginCameraRendering.Connect(
        [&](Camera& c) { calls.push_back("begin " + name(c)); });
    engine.GetRenderer().EndCameraRendering.Connect([&](Camera& c) { calls.push_back("end " + name(c)); });
    camera.PreRender.Connect([&](Camera& c) { calls.push_back("pre " + name(c)); });
    camera.PostRender.Connect([&](Camera& c) { calls.push_back("post " + name(c)); });
    engine.RunFrame(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin overlay", "end overlay", "begin camera", "pre camera",
                                               "post camera", "end camera"}));
    // A hook that unsubscribes itself while it runs still completes; no call follows.
    calls.clear();
    Connection self;
    int once = 0;
    self = engine.GetRenderer().BeginCameraRendering.Connect([&](Camera&) {
        ++once;
        self.Disconnect();
    });
    engine.RunFrame(0.016);
    engine.RunFrame(0.016);
    EXPECT_EQ(once, 1);
    // Disabled cameras neither render nor call their hooks.
    calls.clear();
    camera.SetEnabled(false);
    engine.RunFrame(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin overlay", "end overlay"}));
    EXPECT_EQ(engine.GetRenderer().MainCamera(), &overlay);
}

TEST(CameraPixels, ShakeInPreRenderMovesTheDrawingOnlyAndViewportsStack) {
    gputest::GpuTestScene scene(320, 180);
    if (!scene.Ok()) GTEST_SKIP() << scene.Why();
    Camera& main = scene.AddCamera(180.f, {0.f, 0.f}, Color::Hex(0x202020ff));
    Object& box = scene.GetScene().CreateObject("box");
    box.SetLocalScale(Vec2(20.f));
    box.Add<SpriteRenderer>(scene.GetRenderer().Art().White());
    // The shake moves the camera 40 units right while it draws and puts it back after.
    Vec2 saved;
    main.PreRender.Connect([&](Camera& c) {
        saved = c.GetObject().Position2();
        c.GetObject().SetPosition(saved + Vec2(40.f, 0.f));
    });
    main.PostRender.Connect([&](Camera& c) { c.GetObject().SetPosition(saved); });
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 120, 90, 0xffffffffu);  // the box appears 40 pixels left of the centre
    EXPECT_PIXEL(shot, 160, 90, 0x202020ffu);
    EXPECT_EQ(main.GetObject().Position2(), Vec2(0.f));

    // A second camera on the right quarter, drawn later without clearing, sees only layer 3.
    Camera& inset = scene.AddCamera(180.f, {0.f, 0.f}, Color::Black, 1);
    inset.settings.viewport = Rect{{0.75f, 0.f}, {1.f, 1.f}};
    inset.settings.cullingMask = 1u << 3;
    Object& marker = scene.GetScene().CreateObject("marker");
    marker.SetLayer(3);
    marker.SetLocalScale(Vec2(30.f, 180.f));
    marker.Add<SpriteRenderer>(scene.GetRenderer().Art().White()).SetColor(Color::Hex(0x00ff00ff));
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 290, 90, 0x00ff00ffu);  // the inset's centre column
    EXPECT_PIXEL(shot, 250, 90, 0x000000ffu);  // the inset cleared its quarter
    EXPECT_PIXEL(shot, 120, 90, 0x00ff00ffu);  // the main camera sees the marker too, over the box
    EXPECT_PIXEL(shot, 160, 90, 0x202020ffu);
}

}  // namespace
}  // namespace engine
