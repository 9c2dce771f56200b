#include <gtest/gtest.h>

#include "engine/render/gpu_test_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

/// A 320 x 180 screen whose canvases count one unit a pixel, over a black world camera.
class UiPixels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!scene.Ok()) GTEST_SKIP() << scene.Why();
        scene.AddCamera(180.f, {0.f, 0.f}, Color::Black);
    }
    UiElement& Canvas(const std::string& name, int order) {
        CanvasSettings s;
        s.scaling = CanvasScaling::ConstantPixelSize;
        s.sortingOrder = order;
        return ui.Canvas(name, s);
    }
    /// A plain coloured rectangle, `size` pixels, its centre `at` pixels from the screen's centre (y up).
    static UiElement& Block(UiElement& parent, const std::string& name, Vec2 size, Vec2 at,
                            std::uint32_t rgba) {
        auto& e = parent.Empty(name).Anchor(Anchor::Center).Size(size.x, size.y).Position(at.x, at.y);
        e.Color(Color::Hex(rgba));
        return e;
    }

    gputest::GpuTestScene scene{320, 180};
    UiBuilder ui{scene.GetScene()};
};

TEST_F(UiPixels, MasksClipTheirChildrenNestedAndRotated) {
    auto& canvas = Canvas("Canvas", 0);
    auto& window = Block(canvas, "Window", {100.f, 60.f}, {0.f, 0.f}, 0x0000ffff).Mask();
    Block(window, "Wide", {300.f, 20.f}, {0.f, 0.f}, 0xff0000ff);
    // A mask inside the mask: its child shows only where both windows are.
    auto& inner = Block(window, "Inner", {40.f, 40.f}, {50.f, 20.f}, 0x00ff00ff).Mask();
    Block(inner, "Tall", {10.f, 200.f}, {0.f, 0.f}, 0xffffffff);
    // A sibling drawn after the masks is not clipped by them.
    Block(canvas, "After", {20.f, 20.f}, {-130.f, 0.f}, 0xffff00ff);
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0xff0000ffu);  // the wide bar inside the window
    EXPECT_PIXEL(shot, 205, 90, 0xff0000ffu);
    EXPECT_PIXEL(shot, 215, 90, 0x000000ffu);   // the bar beyond the window's right edge
    EXPECT_PIXEL(shot, 105, 90, 0x000000ffu);   // and beyond its left edge
    EXPECT_PIXEL(shot, 160, 70, 0x0000ffffu);   // the window itself
    EXPECT_PIXEL(shot, 207, 65, 0xffffffffu);   // the tall bar where both masks overlap
    EXPECT_PIXEL(shot, 207, 55, 0x000000ffu);   // inside the inner mask, above the outer one
    EXPECT_PIXEL(shot, 212, 65, 0x000000ffu);   // inside the inner mask, right of the outer one
    EXPECT_PIXEL(shot, 207, 105, 0x0000ffffu);  // below the inner mask: the window
    EXPECT_PIXEL(shot, 30, 90, 0xffff00ffu);

    // Turned by 45 degrees the window clips along its turned edges.
    window.GetObject().SetLocalRotation(45.f);
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0xff0000ffu);
    EXPECT_PIXEL(shot, 160 + 45, 90, 0x000000ffu);  // outside the turned 100 x 60 window
    gputest::GpuTestScene::Save(shot, "ui_masks");
}

TEST_F(UiPixels, SortingOrderDecidesWhichCanvasIsOnTop) {
    auto& high = Canvas("High", 3);
    auto& low = Canvas("Low", 1);
    Block(high, "Red", {100.f, 100.f}, {-20.f, 0.f}, 0xff0000ff);
    Block(low, "Green", {100.f, 100.f}, {20.f, 0.f}, 0x00ff00ff);
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0xff0000ffu);  // the later made but lower canvas is below
    EXPECT_PIXEL(shot, 200, 90, 0x00ff00ffu);
    high.Get<engine::Canvas>().SetSortingOrder(0);
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0x00ff00ffu);
    // Within a canvas later siblings draw on top.
    Block(low, "Blue", {20.f, 20.f}, {0.f, 0.f}, 0x0000ffff);
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 160, 90, 0x0000ffffu);
}

