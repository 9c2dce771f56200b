/*
 * Checks the screen helpers against an engine whose clock and render target the fixture controls:
 * touches over rectangles, the stacking of canvases, conversions to pixels and centimetres, and
 * the pool of stencil bits. Touches are queued and canvases built first, then a frame is run, and
 * the helpers are asked afterwards, because they report the state that the frame has left. Several
 * tests keep one helper object or output variable over several frames to show what it remembers
 * and what is reset.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "foundation/utilities/screen/input_utilities.h"
#include "foundation/utilities/screen/rect_transform_extensions.h"
#include "foundation/utilities/screen/screen_utilities.h"
#include "foundation/utilities/screen/stencil_bit_pool.h"
#include "foundation/utilities/screen/ui_utilities.h"

namespace Lumiro::Utilites {
namespace {

using engine::Anchor;
using engine::Vec2;

struct ScreenHelpersTest : ::testing::Test {
    // Declared before the engine, which is constructed from it and has to be destroyed first.
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::UiBuilder ui{engine.GetWorld().ActiveScene()};

    // Fixes the middle of the screen at (960, 540), the point that the canvas tests probe.
    ScreenHelpersTest() { engine.GetRenderer().SetTargetSize(1920, 1080); }
    void Frame() {
        // The clock and the frame get the same step, so time read from either agrees.
        clock.Advance(1.0 / 60.0);
        engine.RunFrame(1.0 / 60.0);
    }
    /// A screen-overlay canvas of that sorting order with a panel over the middle of the screen.
    engine::Object& CanvasWithPanel(const std::string& name, int sortingOrder) {
        engine::CanvasSettings s;
        s.sortingOrder = sortingOrder;
        ui.Canvas(name, s);
        // Returns the panel, not the canvas; tests reach the canvas through Parent(). At 1920 by
        // 1080 the panel covers x from 760 to 1160 and y from 340 to 740.
        return ui.Panel(name + "Panel").Anchor(Anchor::Center).Size(400, 400).GetObject();
    }
};

TEST_F(ScreenHelpersTest, TouchesCountOnTheMinEdgesNotOnTheMaxEdges) {
    engine::Rect rect{{100.f, 100.f}, {200.f, 150.f}};
    struct Case {
        Vec2 at;
        bool inside;
    };
    for (Case c : {Case{{100.f, 100.f}, true}, Case{{150.f, 149.9f}, true}, Case{{200.f, 120.f}, false},
                   Case{{150.f, 150.f}, false}, Case{{99.9f, 120.f}, false}}) {
        // The rectangle runs from (100, 100) to (200, 150). A point on the left or top edge is
        // inside, one with x = 200 or y = 150 is outside, so two rectangles that share an edge
        // never both claim a touch.
        EXPECT_EQ(InputUtilities::Inside(rect, c.at), c.inside) << c.at.x << "," << c.at.y;
    }

    engine::Input& input = engine.GetInput();
    // Starts away from zero so that the check below can see that a call without a touch resets it.
    Vec2 at{-1.f};
    Frame();
    EXPECT_FALSE(InputUtilities::IsTouch(input, at));
    EXPECT_EQ(at, Vec2(0.f));
    EXPECT_FALSE(InputUtilities::IsTouchDown(input));

    // Queued first on purpose: the first touch of all and the first one inside the rectangle are
    // then different touches, and the two kinds of query must give different positions.
    input.QueueTouchDown(1, {500.f, 500.f});  // outside
    input.QueueTouchDown(2, {120.f, 110.f});
    Frame();
    EXPECT_TRUE(InputUtilities::IsTouchDown(input));
    EXPECT_TRUE(InputUtilities::IsTouchDownOverRect(input, rect, at));
    EXPECT_EQ(at, Vec2(120.f, 110.f)) << "the first touch that lies inside";
    EXPECT_TRUE(InputUtilities::IsTouch(input, at));
    EXPECT_EQ(at, Vec2(500.f, 500.f)) << "the first touch";
    // No new input is queued, so both touches go from just begun to held.
    Frame();
    EXPECT_FALSE(InputUtilities::IsTouchDownOverRect(input, rect, at)) << "it began last frame";
    EXPECT_EQ(at, Vec2(0.f));
    EXPECT_TRUE(InputUtilities::IsTouchHoldOverRect(input, rect, at));
    EXPECT_FALSE(InputUtilities::IsTouchUpOverRect(input, rect, at));
    // The lift happens at another place than the start, (130, 110) instead of (120, 110), which
    // shows that the position reported is that of the lift.
    input.QueueTouchUp(2, {130.f, 110.f});
    input.QueueTouchCancel(1);
    Frame();
    EXPECT_TRUE(InputUtilities::IsTouchUpOverRect(input, rect, at));
    EXPECT_EQ(at, Vec2(130.f, 110.f));
    // The cancelled touch was at (500, 500), inside this rectangle, so the position cannot be the
    // reason for the false result.
    EXPECT_FALSE(InputUtilities::IsTouchUpOverRect(input, {{450.f, 450.f}, {550.f, 550.f}}, at))
        << "a cancelled touch is no lift";
}

TEST_F(ScreenHelpersTest, TheHigherCanvasHasTheTopElementAndLaterCanvasesAreNotSeen) {
    engine::Object& low = CanvasWithPanel("Low", 0);
    engine::Object& high = CanvasWithPanel("High", 5);
    engine::Object& level = CanvasWithPanel("Level", 0);  // same order as Low, later in the tree
    Frame();
    // The list of canvases is taken here, sorted by falling sorting order. The rest of the test
    // relies on that list staying as it is.
    UIUtilities utilities(engine);
    ASSERT_EQ(utilities.OrderedCanvases().size(), 3u);
    EXPECT_EQ(utilities.OrderedCanvases()[0]->GetObject().Name(), "High");
    EXPECT_EQ(utilities.OrderedCanvases()[1]->GetObject().Name(), "Low")
        << "equal orders keep the tree's order";
    Vec2 centre{960.f, 540.f};

    // The hits come topmost first and follow the order of the canvases.
    auto hits = utilities.GetUIElementsUnderPoint(centre);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object, &high);
    EXPECT_EQ(hits[1].object, &low);
    EXPECT_EQ(hits[2].object, &level);
    EXPECT_TRUE(utilities.IsTopElement(centre, high));
    EXPECT_FALSE(utilities.IsTopElement(centre, low));
    UIUtilities::ObjectSet ignored{&high};
    // With the panel of "High" ignored, the next hit moves up to the top place.
    EXPECT_TRUE(utilities.IsTopElement(centre, low, &ignored));
    // It is enough that the top hit belongs to the set. "Low" is that hit, so the pair passes,
    // while "Level" alone fails in the next check because "Low" still lies above it.
    EXPECT_TRUE(utilities.IsTopElements(centre, {&low, &level}, &ignored));
    EXPECT_FALSE(utilities.IsTopElements(centre, {&level}, &ignored));
    UIUtilities::ObjectSet all{&high, &low, &level};
    EXPECT_FALSE(utilities.IsTopElement(centre, high, &all)) << "no hit left";
    EXPECT_FALSE(utilities.IsTopElement({10.f, 10.f}, high)) << "nothing there";

    // Sorting order 10 puts it above "High", yet only utilities made from now on know of it.
    engine::Object& later = CanvasWithPanel("Later", 10);
    Frame();
    EXPECT_TRUE(utilities.IsTopElement(centre, high)) << "made after the utilities";
    EXPECT_TRUE(UIUtilities(engine).IsTopElement(centre, later));
    // The parent is the canvas, and its panel goes with it.
    high.Parent()->Destroy();
    Frame();
    // Three canvases were captured and one is gone, which leaves "Low" and "Level"; "Later" still
    // does not count.
    EXPECT_EQ(utilities.GetUIElementsUnderPoint(centre).size(), 2u) << "a destroyed canvas is skipped";
}

TEST_F(ScreenHelpersTest, AnInactiveCanvasIsCapturedAndHitOnceActive) {
    engine::Object& panel = CanvasWithPanel("Popup", 3);
    // Switched off before the utilities are made, to show that the capture does not depend on the
    // active state while the hit test does.
    panel.Parent()->SetActive(false);
    Frame();
    UIUtilities utilities(engine);
    EXPECT_EQ(utilities.OrderedCanvases().size(), 1u);
    EXPECT_FALSE(utilities.IsTopElement({960.f, 540.f}, panel));
    // The same utilities object must now find the panel, without being made again.
    panel.Parent()->SetActive(true);
    Frame();
    EXPECT_TRUE(utilities.IsTopElement({960.f, 540.f}, panel));
}

TEST_F(ScreenHelpersTest, AnElementsScreenRectIsInPixelsFromTheTopLeft) {
    engine::Canvas& canvas = ui.Canvas("Canvas").Get<engine::Canvas>();
    auto& panel = ui.Panel("Panel").Anchor(Anchor::TopLeft).Size(300, 100).Position(50, -20);
    engine.GetRenderer().SetTargetSize(960, 540);  // half the reference: half the pixels
    Frame();
    // At half scale the left edge is 50 * 0.5 = 25 and the right edge (50 + 300) * 0.5 = 175. The
    // layout's y points up and the screen's down, so -20 becomes 20 below the top: 20 * 0.5 = 10,
    // and the bottom is (20 + 100) * 0.5 = 60.
    engine::Rect r = RectTransformExtensions::ToScreenRect(panel.Rect(), canvas);
    EXPECT_NEAR(r.min.x, 25.f, 1e-3f);
    EXPECT_NEAR(r.min.y, 10.f, 1e-3f);
    EXPECT_NEAR(r.max.x, 175.f, 1e-3f);
    EXPECT_NEAR(r.max.y, 60.f, 1e-3f);
}

TEST_F(ScreenHelpersTest, ACurrencyLabelGrowsByOneDigitPerCharacterPastTheDefault) {
    struct Case {
        int characters;
        float minWidth, maxWidth, expected;
    };
    // Digit width 20, three characters fit the minimum.
    for (Case c : {Case{2, 100.f, 300.f, 100.f}, Case{3, 100.f, 300.f, 100.f}, Case{5, 100.f, 300.f, 140.f},
                   Case{20, 100.f, 300.f, 300.f}, Case{2, 100.f, 80.f, 80.f}}) {
        // Five characters are two past the default: 100 + 2 * 20 = 140. Twenty would need 100 + 17
        // * 20 = 440 and are cut to 300. In the last case the maximum of 80 lies below the minimum
        // of 100, and the maximum wins.
        EXPECT_FLOAT_EQ(RectTransformExtensions::CurrencyWidth(c.characters, 20.f, c.minWidth, 3, c.maxWidth),
                        c.expected)
            << c.characters << " characters";
    }

    auto& label = ui.Panel("Coins").Anchor(Anchor::Center).Size(100, 80).Label("12345", "Amount");
    engine::Object* coins = label.GetObject().Parent();
    ASSERT_NE(coins, nullptr);
    auto* rect = coins->Get<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    engine::Label& text = label.Get<engine::Label>();
    Frame();
    // The text has five characters and three are free, so the width must grow by two digits. The
    // digit width comes from the label's font here, which is why the checks compare against a
    // bound and not an exact number.
    RectTransformExtensions::AdjustCurrencyRect(*rect, text, 100.f, 3, 1000.f);
    Frame();
    float twoDigits = rect->Width() - 100.f;
    EXPECT_GT(twoDigits, 20.f) << "two more digits at 40 units a font size";
    // Only the width is adjusted; the height from the layout stays.
    EXPECT_FLOAT_EQ(rect->Height(), 80.f);
    // Back to three characters: the width is worked out from the minimum each time, not added to
    // the present one, so it shrinks to exactly 100.
    text.SetText("123");
    RectTransformExtensions::AdjustCurrencyRect(*rect, text, 100.f, 3, 1000.f);
    Frame();
    EXPECT_FLOAT_EQ(rect->Width(), 100.f);
}

TEST_F(ScreenHelpersTest, CentimetresFollowTheDisplaysDensity) {
    // The engine starts with a density of 96 pixels an inch, and an inch is 2.54 cm.
    EXPECT_FLOAT_EQ(ScreenUtilities::PixelsToCentimeters(engine, 96.f), 2.54f);
    EXPECT_FLOAT_EQ(ScreenUtilities::CentimetersToPixels(engine, 2.54f), 96.f);
    // The third value is the density. At zero both conversions must throw, as no result would mean
    // anything.
    engine.SetScreen({1280, 720, 0.f});
    try {
        (void)ScreenUtilities::PixelsToCentimeters(engine, 10.f);
        FAIL() << "no density, no centimetres";
    } catch (const std::logic_error& e) {
        // Caught by hand because the text matters as well as the type.
        EXPECT_STREQ(e.what(), "Dpi unsupported on this device.");
    }
    EXPECT_THROW((void)ScreenUtilities::CentimetersToPixels(engine, 1.f), std::logic_error);
}

TEST_F(ScreenHelpersTest, TheEightStencilBitsComeOutInOrderAndBackOnlyOnce) {
    StencilBitPool& pool = StencilBitPool::Of(engine.GetWorld());
    EXPECT_EQ(&pool, &StencilBitPool::Of(engine.GetWorld())) << "one pool a run";
    // The pool gives out bit values, not bit numbers, and starts with the lowest.
    for (int bit : {1, 2, 4, 8, 16, 32, 64, 128}) EXPECT_EQ(pool.GetUniqueBit(), bit);
    try {
        (void)pool.GetUniqueBit();
        FAIL() << "a ninth bit";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No more stencil bits available!");
    }
    pool.ReleaseBit(4);
    // Releasing a free bit must change nothing. If it counted twice, the pool would have another
    // bit to give after the 4, and the last check would not throw.
    pool.ReleaseBit(4);
    EXPECT_EQ(pool.GetUniqueBit(), 4);
    EXPECT_THROW((void)pool.GetUniqueBit(), std::runtime_error);
}

}  // namespace
}  // namespace Lumiro::Utilites
