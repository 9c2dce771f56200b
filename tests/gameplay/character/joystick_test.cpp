#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_test_support.h"
#include "gameplay/character/joysticks/dynamic_joystick.h"
#include "gameplay/character/joysticks/fixed_joystick.h"
#include "gameplay/character/joysticks/joystick_controller.h"

namespace {

using engine::Vec2;

/// A 1920 x 1080 screen with a canvas; sticks are 300 units wide (150 pixels of radius).
struct JoystickTest : engine::uitest::HeadlessUi {};

class Sticks : public ::testing::Test, public JoystickTest {
protected:
    engine::Object& canvas = MakeCanvas();

    engine::Object& MakeCanvas() {
        engine::Object& o = GetScene().CreateObject("Canvas");
        o.Add<engine::RectTransform>();
        o.Add<engine::Canvas>();
        return o;
    }
    static engine::RectTransform& Element(engine::Object& parent, const std::string& name, Vec2 size,
                                          bool raycast) {
        engine::Object& o = parent.CreateChild(name);
        auto& r = o.Add<engine::RectTransform>();
        r.SetSizeDelta(size);
        auto& image = o.Add<engine::UiImage>("ui/builtin/round");
        image.SetRaycastTarget(raycast);
        return r;
    }
    /// A stick whose centre is `at` units from the canvas's bottom left.
    template <class Stick = FixedJoystick>
    Stick& MakeStick(engine::Object& parent, Vec2 at, Joystick::Settings settings = {}, bool raycast = true) {
        engine::Object& o = parent.CreateChild("Stick");
        auto& r = o.Add<engine::RectTransform>();
        r.SetAnchor(engine::Anchor::BottomLeft);
        r.SetPivot(Vec2(0.5f));
        r.SetSizeDelta({300.f, 300.f});
        r.SetAnchoredPosition(at);
        auto& background = Element(o, "Background", {300.f, 300.f}, raycast);
        auto& handle = Element(background.GetObject(), "Handle", {120.f, 120.f}, false);
        auto& stick = o.Add<Stick>(settings);
        stick.SetParts(&background, &handle);
        return stick;
    }
    /// Screen pixels (top left) of a canvas point (bottom left).
    static Vec2 Screen(Vec2 canvasPoint) { return {canvasPoint.x, 1080.f - canvasPoint.y}; }

