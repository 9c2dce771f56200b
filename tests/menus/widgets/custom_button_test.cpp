/*
 * Plays fake fingers on a headless 1920 x 1080 screen and checks when a button is down, what it
 * reports and how its picture changes. ButtonScreen builds the canvas and the buttons, and a
 * recording subclass logs the protected hooks in order, so tests can compare whole sequences as
 * well as the down state. Touches are in pixels counted from the top, while elements are placed
 * from the bottom left, so a y value has to be turned over between the two. The last test passes
 * two buttons to the movement provider and reads the force that results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_test_support.h"
#include "gameplay/character/input/buttons_movement_provider.h"
#include "menus/widgets/custom_button.h"

namespace Lumiro::UI {
namespace {

using engine::Vec2;

/// Writes down its notifications in order, with the hook's point.
class RecordingButton final : public CustomButton {
public:
    using CustomButton::CustomButton;
    // The hooks append to this list in call order. A test that checks a later gesture clears it
    // first.
    std::vector<std::string> events;

protected:
    // Holds are logged without their point, so expected lists show how many there were but not
    // where the finger was.
    void OnHold(Vec2) override { events.emplace_back("hold"); }
    void OnDown(Vec2 p) override { events.push_back("down " + Point(p)); }
    void OnUp(Vec2 p) override { events.push_back("up " + Point(p)); }
    void OnClick(Vec2 p) override { events.push_back("click " + Point(p)); }

private:
    // Drops the fraction, so a point reads as plain pixels such as "200,880".
    static std::string Point(Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
};

/// A 1920 x 1080 screen; a button covers the pixels x 100 to 300 and y 780 to 980.
struct ButtonScreen : engine::uitest::HeadlessUi {
    // Filled by MakeCanvas while the object is being constructed. That works because the base with
    // the scene is built earlier, but MakeCanvas must not touch `art` or `icon`, which are
    // initialised after it.
    engine::Object& canvas = MakeCanvas();
    engine::UiImage* art = nullptr;
    engine::Object* icon = nullptr;

    engine::Object& MakeCanvas() {
        engine::Object& o = GetScene().CreateObject("Canvas");
        o.Add<engine::RectTransform>();
        o.Add<engine::Canvas>();
        return o;
    }
    // Anchor and pivot are both at the bottom left, so `at` is the element's lower left corner,
    // measured upwards. At (100, 100) with a size of 200 x 200 the top edge is 300 up, which is
    // pixel row 1080 - 300 = 780, and the bottom edge is row 980.
    static engine::RectTransform& Element(engine::Object& parent, const std::string& name, Vec2 at,
                                          Vec2 size) {
        engine::Object& o = parent.CreateChild(name);
        auto& r = o.Add<engine::RectTransform>();
        r.SetAnchor(engine::Anchor::BottomLeft);
        r.SetPivot(Vec2(0.f));
        r.SetAnchoredPosition(at);
        r.SetSizeDelta(size);
        o.Add<engine::UiImage>("ui/builtin/rounded");
        return r;
    }
    // `art` and `icon` are overwritten by each call, so after several buttons they belong to the
    // newest one. The template lets a test build another button type on the same zone.
    template <class B = RecordingButton>
    B& MakeButton(CustomButton::Settings s = {}, Vec2 at = {100.f, 100.f}) {
        engine::RectTransform& zone = Element(canvas, "Button", at, {200.f, 200.f});
        // The picture and an icon on it cover the whole zone.
        auto& picture = Element(zone.GetObject(), "Art", {0.f, 0.f}, {200.f, 200.f});
        art = picture.GetObject().Get<engine::UiImage>();
        // A colour other than white, so that a test can tell the picture's own colour coming back
        // from a reset to white.
        art->SetColor(engine::Color{1.f, 0.8f, 0.2f, 1.f});
        icon = &Element(picture.GetObject(), "Icon", {0.f, 0.f}, {200.f, 200.f}).GetObject();
        auto& button = zone.GetObject().Add<B>(s);
        button.SetParts(zone.GetObject().Get<engine::UiImage>(), art);
        return button;
    }
};

// The screen is a separate base, not part of the test class, so a test can also create further
// screens of its own.
struct CustomButtonTest : ::testing::Test, ButtonScreen {};

// Left and bottom edges belong to the button, right and top ones don't. In pixels that makes x =
// 100 and y = 980 inside, x = 300 and y = 780 outside, and 299 and 781 the last ones in.
TEST_F(CustomButtonTest, RightAndTopEdgesAreOutside) {
    auto& button = MakeButton();
    fingers.Frame();
    struct Case {
        Vec2 at;
        bool down;
    };
    for (Case c : {Case{{100.f, 880.f}, true}, Case{{299.f, 880.f}, true}, Case{{300.f, 880.f}, false},
                   Case{{200.f, 780.f}, false}, Case{{200.f, 781.f}, true}, Case{{200.f, 980.f}, true}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        fingers.Down(1, c.at);
        EXPECT_EQ(button.IsDown(), c.down);
        fingers.Up(1, c.at);
        fingers.Frame();
        EXPECT_FALSE(button.IsDown());
    }
}

// By default a press needs a finger that lands on the button, and it lasts while that same finger
// stays over it.
TEST_F(CustomButtonTest, PressedByALandingFingerHeldWhileTheFirstFingerStaysOnIt) {
    auto& button = MakeButton();
    fingers.Frame();
    // Landing beside it and sliding on does not press it.
    fingers.Down(1, {400.f, 880.f});
    fingers.Move(1, {200.f, 880.f});
    EXPECT_FALSE(button.IsDown());
    fingers.Up(1, {200.f, 880.f});
    fingers.Frame();

    // A second finger anywhere changes nothing; the pressing finger sliding off lets go, with no click.
    fingers.Down(1, {200.f, 880.f});
    fingers.Down(2, {1500.f, 500.f});
    fingers.Frames(3);
    EXPECT_TRUE(button.IsDown());
    fingers.Move(1, {600.f, 880.f});
    EXPECT_FALSE(button.IsDown());
    fingers.Up(1, {600.f, 880.f});
    fingers.Up(2, {1500.f, 500.f});
    // The up event carries 200,880, the last point on the button, not 600,880 where the finger
    // went, and no click follows. The number of holds depends on the frames the fingers run, so an
    // added or removed frame changes this list.
    EXPECT_EQ(button.events, (std::vector<std::string>{"down 200,880", "hold", "hold", "hold", "hold", "hold",
                                                       "up 200,880"}));

    // A tap is a down, then an up and a click where the finger lifted.
    button.events.clear();
    fingers.Down(3, {150.f, 900.f});
    fingers.Up(3, {160.f, 900.f});
    fingers.Frame();
    EXPECT_EQ(button.events,
              (std::vector<std::string>{"down 150,900", "hold", "up 160,900", "click 160,900"}));
}

// With this setting the same slide that is ignored by default presses the button, and sliding off
// lets go again. A resting finger sends no new movement, yet the button has to stay down.
TEST_F(CustomButtonTest, SlidePressableIsDownWheneverAFingerIsOverIt) {
    CustomButton::Settings s;
    s.isCanBeSlidePressed = true;
    auto& button = MakeButton(s);
    fingers.Frame();
    fingers.Down(1, {400.f, 880.f});
    EXPECT_FALSE(button.IsDown());
    fingers.Move(1, {250.f, 880.f});
    EXPECT_TRUE(button.IsDown());
    fingers.Frame();  // resting
    EXPECT_TRUE(button.IsDown());
    fingers.Move(1, {400.f, 880.f});
    EXPECT_FALSE(button.IsDown());
    fingers.Up(1, {400.f, 880.f});
}

TEST_F(CustomButtonTest, ItsOwnChildGraphicsDoNotBlockItButOthersDo) {
    for (bool ignoreChildren : {true, false}) {
        SCOPED_TRACE(ignoreChildren);
        // A new screen for each pass keeps the two buttons from lying on top of each other and
        // blocking one another.
        ButtonScreen screen;
        CustomButton::Settings s;
        s.ignoreChildrenRects = ignoreChildren;
        auto& button = screen.MakeButton(s);
        screen.fingers.Frame();
        screen.fingers.Down(1, {200.f, 880.f});
        // Art and icon cover the whole zone, so when children are not ignored they take the touch
        // and the button stays up.
        EXPECT_EQ(button.IsDown(), ignoreChildren);
        screen.fingers.Up(1, {200.f, 880.f});
    }
    auto& button = MakeButton();
    // Covers pixels x 0 to 400 and y 680 to 1080, and so the touched point. It is a sibling of the
    // button, not a child, so ignoring children doesn't help and the touch is blocked.
    Element(canvas, "Popup", {0.f, 0.f}, {400.f, 400.f});  // drawn over it
    fingers.Frame();
    fingers.Down(1, {200.f, 880.f});
    EXPECT_FALSE(button.IsDown());
}

TEST_F(CustomButtonTest, PressTintsAndScalesTheImageAndNotInteractableRaisesNothing) {
    auto& button = MakeButton();
    int downs = 0, ups = 0, clicks = 0;
    button.Down.Connect([&] { ++downs; });
    button.Up.Connect([&] { ++ups; });
    button.Click.Connect([&] { ++clicks; });
    fingers.Frame();
    fingers.Down(1, {200.f, 880.f});
    // Checked right after the landing, with no further frame, so the tint and the scale of 1.1
    // must be set as part of the press.
    EXPECT_EQ(art->GetColor(), button.GetSettings().pressedColor);
    EXPECT_EQ(art->GetObject().LocalScale(), Vec2(1.1f));
    fingers.Up(1, {200.f, 880.f});
    fingers.Frame();
    EXPECT_EQ(art->GetColor(), (engine::Color{1.f, 0.8f, 0.2f, 1.f}));
    EXPECT_EQ(art->GetObject().LocalScale(), Vec2(1.f));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);

    // The inactive colour applies at once. While disabled, a full tap must reach neither the hooks
    // nor the signals, so the log stays empty and the count of downs stays at 1.
    button.SetInteractable(false);
    EXPECT_EQ(art->GetColor(), button.GetSettings().inactiveColor);
    button.events.clear();
    fingers.Down(1, {200.f, 880.f});
    EXPECT_FALSE(button.IsDown());
    fingers.Up(1, {200.f, 880.f});
    fingers.Frame();
    EXPECT_TRUE(button.events.empty());
    EXPECT_EQ(downs, 1);
    button.SetInteractable(true);
    // Enabling it brings back the picture's own colour, not the pressed or the inactive one.
    EXPECT_EQ(art->GetColor(), (engine::Color{1.f, 0.8f, 0.2f, 1.f}));
}

// The buttons cover x 100 to 300, 400 to 600 and 1600 to 1800, so the fingers at 200, 500 and 1700
// each hold a different one.
TEST_F(CustomButtonTest, EachFingerHoldsItsOwnButton) {
    auto& left = MakeButton({}, {100.f, 100.f});
    auto& right = MakeButton({}, {400.f, 100.f});
    auto& jump = MakeButton({}, {1600.f, 100.f});
    auto& provider =
        GetScene().CreateObject("Movement").Add<Controlls::ButtonsMovementProvider>(&left, &right);
    fingers.Frame();
    // Running right with one finger while another jumps and lets go.
    fingers.Down(1, {500.f, 880.f});
    fingers.Down(2, {1700.f, 880.f});
    fingers.Frames(10);
    EXPECT_TRUE(right.IsDown());
    EXPECT_TRUE(jump.IsDown());
    // Right alone gives 1 and left alone -1; with both held they add up to 0. The jump finger has
    // no part in this, so lifting it must leave the force as it was.
    EXPECT_EQ(provider.GetHorizontalMoveForce(), 1.f);
    fingers.Up(2, {1700.f, 880.f});
    fingers.Frame();
    EXPECT_FALSE(jump.IsDown());
    EXPECT_EQ(provider.GetHorizontalMoveForce(), 1.f);
    // Both movement buttons cancel out; lifting one leaves the other.
    fingers.Down(3, {200.f, 880.f});
    fingers.Frames(5);
    EXPECT_EQ(provider.GetHorizontalMoveForce(), 0.f);
    fingers.Up(1, {500.f, 880.f});
    fingers.Frame();
    EXPECT_FALSE(right.IsDown());
    EXPECT_EQ(provider.GetHorizontalMoveForce(), -1.f);
}

}  // namespace
}  // namespace Lumiro::UI
