// A screen's second arrangement for tall screens, switched as the window changes shape, and a
// picture grown to the frame it lands in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../menus_fixture.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "menus/widgets/orientation_layout.h"
#include "menus/widgets/scale_to_fit.h"

namespace menus_test {
namespace {

using engine::Vec2;
using Lumiro::UI::OrientationLayout;
using Lumiro::UI::ScaleToFit;

struct OrientationLayoutTest : MenusFixture {
    /// A screen stretched over the canvas.
    engine::Object& Screen() {
        engine::Object& screen = Element("Screen");
        screen.Get<engine::RectTransform>()->Stretch();
        return screen;
    }
    /// An element of `size` at the `anchor` of the screen, `position` from it.
    engine::RectTransform& Placed(engine::Object& screen, std::string name, engine::Anchor anchor, Vec2 size,
                                  Vec2 position) {
        auto& rect = *Element(std::move(name), size, &screen).Get<engine::RectTransform>();
        rect.SetAnchor(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
};

TEST_F(OrientationLayoutTest, TallScreensTakeTheTallPlacementsAndWideOnesGetTheirOwnBack) {
    engine::Object& screen = Screen();
    // A panel on the right of a wide screen, along the bottom of a tall one and larger there.
    auto& rect = Placed(screen, "Panel", engine::Anchor::Right, {800.f, 600.f}, {-40.f, 0.f});
    engine::Object& panel = rect.GetObject();
    // A tab whose height its own animation owns.
    engine::Object& tab = Element("Tab", {170.f, 96.f}, &screen);
    auto& layout = screen.Add<OrientationLayout>();
    layout.Add(panel, {.anchorMin = {0.f, 0.f},
                       .anchorMax = {1.f, 0.f},
                       .pivot = {0.5f, 0.f},
                       .anchoredPosition = {0.f, 150.f},
                       .sizeDelta = {-80.f, 850.f},
                       .scale = 1.2f});
    layout.Add(tab, {.sizeDelta = {340.f, 96.f}, .keepHeight = true});
    tab.Get<engine::RectTransform>()->SetSizeDelta({170.f, 124.f});  // chosen: grown
    // A strip laid out for 1000 units of height, zoomed up to fill a tall screen's, at most twice.
    engine::Object& strip = Element("Strip", {0.f, 0.f}, &screen);
    auto& stripRect = *strip.Get<engine::RectTransform>();
    stripRect.Stretch();
    layout.Add(strip, OrientationLayout::Placement::Zoom(1000.f, 2.f));

    struct Case {
        int width, height;
        bool tall;
    };
    for (Case c : {Case{1920, 1080, false}, Case{720, 1280, true}, Case{1024, 768, false},
                   Case{1080, 1920, true}, Case{1536, 2048, true}, Case{2520, 1080, false}}) {
        engine->GetRenderer().SetTargetSize(c.width, c.height);
        Frame();
        Frame();
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(layout.Portrait(), c.tall);
        engine::Rect canvasRect = canvas->Get<engine::RectTransform>()->GetRect();
        engine::Rect shown = rect.GetRect();
        float zoom = c.tall ? std::clamp(canvasRect.Size().y / 1000.f, 1.f, 2.f) : 1.f;
        EXPECT_FLOAT_EQ(strip.LocalScale().x, zoom);
        EXPECT_NEAR(stripRect.Size().x * zoom, canvasRect.Size().x, 0.01f) << "covers the screen";
        EXPECT_NEAR(stripRect.Size().y * zoom, canvasRect.Size().y, 0.01f);
        if (c.tall) {
            EXPECT_FLOAT_EQ(shown.Size().x, canvasRect.Size().x - 80.f) << "across the screen";
            EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.2f);
            EXPECT_FLOAT_EQ(tab.Get<engine::RectTransform>()->SizeDelta().x, 340.f);
        } else {
            EXPECT_EQ(rect.AnchorMin(), Vec2(1.f, 0.5f));
            EXPECT_EQ(rect.SizeDelta(), Vec2(800.f, 600.f));
            EXPECT_EQ(rect.AnchoredPosition(), Vec2(-40.f, 0.f));
            EXPECT_FLOAT_EQ(panel.LocalScale().x, 1.f);
            EXPECT_FLOAT_EQ(tab.Get<engine::RectTransform>()->SizeDelta().x, 170.f);
        }
        EXPECT_FLOAT_EQ(tab.Get<engine::RectTransform>()->SizeDelta().y, 124.f)
            << "the height stays the tab's";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(OrientationLayoutTest, APictureInAFrameThatChangesPlaceFitsItsNewFrameInTheFirstFrameDrawn) {
    // A cat drawn for a small frame left of a wide screen, grown to fill the stage across the top of a
    // tall one: turning the screen must not show it a frame at the old size in the new frame (a small
    // cat in a large stage, or a large one spilling out of a small frame).
    engine::Object& screen = Screen();
    auto& rect = Placed(screen, "CatFrame", engine::Anchor::Left, {520.f, 580.f}, {40.f, 0.f});
    engine::Object& frame = rect.GetObject();
    engine::Object& cat = Element("Cat", {520.f, 580.f}, &frame);
    cat.Add<ScaleToFit>(ScaleToFit::Settings{.maxScale = 3.f});
    screen.Add<OrientationLayout>().Add(frame,
                                        OrientationLayout::Placement::Inset(40.f, 1500.f, 40.f, 200.f));
    Frame();
    for (bool tall : {true, false, true}) {
        engine->GetRenderer().SetTargetSize(tall ? 1080 : 1920, tall ? 1920 : 1080);
        Frame();
        SCOPED_TRACE(tall ? "tall" : "wide");
        Vec2 room = rect.Size();
        EXPECT_FLOAT_EQ(cat.LocalScale().x, std::min({room.x / 520.f, room.y / 580.f, 3.f}));
        if (tall) {
            EXPECT_GT(cat.LocalScale().x, 2.f) << "grown to the stage";
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(OrientationLayoutTest, APictureScaledToFitFillsItsFrameAsFarAsTheNearerEdgesAndNoFurther) {
    engine::Object& frame = Element("Stage", {468.f, 528.f});
    engine::Object& picture = Element("Cat", {468.f, 528.f}, &frame);
    picture.Add<ScaleToFit>(ScaleToFit::Settings{.maxScale = 2.5f});
    struct Case {
        Vec2 frame;
        float scale;
    };
    // The size it was drawn for, a wide stage (its height the limit), a tall one (its width), and one
    // past the largest scale.
    for (Case c : {Case{{468.f, 528.f}, 1.f}, Case{{1800.f, 792.f}, 1.5f}, Case{{702.f, 2000.f}, 1.5f},
                   Case{{3000.f, 3000.f}, 2.5f}}) {
        frame.Get<engine::RectTransform>()->SetSizeDelta(c.frame);
        Frame();
        Frame();
        EXPECT_FLOAT_EQ(picture.LocalScale().x, c.scale) << c.frame.x << "x" << c.frame.y;
        EXPECT_FLOAT_EQ(picture.LocalScale().y, c.scale);
    }
}

}  // namespace
}  // namespace menus_test