TEST_F(UiPixels, GroupOpacityMultipliesDownTheTree) {
    auto& canvas = Canvas("Canvas", 0);
    auto& outer = canvas.Empty("Outer").Stretch().Alpha(0.5f);
    Block(outer, "White", {100.f, 100.f}, {-60.f, 0.f}, 0xffffffff);
    auto& inner = outer.Empty("Inner").Stretch().Alpha(0.5f);
    Block(inner, "Quarter", {100.f, 100.f}, {60.f, 0.f}, 0xffffffff);
    auto& alone = canvas.Empty("Alone").Stretch().Alpha(0.f);
    Block(alone, "Hidden", {20.f, 20.f}, {0.f, 70.f}, 0xffffffff);
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 100, 90, 0x808080ffu);
    EXPECT_PIXEL(shot, 220, 90, 0x404040ffu);
    EXPECT_PIXEL(shot, 160, 20, 0x000000ffu);
    outer.Get<CanvasGroup>().SetAlpha(1.f);
    shot = scene.Frame();
    EXPECT_PIXEL(shot, 100, 90, 0xffffffffu);
    EXPECT_PIXEL(shot, 220, 90, 0x808080ffu);
}

TEST_F(UiPixels, FilledImagesShowTheirShare) {
    auto& canvas = Canvas("Canvas", 0);
    auto& bar = Block(canvas, "Bar", {200.f, 20.f}, {0.f, 40.f}, 0xffffffff);
    auto& image = bar.Get<UiImage>();
    image.SetSprite("ui/builtin/rounded_flat");
    image.type = UiImage::Type::Filled;
    image.SetFillAmount(0.25f);
    auto& ring = Block(canvas, "Ring", {80.f, 80.f}, {0.f, -30.f}, 0xffffffff);
    auto& radial = ring.Get<UiImage>();
    radial.SetSprite("ui/builtin/rounded_flat");
    radial.type = UiImage::Type::Filled;
    radial.fillMethod = UiImage::FillMethod::Radial;
    radial.fillOrigin = UiImage::FillOrigin::Top;
    radial.SetFillAmount(0.25f);  // clockwise from the top: the upper right quarter
    Image shot = scene.Frame();
    EXPECT_PIXEL(shot, 60 + 40, 50, 0xffffffffu);
    EXPECT_PIXEL(shot, 60 + 60, 50, 0x000000ffu);
    EXPECT_PIXEL(shot, 175, 105, 0xffffffffu);  // up and right of the ring's centre (160, 120)
    EXPECT_PIXEL(shot, 145, 105, 0x000000ffu);
    EXPECT_PIXEL(shot, 175, 135, 0x000000ffu);
}

TEST_F(UiPixels, LabelsDrawTextWithItsOutline) {
    auto& canvas = Canvas("Canvas", 0);
    auto& label = canvas.Label("HHHH").Anchor(Anchor::Center).Size(300, 100).FontSize(80);
    label.Get<Label>().SetOutline(Color::Hex(0xff0000ff), 6.f);
    label.Get<Label>().effects.shadowColor = Color::Clear;
    auto count = [](const Image& shot, std::uint32_t rgba) {
        int n = 0;
        for (int x = 40; x < 280; ++x) n += gputest::Near(shot.At(x, 90), rgba, 30) ? 1 : 0;
        return n;
    };
    Image shot = scene.Frame();
    EXPECT_GT(count(shot, 0xffffffffu), 20);
    EXPECT_GT(count(shot, 0xff0000ffu), 20);
    gputest::GpuTestScene::Save(shot, "ui_label");
    // The outline follows a change of colour at the next frame.
    label.Get<Label>().SetOutline(Color::Hex(0x00ff00ff), 6.f);
    shot = scene.Frame();
    EXPECT_GT(count(shot, 0x00ff00ffu), 20);
    EXPECT_EQ(count(shot, 0xff0000ffu), 0);
}

}  // namespace
}  // namespace engine