    /// Presses at `from` and drags to `to` in a few moves (past the drag threshold).
    void Drag(Vec2 from, Vec2 to, int id = 1) {
        fingers.Down(id, from);
        for (int i = 1; i <= 4; ++i) fingers.Move(id, from + (to - from) * (i / 4.f));
    }
};

TEST_F(Sticks, DragGivesTheDirectionOverTheRadiusLimitedToTheCircle) {
    struct Case {
        float sensitivity;
        Vec2 offset;  // pixels, y up
        Vec2 expected;
    };
    const Case cases[] = {
        {1.f, {225.f, 0.f}, {1.f, 0.f}},    // a radius and a half: full tilt
        {1.f, {75.f, 0.f}, {0.5f, 0.f}},    // half a radius
        {2.f, {75.f, 0.f}, {1.f, 0.f}},     // twice as sensitive: half a radius is enough
        {1.f, {0.f, -75.f}, {0.f, -0.5f}},  // downwards
        {1.f, {300.f, 300.f}, {std::sqrt(0.5f), std::sqrt(0.5f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sensitivity);
        JoystickTest screen;
        engine::Object& root = screen.GetScene().CreateObject("Canvas");
        root.Add<engine::RectTransform>();
        root.Add<engine::Canvas>();
        Joystick::Settings s;
        s.handleSensitivity = c.sensitivity;
        auto& stick = MakeStick(root, {400.f, 300.f}, s);
        screen.fingers.Frame();
        Vec2 center = Screen({400.f, 300.f});
        screen.fingers.Down(1, center);
        for (int i = 1; i <= 4; ++i)
            screen.fingers.Move(1, center + Vec2(c.offset.x, -c.offset.y) * (i / 4.f));
        EXPECT_NEAR(stick.Horizontal(), c.expected.x, 1e-3f);
        EXPECT_NEAR(stick.Vertical(), c.expected.y, 1e-3f);
        // The handle sits at the value times the half width.
        Vec2 handle = stick.Handle()->AnchoredPosition();
        EXPECT_NEAR(handle.x, c.expected.x * 150.f, 0.2f);
        EXPECT_NEAR(handle.y, c.expected.y * 150.f, 0.2f);
        screen.fingers.Up(1, center + Vec2(c.offset.x, -c.offset.y));
        EXPECT_EQ(stick.Direction(), Vec2(0.f));
        EXPECT_EQ(stick.Handle()->AnchoredPosition(), Vec2(0.f));
    }
}

TEST_F(Sticks, AxisOptionsAndSnapping) {
    Joystick::Settings horizontalOnly;
    horizontalOnly.axisOptions = AxisOptions::Horizontal;
    auto& flat = MakeStick(canvas, {400.f, 300.f}, horizontalOnly);
    Joystick::Settings snapped;
    snapped.snapX = true;
    snapped.snapY = true;
    auto& crisp = MakeStick(canvas, {1400.f, 300.f}, snapped);
    fingers.Frame();

    Vec2 a = Screen({400.f, 300.f});
    Drag(a, a + Vec2(0.f, -100.f));  // straight up
    EXPECT_EQ(flat.Horizontal(), 0.f);
    EXPECT_EQ(flat.Vertical(), 0.f);
    fingers.Up(1, a);

    struct Case {
        float degreesFromUp;
        float horizontal;
        float vertical;
    };
    for (Case c : {Case{20.f, 0.f, 1.f}, Case{30.f, 1.f, 1.f}, Case{-30.f, -1.f, 1.f}, Case{90.f, 1.f, 0.f},
                   Case{160.f, 0.f, -1.f}}) {
        SCOPED_TRACE(c.degreesFromUp);
        Vec2 b = Screen({1400.f, 300.f});
        float r = 60.f, t = c.degreesFromUp * engine::Deg2Rad;
        Drag(b, b + Vec2(r * std::sin(t), -r * std::cos(t)), 2);
        EXPECT_EQ(crisp.Horizontal(), c.horizontal);
        EXPECT_EQ(crisp.Vertical(), c.vertical);
        fingers.Up(2, b);
    }
}

TEST_F(Sticks, TwoFingersTwoSticks) {
    auto& left = MakeStick(canvas, {400.f, 300.f});
    auto& right = MakeStick(canvas, {1400.f, 300.f});
    fingers.Frame();
    Drag(Screen({400.f, 300.f}), Screen({300.f, 300.f}), 1);
    Drag(Screen({1400.f, 300.f}), Screen({1475.f, 300.f}), 2);
    EXPECT_NEAR(left.Horizontal(), -100.f / 150.f, 1e-3f);
    EXPECT_NEAR(right.Horizontal(), 0.5f, 1e-3f);
    fingers.Up(1, Screen({300.f, 300.f}));
    EXPECT_EQ(left.Horizontal(), 0.f);
    EXPECT_NEAR(right.Horizontal(), 0.5f, 1e-3f);
}

TEST_F(Sticks, DynamicStickJumpsToTheFingerInsideItsBoundsAndReturns) {
    engine::Object& area = canvas.CreateChild("Area");
    auto& areaRect = area.Add<engine::RectTransform>();
    areaRect.SetAnchor(engine::Anchor::BottomLeft);
    areaRect.SetPivot(Vec2(0.f));
    areaRect.SetSizeDelta({800.f, 600.f});
    areaRect.SetAnchoredPosition({0.f, 0.f});
    auto& stick = MakeStick<DynamicJoystick>(area, {400.f, 300.f});
    // The stick's own rectangle covers the area, so any touch there lands on it.
    auto& stickRect = *stick.GetObject().Get<engine::RectTransform>();
    stickRect.SetSizeDelta({800.f, 600.f});
    stick.GetObject().Add<engine::UiImage>("ui/builtin/white").SetColor(engine::Color::Clear);
    stick.SetMovementBounds(&areaRect);
    fingers.Frame();

    Vec2 landing = Screen({600.f, 200.f});
    fingers.Down(1, landing);
    EXPECT_NEAR(stick.Background()->ScreenRect().Center().x, landing.x, 0.5f);
    EXPECT_NEAR(stick.Background()->ScreenRect().Center().y, landing.y, 0.5f);
    EXPECT_EQ(stick.Direction(), Vec2(0.f));
    for (int i = 1; i <= 3; ++i) fingers.Move(1, landing + Vec2(-40.f * i, 0.f));
    EXPECT_NEAR(stick.Horizontal(), -120.f / 150.f, 1e-3f);
    fingers.Up(1, landing + Vec2(-120.f, 0.f));
    EXPECT_EQ(stick.Direction(), Vec2(0.f));
    EXPECT_EQ(stick.Background()->AnchoredPosition(), Vec2(400.f, 300.f));
}

TEST_F(Sticks, ControllerBringsTheStickUnderTheFingerAndPutsItBack) {
    engine::Object& area = canvas.CreateChild("Touch area");
    auto& interaction = area.Add<engine::RectTransform>();
    interaction.SetAnchor(engine::Anchor::BottomLeft);
    interaction.SetPivot(Vec2(0.f));
    interaction.SetSizeDelta({900.f, 700.f});
    area.Add<engine::UiImage>("ui/builtin/white").SetColor(engine::Color::Clear);
    auto& rest = Element(area, "Resting area", {400.f, 400.f}, true);
    rest.SetAnchor(engine::Anchor::BottomLeft);
    rest.SetAnchoredPosition({300.f, 300.f});
    auto& stick = MakeStick(area, {300.f, 300.f}, {}, false);
    auto& controller = area.Add<Lumiro::UI::JoystickController>(&stick, &interaction, &rest);
    // A button drawn over the area keeps its touches.
    auto& over = Element(canvas, "Pause", {100.f, 100.f}, true);
    over.SetAnchor(engine::Anchor::BottomLeft);
    over.SetAnchoredPosition({800.f, 600.f});
    fingers.Frame();

    Vec2 landing = Screen({700.f, 150.f});
    fingers.Down(1, landing);
    EXPECT_TRUE(controller.IsDown());
    auto* stickRect = stick.GetObject().Get<engine::RectTransform>();
    EXPECT_NEAR(stickRect->ScreenRect().Center().x, landing.x, 0.5f);
    for (int i = 1; i <= 3; ++i) fingers.Move(1, landing + Vec2(50.f * i, 0.f));
    EXPECT_NEAR(stick.Horizontal(), 1.f, 1e-3f);
    fingers.Up(1, landing);
    EXPECT_FALSE(controller.IsDown());
    EXPECT_EQ(stick.Horizontal(), 0.f);
    EXPECT_EQ(stickRect->AnchoredPosition(), Vec2(300.f, 300.f));

    fingers.Down(2, Screen({800.f, 600.f}));
    EXPECT_FALSE(controller.IsDown());
    fingers.Up(2, Screen({800.f, 600.f}));
}

}  // namespace
