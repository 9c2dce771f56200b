/*
 * Builds kit widgets on a headless canvas and drives them with simulated fingers, then checks
 * positions, colours, texts and logged errors. The fixture owns the canvas and collects error
 * messages; each test adds its own widgets and lets frames pass before it looks parts up by their
 * path of object names. Those paths make the part names a contract: renaming a part in the builder
 * breaks the lookups here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_test_support.h"
#include "menus/controls/lumiro_button_ui.h"
#include "menus/effects/button_press_effect.h"
#include "menus/kit/kit_builder.h"

namespace Lumiro::UI::Kit {
namespace {

using engine::Vec2;

// Here engine is also an inherited member. Before :: the member is ignored, so engine::Log is
// still the namespace while engine.GetLog() uses the object.
struct KitTest : ::testing::Test, engine::uitest::HeadlessUi {
    engine::UiBuilder ui{GetScene()};
    engine::UiElement& canvas = ui.Canvas("Canvas");
    std::vector<std::string> errors;

    KitTest() {
        engine.GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            // The tags are stripped so that a test can compare a message with plain text.
            if (kind == engine::LogKind::Error) errors.push_back(engine::Log::StripTags(message));
        });
    }
    Vec2 Center(engine::Object& o) { return CenterOf(o); }
};

TEST_F(KitTest, ButtonClicksOnceATapAndItsHalvesSettleAfterQuickPresses) {
    auto& element = Button(canvas, "NextButton", "NEXT").Anchor(engine::Anchor::Center);
    int clicks = 0;
    element.Get<engine::Button>().OnClick.Connect([&] { ++clicks; });
    // This odd scale must be gone by the end, where the test expects exactly 1.
    element.GetObject().SetLocalScale(1.3f);
    fingers.Frames(2);
    engine::Object& left = Find("Canvas/NextButton/Left");
    engine::Object& right = Find("Canvas/NextButton/Right");
    // Rest positions are copied as floats before the first tap, because left and right refer to
    // the live, moving objects.
    float leftX = left.LocalPosition().x, rightX = right.LocalPosition().x;

    Vec2 at = Center(element.GetObject());
    for (int i = 0; i < 3; ++i) fingers.Tap(at);
    fingers.Frames(60);
    EXPECT_EQ(clicks, 3);
    EXPECT_FLOAT_EQ(left.LocalPosition().x, leftX);
    EXPECT_FLOAT_EQ(right.LocalPosition().x, rightX);
    EXPECT_EQ(element.GetObject().LocalScale(), Vec2(1.f));

    // Disabled: grey halves and caption, no clicks.
    auto& styled = element.Get<LumiroButtonUI>();
    styled.IsInteractable(false);
    fingers.Tap(at);
    EXPECT_EQ(clicks, 3);
    EXPECT_FLOAT_EQ(left.Get<engine::UiImage>()->GetColor().r, 0.5f);
    engine::Label* caption = styled.ButtonText();
    ASSERT_NE(caption, nullptr);
    EXPECT_FLOAT_EQ(caption->GetColor().g, 0.5f);
}

// Switching the object off and on must not add a second press listener.
TEST_F(KitTest, ReenablingTheStyledButtonKeepsOnePressListener) {
    auto& element = Button(canvas, "GoButton", "GO");
    fingers.Frames(2);
    element.GetObject().SetActive(false);
    fingers.Frame();
    element.GetObject().SetActive(true);
    fingers.Frames(2);
    engine::Object& left = Find("Canvas/GoButton/Left");
    float restX = left.LocalPosition().x;
    // The finger stays down while the offset is measured, so the half is at its pressed place and
    // not on the way back.
    fingers.Down(1, Center(element.GetObject()));
    fingers.Frames(60);
    // One listener slides the half by moveDistance once, not twice.
    EXPECT_NEAR(left.LocalPosition().x, restX + 2.f, 1e-3f);
    fingers.Up(1, Center(element.GetObject()));
}

TEST_F(KitTest, PartsAreNamedForScriptsAndCountersHoldTheirText) {
    IconButton(canvas, "BackButton", Art::IconBack);
    Counter(canvas, "Coins", Art::IconCoin, {300.f, 92.f}, "1234567890");
    Bar(canvas, "Xp", {600.f, 64.f});
    Panel(canvas, "Panel", {800.f, 500.f});
    fingers.Frame();
    EXPECT_NE(Find("Canvas/BackButton").Get<ButtonPressEffect>(), nullptr);
    EXPECT_EQ(Get<engine::Label>("Canvas/Coins/CoinsText").Text(), "1234567890");
    EXPECT_EQ(Get<engine::UiImage>("Canvas/Xp/XpFill").type, engine::UiImage::Type::Filled);
    EXPECT_NE(FindPart(Find("Canvas"), "Face"), nullptr);
    // The press effect logs an error when it finds no button, so an empty list also shows that
    // IconButton supplied one.
    EXPECT_TRUE(errors.empty());
}

TEST_F(KitTest, PressEffectWithoutAButtonOnlyLogs) {
    auto& plain = canvas.Empty("Plain").Size(100, 100);
    plain.GetObject().Add<ButtonPressEffect>();
    fingers.Frame();
    // Comparing the whole list proves that there was one message and no other. ASSERT stops here,
    // since the tap below only matters once the effect has reported the missing button.
    ASSERT_EQ(errors, std::vector<std::string>{"Button is null, effect needed button component"});
    fingers.Tap(Center(plain.GetObject()));
    fingers.Frames(20);
    EXPECT_EQ(plain.GetObject().LocalScale(), Vec2(1.f));
}

}  // namespace
}  // namespace Lumiro::UI::Kit
