/*
 * Checks the animated menu effects in two ways. Effects that live in the scene are attached to a
 * headless canvas, stepped with Run, and judged by position, opacity, child count or material
 * value at chosen moments. Calculations exposed as static functions, such as shake steps, scroll
 * offsets, glare reach and the roulette curve, are called directly with small inputs. The timed
 * cases depend on the sum of the frames run so far, so adding or removing a Run shifts the checks
 * after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_test_support.h"
#include "menus/effects/animated_text.h"
#include "menus/effects/drag_igonre_button.h"
#include "menus/effects/glare_button_effect.h"
#include "menus/effects/scroll_texture.h"
#include "menus/effects/shader_stripe_controller.h"
#include "menus/effects/ui_shake.h"
#include "menus/level_end/roulette_arrow.h"

namespace {

using engine::Vec2;

struct UiEffectsTest : ::testing::Test, engine::uitest::HeadlessUi {
    engine::UiBuilder ui{GetScene()};
    engine::UiElement& canvas = ui.Canvas("Canvas");
    // Converts seconds to frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so a product that lands just under 21 for 0.35 s still gives 21.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) fingers.Frame();
    }
};

TEST_F(UiEffectsTest, FloatingTextsRiseFromTheirPlaceAndAreGoneAfterTheirFloat) {
    auto& holder = canvas.Empty("Floats").Anchor(engine::Anchor::Center).Size(400.f, 200.f);
    // Beside the holder's right edge, as the coin counter's "+10" is: a copy rises straight up from it.
    auto& prefab = holder.Label("+1", "Template")
                       .Anchor(engine::Anchor::Right)
                       .Pivot({0.f, 0.5f})
                       .Size(100.f, 40.f)
                       .Position(18.f, -22.f);
    // Hidden, but still a child of the holder, so the child counts below include it.
    prefab.GetObject().SetActive(false);
    auto& text = holder.GetObject().Add<AnimatedText>(
        AnimatedText::Settings{.textPrefab = &prefab.Get<engine::Label>()});
    fingers.Frame();
    engine::Label* first = text.Play("+5");
    ASSERT_NE(first, nullptr);
    auto* rect = first->GetObject().Get<engine::RectTransform>();
    Run(0.5);
    EXPECT_NEAR(rect->AnchoredPosition().x, 18.f, 1e-3f);
    // Half a second in, the copy has to be more than 25 but at most 50 above its start of -22,
    // that is between 3 and 28.
    EXPECT_GT(rect->AnchoredPosition().y, -22.f + 25.f);
    EXPECT_LE(rect->AnchoredPosition().y, -22.f + 50.f + 1e-3f);
    text.Play("+7");
    fingers.Frame();
    EXPECT_EQ(holder.GetObject().ChildCount(), 3u);  // the template and two copies
    // Brings the first copy to about 1.1 s and the second to 0.6 s, so just one may be gone. The
    // next 0.6 s takes the second past its end too.
    Run(0.6);
    EXPECT_EQ(holder.GetObject().ChildCount(), 2u);  // the first has floated away
    Run(0.6);
    EXPECT_EQ(holder.GetObject().ChildCount(), 1u);
}

TEST_F(UiEffectsTest, QuickAmountsAddUpInOneTextAndALaterOneFadesTheLastAway) {
    auto& holder = canvas.Empty("Floats").Anchor(engine::Anchor::Center).Size(400.f, 200.f);
    auto& prefab = holder.Label("+1", "Template").Anchor(engine::Anchor::Right).Size(100.f, 40.f);
    prefab.GetObject().SetActive(false);
    auto& text = holder.GetObject().Add<AnimatedText>(
        AnimatedText::Settings{.textPrefab = &prefab.Get<engine::Label>(), .mergeSeconds = 0.5f});
    fingers.Frame();
    // Collects the texts a player could read. A replaced text stays a child while it fades, so
    // those at 0.05 opacity or less are left out, as is the inactive template.
    auto visible = [&] {
        std::vector<std::string> shown;
        for (size_t i = 0; i < holder.GetObject().ChildCount(); ++i) {
            engine::Object& child = holder.GetObject().Child(i);
            auto* label = child.Get<engine::Label>();
            auto* group = child.Get<engine::CanvasGroup>();
            if (label && group && child.ActiveInHierarchy() && group->Alpha() > 0.05f)
                shown.push_back(label->Text());
        }
        return shown;
    };
    // Three coins 0.2 s apart: one text that counts them, and glides back to its place each time
    // rather than climbing on.
    engine::Label* first = text.PlayAmount(10);
    auto* rect = first->GetObject().Get<engine::RectTransform>();
    Run(0.2);
    EXPECT_GT(rect->AnchoredPosition().y, 10.f);
    // Getting the same label back is the sign that the amount was merged. The three calls come at
    // 0, 0.2 and 0.4 s, within the 0.5 s window.
    EXPECT_EQ(text.PlayAmount(10), first);
    Run(0.2);
    EXPECT_EQ(text.PlayAmount(10), first);
    EXPECT_EQ(visible(), std::vector<std::string>{"+30"});
    Run(0.25);
    // The text had climbed past 10 after the first 0.2 s; being under 4 now shows that it came
    // back down.
    EXPECT_LT(rect->AnchoredPosition().y, 4.f);
    // One coin after the window: a text of its own, and the sum fades out at once under it.
    Run(0.35);
    // 0.25 + 0.35 = 0.6 s after the last amount, beyond the 0.5 s window, so a new label must be
    // made.
    engine::Label* next = text.PlayAmount(5);
    EXPECT_NE(next, first);
    Run(0.2);
    EXPECT_EQ(visible(), std::vector<std::string>{"+5"});
    Run(1.2);
    EXPECT_EQ(holder.GetObject().ChildCount(), 1u) << "only the template is left";
}

TEST_F(UiEffectsTest, ShakeStepsSplitItsDuration) {
    struct Case {
        float duration;
        int count;
        float step;
    };
    // The count is whole and the step shrinks to fit: 0.5 s gives 3 steps of about 0.167 s, so
    // count times step still equals the duration.
    for (Case c : {Case{1.f, 5, 0.2f}, Case{0.5f, 3, 0.5f / 3.f}, Case{0.2f, 1, 0.2f}}) {
        UIShake::Steps s = UIShake::StepsFor(c.duration);
        EXPECT_EQ(s.count, c.count) << c.duration;
        EXPECT_NEAR(s.step, c.step, 1e-5f) << c.duration;
    }
}

TEST_F(UiEffectsTest, ShakeReturnsToRestBetweenShakes) {
    auto& element =
        canvas.Empty("Shaken").Anchor(engine::Anchor::Center).Size(100.f, 100.f).Position(30.f, 40.f);
    // An intensity of 8 allows 4 either way on each axis, as the last check shows. Offsets added
    // to the previous position instead of the resting one could wander beyond that.
    element.GetObject().Add<UIShake>(UIShake::Settings{.intensity = 8.f, .duration = 1.f});
    float farthest = 0.f;
    for (int i = 0; i < 60; ++i) {
        fingers.Frame();
        Vec2 p = element.Rect().AnchoredPosition();
        // Tracks the largest offset on a single axis, not the distance from rest.
        farthest = std::max({farthest, std::abs(p.x - 30.f), std::abs(p.y - 40.f)});
    }
    EXPECT_GT(farthest, 0.f);
    EXPECT_LE(farthest, 4.f + 1e-4f);
}

TEST_F(UiEffectsTest, ADragPastTheThresholdSendsNoClick) {
    auto& element =
        canvas.Empty("Card").Anchor(engine::Anchor::Center).Size(400.f, 400.f).Sprite("ui/builtin/rounded");
    auto& button = element.GetObject().Add<DragIgonreButton>();
    int clicks = 0;
    button.OnClick.Connect([&] { ++clicks; });
    fingers.Frame();
    Vec2 at = CenterOf(element.GetObject());
    // The card is 400 wide, so the finger never leaves it; only the length of the drag can cost
    // the click. Each drag arrives in five moves, in steps of 2 or 2.2 pixels.
    for (float distance : {10.f, 11.f}) {
        fingers.Down(1, at);
        for (int i = 1; i <= 5; ++i) fingers.Move(1, at + Vec2(distance * static_cast<float>(i) / 5.f, 0.f));
        fingers.Up(1, at + Vec2(distance, 0.f));
    }
    EXPECT_EQ(clicks, 1);  // 10 pixels still clicks, 11 do not
}

TEST_F(UiEffectsTest, StripeFillRunsOnceEachWay) {
    auto& holder = canvas.Empty("Stripes");
    // Kept inactive while the material and settings are assigned, because the run starts on
    // activation: the check right after it expects a value before any frame has passed.
    holder.GetObject().SetActive(false);
    auto& stripes = holder.GetObject().Add<ShaderStripeController>();
    stripes.stripeMaterial = std::make_shared<engine::Material>("StripeFill");
    stripes.reverse = true;
    stripes.speed = 2.f;
    holder.GetObject().SetActive(true);
    EXPECT_FLOAT_EQ(stripes.stripeMaterial->GetFloat("_FillProgress"), 2.f);
    // In reverse the fill goes from 2 down to 0 and then stops by itself instead of looping.
    Run(1.5);
    EXPECT_FALSE(stripes.IsPlaying());
    EXPECT_FLOAT_EQ(stripes.stripeMaterial->GetFloat("_FillProgress"), 0.f);
}

TEST_F(UiEffectsTest, ScrollOffsetsStayInsideTheUnitSquare) {
    for (double t : {0.0, 3.7, 1e5, 123456.789}) {
        // Both direction components are negative here, about -0.94 and -0.34, so a wrap that kept
        // the sign would fall below 0. The large times check that the offset does not grow with
        // the clock.
        Vec2 o = ScrollTexture::OffsetAt({0.9f, 0.2f}, {std::cos(3.49f), std::sin(3.49f)}, 0.1f, t);
        EXPECT_GE(o.x, 0.f);
        EXPECT_LE(o.x, 1.f);
        EXPECT_GE(o.y, 0.f);
        EXPECT_LE(o.y, 1.f);
    }
}

TEST_F(UiEffectsTest, GlareReachCoversTheTiltedCorners) {
    EXPECT_FLOAT_EQ(GlareButtonEffect::HorizontalReach({60.f, 200.f}, {0.5f, 0.5f}, 0.f), 30.f);
    // Turned by 90 degrees, the height of 200 lies across, so the reach is half of it, 100;
    // upright it was half of the width, 30.
    EXPECT_NEAR(GlareButtonEffect::HorizontalReach({60.f, 200.f}, {0.5f, 0.5f}, 90.f), 100.f, 1e-3f);
}

TEST_F(UiEffectsTest, RouletteCurvePassesThroughItsPointsAndSectionsFollowProgress) {
    std::vector<Vec2> points{{0.f, 0.f}, {100.f, 50.f}, {200.f, 0.f}};
    EXPECT_EQ(Lumiro::UI::RouletteArrow::CurvePoint(points, 0.f), points[0]);
    // The middle point lies on the curve. A quadratic Bezier through the same three control points
    // would pass at (100, 25) instead.
    EXPECT_EQ(Lumiro::UI::RouletteArrow::CurvePoint(points, 0.5f), points[1]);
    EXPECT_EQ(Lumiro::UI::RouletteArrow::CurvePoint(points, 1.f), points[2]);
    EXPECT_EQ(Lumiro::UI::RouletteArrow::SectionAt(0.499f, 3), 0);
    EXPECT_EQ(Lumiro::UI::RouletteArrow::SectionAt(0.5f, 3), 1);
    // Three points bound two sections, 0 and 1, so full progress stays in the last section and
    // does not open a third.
    EXPECT_EQ(Lumiro::UI::RouletteArrow::SectionAt(1.f, 3), 1);
}

}  // namespace
