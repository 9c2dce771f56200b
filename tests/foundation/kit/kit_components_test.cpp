/*
 * Checks ready-made components by running frames and reading what they changed: camera size, frame
 * rate target, label text and panel anchors. The fixture fixes the render target at 1920 x 1080,
 * which the expected numbers build on until a test changes it. Components act when a frame runs,
 * so each change is followed by a Frame call before the result is read. Calculations that need no
 * scene, such as the counter's windows and the anchors, are also called directly with tables of
 * values.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "foundation/kit/camera/fixed_camera_resolution.h"
#include "foundation/kit/components/fps_counter.h"
#include "foundation/kit/components/mobile_60_fps.h"
#include "foundation/kit/components/safe_area.h"
#include "foundation/kit/extensions/camera_extensions.h"
#include "foundation/kit/kit_fixture.h"

namespace Brindle {
namespace {

struct KitComponents : testing_support::EngineFixture {
    KitComponents() {
        engine.GetLog().SetEchoLevel(engine::LogKind::Exception);
        engine.GetRenderer().SetTargetSize(1920, 1080);
    }
    engine::Object& Create(const char* name) { return world.ActiveScene().CreateObject(name); }
};

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(KitComponents, FixedCameraResolutionKeepsTheViewsWidthOnEveryShape) {
    engine::Object& object = Create("camera");
    auto& own = object.Add<engine::Camera>();
    auto& fixer = object.Add<FixedCameraResolution>();
    Frame();
    // Half the width stays at 3 and the height follows: 3 / (16 / 9) = 1.6875 here, 3 / (4 / 3) =
    // 2.25 on the narrower target below.
    EXPECT_NEAR(own.OrthographicSize(), 3.f / (16.f / 9.f), 1e-5f);
    EXPECT_NEAR(own.HalfExtents().x, 3.f, 1e-5f);
    EXPECT_NEAR(fixer.VerticalFOV(), CameraExtensions::CalcVertivalFOV(120.f, 16.f / 9.f), 1e-4f);

    engine.GetRenderer().SetTargetSize(1440, 1080);  // 4:3: taller, same width
    Frame();
    EXPECT_NEAR(own.HalfExtents().x, 3.f, 1e-5f);
    EXPECT_NEAR(own.OrthographicSize(), 2.25f, 1e-5f);

    // A camera of its own choosing is driven instead of the one beside it.
    auto& other = Create("other").Add<engine::Camera>();
    fixer.cameraTarget = &other;
    // The target is still 4:3, so the half height becomes 6 / (4 / 3) = 4.5.
    fixer.settings.defaultAspect = 6.f;
    // A marker value: had the component kept driving its neighbour, the frame would overwrite this
    // 1.
    own.SetOrthographicSize(1.f);
    Frame();
    EXPECT_NEAR(other.OrthographicSize(), 4.5f, 1e-5f);
    EXPECT_EQ(own.OrthographicSize(), 1.f);
}

TEST_F(KitComponents, Mobile60FPSSetsTheTargetWhenItStarts) {
    int target = 30;
    Create("fps").Add<Mobile60FPS>([&target](int fps) { target = fps; });
    // Adding the component alone must not call the setter; the first frame does.
    EXPECT_EQ(target, 30);
    Frame();
    EXPECT_EQ(target, 60);
}

TEST_F(KitComponents, FpsCounterShowsTheFramesOfEachFullSecond) {
    FpsCounter counter;
    // Each pair is a frame's length and the number shown after it. The number changes only when a
    // window reaches one second, and it is the count of frames in that window, not a rate: 0.6 +
    // 0.6 = 1.2 s shows 2.
    const std::pair<float, int> frames[] = {{0.25f, 0}, {0.25f, 0}, {0.25f, 0}, {0.25f, 4},  // 1 s exactly
                                            {0.6f, 4},  {0.6f, 2},                           // 1.2 s
                                            {0.1f, 2},  {2.f, 2}};  // a long frame closes a window of 2
    for (const auto& [seconds, shown] : frames) {
        counter.Count(seconds);
        EXPECT_EQ(counter.Shown(), shown) << "after a frame of " << seconds;
    }
    EXPECT_EQ(counter.Text(), "FPS: 2");

    // In a scene: its own overlay canvas, the label following the count, hidden while disabled.
    engine::Object& holder = Create("diagnostics");
    auto& overlayCounter = holder.Add<FpsCounter>();
    // Eight frames of 0.25 s fill two windows of four frames each.
    for (int i = 0; i < 8; ++i) Frame(0.25);
    engine::Object* overlay = holder.Find("FpsCounter");
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->Get<engine::Canvas>(), nullptr);
    auto* label = overlay->GetInChildren<engine::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "FPS: 4");
    // Font size times canvas scale must come to 72, so the text keeps its size on the target
    // whatever the scale is.
    EXPECT_NEAR(label->Format().fontSize * overlay->Get<engine::Canvas>()->ScaleFactor(), 72.f, 1e-3f);
    overlayCounter.SetEnabled(false);
    // The overlay is a separate child object, so disabling the component has to deactivate it
    // explicitly for the text to disappear.
    EXPECT_FALSE(overlay->ActiveSelf());
    overlayCounter.SetEnabled(true);
    EXPECT_TRUE(overlay->ActiveSelf());
}

TEST_F(KitComponents, SafeAreaAnchorsScaleTheTopAndBottomInsets) {
    // A 1000 x 500 screen with insets of 50 left and right, 20 at the top and 30 at the bottom.
    const engine::Rect safe{{50.f, 20.f}, {950.f, 470.f}};
    struct Case {
        float top, bottom;
        engine::Vec2 min, max;
    };
    // Anchors count upwards from the bottom while the safe rectangle counts down from the top.
    // With full factors the bottom is (500 - 470) / 500 = 0.06 and the top 1 - 20 / 500 = 0.96; a
    // top factor of 0.5 halves that inset, giving 0.98. The sides stay at 0.05 and 0.95 in every
    // case.
    const Case cases[] = {
        {1.f, 1.f, {0.05f, 0.06f}, {0.95f, 0.96f}},
        {0.f, 0.f, {0.05f, 0.f}, {0.95f, 1.f}},
        {0.5f, 1.f, {0.05f, 0.06f}, {0.95f, 0.98f}},
    };
    for (const Case& c : cases) {
        auto [min, max] = SafeArea::Anchors(safe, {1000.f, 500.f}, c.top, c.bottom);
        ExpectNear(min, c.min);
        ExpectNear(max, c.max);
    }

    // The component applies it once after it is created, and again when asked.
    engine::UiSystem& ui = engine.GetUi();
    ui.SetSafeArea(engine::Rect{{96.f, 0.f}, {1824.f, 1080.f}});
    engine::Object& panel = Create("panel");
    auto& rect = panel.Add<engine::RectTransform>();
    auto& fitter = panel.Add<SafeArea>();
    EXPECT_TRUE(fitter.NeedsUpdate());
    Frame();
    EXPECT_FALSE(fitter.NeedsUpdate());
    // 96 / 1920 = 0.05 and 1824 / 1920 = 0.95.
    ExpectNear(rect.AnchorMin(), {0.05f, 0.f});
    ExpectNear(rect.AnchorMax(), {0.95f, 1.f});

    ui.SetSafeArea(engine::Rect{{0.f, 108.f}, {1920.f, 1080.f}});
    Frame();
    ExpectNear(rect.AnchorMax(), {0.95f, 1.f});  // not asked again yet
    fitter.MarkForUpdate();
    Frame();
    ExpectNear(rect.AnchorMin(), {0.f, 0.f});
    // The new area starts 108 below the top: 1 - 108 / 1080 = 0.9.
    ExpectNear(rect.AnchorMax(), {1.f, 0.9f});

    fitter.settings.enable = false;
    ui.SetSafeArea(std::nullopt);
    fitter.MarkForUpdate();
    Frame();
    // With the setting off, even a requested update leaves the last anchors in place instead of
    // resetting them.
    ExpectNear(rect.AnchorMax(), {1.f, 0.9f});
}

TEST_F(KitComponents, WorldToCanvasGoesThroughTheCamerasViewport) {
    auto& camera = Create("camera").Add<engine::Camera>();  // 5.4 units high, 9.6 wide at 16:9
    // Moved off the origin so that the results depend on the camera's position being taken into
    // account.
    camera.GetObject().SetPosition(engine::Vec2(10.f, 0.f));
    engine::Object& canvasObject = Create("canvas");
    auto& canvasRect = canvasObject.Add<engine::RectTransform>();
    canvasRect.SetSizeDelta({1920.f, 1080.f});
    // No frame runs in this test, so the rectangle has to be computed by hand before it is used.
    canvasRect.ForceUpdate();
    ExpectNear(CameraExtensions::WorldToCanvas(camera, engine::Vec2(10.f, 0.f), canvasRect), {0.f, 0.f});
    // The point lies 9.6 right of the camera and 5.4 above it, which is the view's top right
    // corner; its z has no effect.
    ExpectNear(CameraExtensions::WorldToCanvas(camera, engine::Vec3(19.6f, 5.4f, 3.f), canvasRect),
               {960.f, 540.f});
    // (5.2 - 10) / 9.6 and -2.7 / 5.4 are both -0.5, half way to the lower left corner.
    ExpectNear(CameraExtensions::WorldToCanvas(camera, engine::Vec2(5.2f, -2.7f), canvasRect),
               {-480.f, -270.f});
}

}  // namespace
}  // namespace Brindle
