/*
 * Plays fingers, mouse, wheel and keys against a UI without a window and checks which elements
 * react. Input is fed in through the test support's fingers or the engine's input queue, a frame
 * delivers it, and the widgets' state and callbacks are then read back. Elements are found by
 * their path under the canvas, so the names given while building are part of each test. Layout
 * runs within a frame, so a frame has to pass after building before an element's place on screen
 * can be used. Pointer positions are screen pixels with y running down, while the positions given
 * to the builder have y running up.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_image.h"
#include "ui_test_support.h"

namespace engine {
namespace {

using uitest::HeadlessUi;

/// Records pointer events and, when asked, passes drags on to the parent.
class Recorder final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
public:
    // With pass set, begin, drag and end are all handed on, so that the parent sees one whole drag
    // and not a part of it.
    explicit Recorder(bool pass) : passDrags(pass) {}
    void OnPointerDown(PointerEvent& e) override { events.push_back("down" + std::to_string(e.pointerId)); }
    void OnPointerUp(PointerEvent& e) override { events.push_back("up" + std::to_string(e.pointerId)); }
    void OnPointerEnter(PointerEvent& e) override { events.push_back("enter" + std::to_string(e.pointerId)); }
    void OnPointerExit(PointerEvent& e) override { events.push_back("exit" + std::to_string(e.pointerId)); }
    void OnBeginDrag(PointerEvent& e) override {
        events.emplace_back("begin");
        if (passDrags) e.PassToParent();
    }
    void OnDrag(PointerEvent& e) override {
        // A run of drag events is kept as one entry, so the log doesn't depend on how many steps a
        // swipe has. The list must not be empty here; the begin of the drag has already added to
        // it.
        if (events.back() != "drag") events.emplace_back("drag");
        if (passDrags) e.PassToParent();
    }
    void OnEndDrag(PointerEvent& e) override {
        events.emplace_back("end");
        if (passDrags) e.PassToParent();
    }
    // Public so that a test can switch it between two swipes.
    bool passDrags;
    std::vector<std::string> events;
};

// A 1920 x 1080 screen with one canvas, on which one canvas unit is one pixel. The base class is
// built before the builder member, so the scene it is given already exists.
struct Screen : HeadlessUi {
    UiBuilder ui{GetScene()};
    Screen() : HeadlessUi(1920, 1080) { ui.Canvas("Canvas"); }
    // Puts the button in a 400 x 300 holder, x and y being the offset from the screen's centre
    // with y up: -700, -300 lands at pixel 260, 840. The counter is kept as a pointer and must
    // live as long as the button can be tapped. The button's path is Canvas/Holder<name>/<name>.
    UiElement& ButtonAt(const std::string& name, float x, float y, int* clicks) {
        auto& b =
            ui.Panel("Holder" + name).Anchor(Anchor::Center).Size(400, 300).Position(x, y).Button(name, name);
        b.OnClick([clicks] { ++*clicks; });
        return b;
    }
};

TEST(UiEvents, TapClicksAndAPressThatLeavesDoesNot) {
    Screen s;
    int clicks = 0;
    Object& button = s.ButtonAt("Play", 0, 0, &clicks).GetObject();
    // Lays out the new elements; the centre read next depends on it.
    s.fingers.Frame();
    Vec2 at = s.CenterOf(button);
    EXPECT_EQ(at, Vec2(960.f, 540.f));
    s.fingers.Tap(at);
    EXPECT_EQ(clicks, 1);

    // Pressed: the pressed tint; released far away: no click.
    s.fingers.Down(1, at);
    auto& control = s.Get<Button>("Canvas/HolderPlay/Play");
    auto& image = s.Get<UiImage>("Canvas/HolderPlay/Play");
    EXPECT_EQ(control.CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(image.Tint(), control.tints.pressed);
    // A click needs the release to be over the button too, so the finger leaves it before it is
    // lifted.
    s.fingers.Move(1, {100.f, 100.f});
    s.fingers.Up(1, {100.f, 100.f});
    EXPECT_EQ(clicks, 1);

    // Not interactable, or under a group that forbids it: taps do nothing and the tint says so.
    control.SetInteractable(false);
    s.fingers.Tap(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.Tint(), control.tints.disabled);
    // The button itself is allowed again, so that in the next tap only the group above it can be
    // what stops the click.
    control.SetInteractable(true);
    s.Find("Canvas/HolderPlay").Add<CanvasGroup>().SetInteractable(false);
    s.fingers.Tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, TwoFingersPressTwoButtonsAtOnce) {
    Screen s;
    int left = 0, right = 0;
    Object& a = s.ButtonAt("Left", -500, 0, &left).GetObject();
    Object& b = s.ButtonAt("Right", 500, 0, &right).GetObject();
    // Sits on the same object as the right button; both get the pointer events, and the button
    // still counts its click.
    auto& recorder = b.Add<Recorder>(false);
    s.fingers.Frame();
    s.fingers.Down(1, s.CenterOf(a));
    s.fingers.Down(2, s.CenterOf(b));
    EXPECT_TRUE(s.Get<Button>("Canvas/HolderLeft/Left").IsPressed());
    EXPECT_TRUE(s.Get<Button>("Canvas/HolderRight/Right").IsPressed());
    EXPECT_TRUE(s.Ui().IsPointerPressingUi(1));
    s.fingers.Up(1, s.CenterOf(a));
    // Lifting the first finger must not release what the second one holds.
    EXPECT_TRUE(s.Get<Button>("Canvas/HolderRight/Right").IsPressed());
    s.fingers.Up(2, s.CenterOf(b));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    // Only finger 2 shows up, and in this order: a finger enters as it lands and, having no place
    // once lifted, exits after its up.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"enter2", "down2", "up2", "exit2"}));
}

TEST(UiEvents, RaycastsTakeTheTopmostCanvasAndHonourFilters) {
    HeadlessUi h;
    UiBuilder low(h.GetScene()), high(h.GetScene());
    low.Canvas("Low", CanvasSettings{.sortingOrder = 0});
    high.Canvas("High", CanvasSettings{.sortingOrder = 5});
    // Same centre, different sizes, so that the middle is covered by both panels and the rim by
    // the large one alone.
    auto& under = low.Panel("Under").Anchor(Anchor::Center).Size(600, 600);
    auto& over = high.Panel("Over").Anchor(Anchor::Center).Size(300, 300);
    h.fingers.Frame();
    Vec2 center{960.f, 540.f};
    auto hits = h.Ui().RaycastAll(center);
    // Asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, &over.GetObject());
    EXPECT_EQ(hits[1].object, &under.GetObject());
    // The list names objects to look past: without the small panel the large one is on top.
    EXPECT_TRUE(h.Ui().IsTopElement(center, under.GetObject(), {&over.GetObject()}));
    EXPECT_FALSE(h.Ui().IsTopElement({5.f, 5.f}, under.GetObject()));
    // Beside the small panel only the large one is hit; a pixel past the edge hits nothing.
    EXPECT_EQ(h.Ui().TopmostAt(center + Vec2(200.f, 0.f)), &under.GetObject());
    // The large panel reaches from 660 to 1260. Its right edge doesn't belong to it: 1260 misses
    // and 1259.5 hits.
    EXPECT_EQ(h.Ui().TopmostAt({960.f + 300.f, 540.f}), nullptr);
    EXPECT_EQ(h.Ui().TopmostAt({960.f + 299.5f, 540.f}), &under.GetObject());

    // A group that does not block raycasts, and a filter with a hole, let the pointer through.
    auto& group = over.GetObject().Add<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(h.Ui().TopmostAt(center), &under.GetObject());
    group.SetBlocksRaycasts(true);
    // The filter is asked with the screen position: the centre's 960 is refused and falls through
    // to the panel below, 900 is accepted.
    over.Get<UiImage>().raycastFilter = [](Vec2 p) { return p.x < 950.f; };
    EXPECT_EQ(h.Ui().TopmostAt(center), &under.GetObject());
    EXPECT_EQ(h.Ui().TopmostAt({900.f, 540.f}), &over.GetObject());
    // An inactive canvas takes nothing.
    high.Wrap(over.GetObject()).Up().GetObject().SetActive(false);
    // The same point hit the small panel two lines earlier, so the change comes from switching its
    // canvas off.
    EXPECT_EQ(h.Ui().TopmostAt({900.f, 540.f}), &under.GetObject());
}

TEST(UiEvents, WorldCanvasesAreHitThroughTheirCamera) {
    HeadlessUi h;
    Object& cameraObject = h.GetScene().CreateObject("Camera");
    cameraObject.Add<Camera>();  // 100 pixels a world unit at 1080 lines
    UiBuilder world(h.GetScene());
    CanvasSettings s;
    s.mode = CanvasMode::World;
    // 200 x 100 units at a scale of 0.01 make a sign of 2 x 1 world units, which the camera shows
    // as 200 x 100 pixels again.
    auto& canvas = world.Canvas("Sign", s).Size(200, 100).Scale(0.01f).Color(Color::White);
    canvas.GetObject().SetPosition(Vec2(3.f, 1.f));
    int clicks = 0;
    canvas.Button("Open", "Open").Anchor(Anchor::Center).Size(100, 50).OnClick([&] { ++clicks; });
    h.fingers.Frame();
    // The sign's centre is 300 px right of and 100 px above the screen's centre.
    EXPECT_EQ(h.Ui().TopmostAt({960.f + 300.f, 540.f - 100.f}), &h.Find("Sign/Open"));
    // 60 pixels from the centre is past the button's half width of 50 but within the sign's 100,
    // so the sign's own background is hit.
    EXPECT_EQ(h.Ui().TopmostAt({960.f + 300.f + 60.f, 540.f - 100.f}), &canvas.GetObject());
    // The sign starts at pixel 1160, well to the right of the screen's centre.
    EXPECT_EQ(h.Ui().TopmostAt({960.f, 540.f}), nullptr);
    h.fingers.Tap({1260.f, 440.f});
    EXPECT_EQ(clicks, 1);
    // The camera moves: so does the sign on screen.
    cameraObject.SetPosition(Vec2(3.f, 1.f));
    h.fingers.Frame();
    EXPECT_EQ(h.Ui().TopmostAt({960.f, 540.f}), &h.Find("Sign/Open"));
}

// One scroll view goes through all its ways of moving in turn. Each part starts from where the
// last one left the content, so their order matters.
TEST(UiEvents, ScrollViewDragsGlidesSpringsBackAndTakesTheWheel) {
    Screen s;
    auto& list = s.ui.Panel("List").Anchor(Anchor::Center).Size(600, 500);
    auto& content = list.ScrollView("Scroll");
    int clicks = 0;
    for (int i = 0; i < 10; ++i)
        content.Button("Item" + std::to_string(i), "Item").Height(100).OnClick([&] { ++clicks; });
    s.fingers.Frame();
    auto& scroll = s.Get<ScrollView>("Canvas/List/Scroll");
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.f, 1e-3f);  // at the top
    // Ten items of 100 and nine gaps of 20: 1180 units in a 500 tall view.
    EXPECT_NEAR(scroll.ContentBounds().Size().y, 1180.f, 0.5f);

    // A swipe up over a button scrolls by the finger's travel and does not click the button.
    Vec2 start{960.f, 700.f};
    // The finger is 410 units below the view's top edge. Items repeat every 120 units, so it lies
    // on Item3, which runs from 360 to 460.
    s.fingers.Down(1, start);
    for (int i = 1; i <= 10; ++i) s.fingers.Move(1, start - Vec2(0.f, 30.f * static_cast<float>(i)));
    EXPECT_NEAR(scroll.ContentPosition().y, 300.f, 0.5f);
    s.fingers.Up(1, start - Vec2(0.f, 300.f));
    EXPECT_EQ(clicks, 0);
    // Released while moving, the content glides on and slows down.
    float released = scroll.ContentPosition().y;
    s.fingers.Frames(5);
    EXPECT_GT(scroll.ContentPosition().y, released + 20.f);
    // Long enough for the glide to die out; the velocity must reach exactly zero and not just
    // become small.
    s.fingers.Frames(240);
    EXPECT_EQ(scroll.Velocity(), Vec2(0.f));

    // Pulled past the top it gives less than the finger, then springs back.
    scroll.SetNormalizedPosition({0.f, 1.f});
    s.fingers.Frame();
    s.fingers.Down(1, start);
    for (int i = 1; i <= 10; ++i) s.fingers.Move(1, start + Vec2(0.f, 20.f * static_cast<float>(i)));
    // The finger went 200 down. The content has to follow visibly, but by less than the finger
    // did.
    EXPECT_LT(scroll.ContentPosition().y, -20.f);
    EXPECT_GT(scroll.ContentPosition().y, -200.f);
    s.fingers.Up(1, start + Vec2(0.f, 200.f));
    s.fingers.Frames(120);
    EXPECT_NEAR(scroll.ContentPosition().y, 0.f, 0.5f);

    // The wheel: one step down moves by a wheel step; the end stops it.
    s.engine.GetInput().QueueMouseMove(start);
    s.engine.GetInput().QueueWheel({0.f, -1.f});
    s.fingers.Frame();
    EXPECT_NEAR(scroll.ContentPosition().y, scroll.wheelStep, 0.5f);
    // Far more steps than there is content left, to show that the position is held at the end.
    s.engine.GetInput().QueueWheel({0.f, -100.f});
    s.fingers.Frame();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.f, 1e-3f);

    // A tap without moving still clicks.
    s.fingers.Tap(start);
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, DragsBubbleToTheParentOnlyWhenPassedOn) {
    Screen s;
    auto& list = s.ui.Panel("List").Anchor(Anchor::Center).Size(600, 500);
    auto& content = list.ScrollView("Scroll");
    auto& card = content.Panel("Card").Height(200);
    auto& recorder = card.GetObject().Add<Recorder>(true);
    s.fingers.Frame();
    auto& scroll = s.Get<ScrollView>("Canvas/List/Scroll");
    Vec2 at = s.CenterOf(card.GetObject());
    // The single card is shorter than the view, so pulling it down goes past the top, and a scroll
    // view that takes part shows a negative position.
    s.fingers.Swipe(at, at + Vec2(0.f, 150.f), 5);
    EXPECT_EQ(recorder.events.front(), "enter1");
    EXPECT_NE(std::find(recorder.events.begin(), recorder.events.end(), "begin"), recorder.events.end());
    EXPECT_NE(std::find(recorder.events.begin(), recorder.events.end(), "end"), recorder.events.end());
    EXPECT_LT(scroll.ContentPosition().y, -10.f);  // the scroll view got the drag too

    // Lets the content spring back first; the second swipe reuses the old position and the last
    // check expects 0.
    s.fingers.Frames(120);
    recorder.passDrags = false;
    s.fingers.Swipe(at, at + Vec2(0.f, 150.f), 5);
    s.fingers.Frame();
    EXPECT_NEAR(scroll.ContentPosition().y, 0.f, 0.5f);  // kept by the card
}

// A and B belong to one group: switching one on switches the other off, and the one that is on
// can't be tapped off.
TEST(UiWidgets, TogglesAndTheirGroup) {
    Screen s;
    auto& panel = s.ui.Panel("Choices").Anchor(Anchor::Center).Size(800, 600);
    auto& column = panel.Column();
    std::vector<bool> changes;
    // Only A reports its changes, so the single false recorded below is the group switching it
    // off. Being on from the start is not reported.
    column.Toggle("A", "A", true).Grouped().OnToggle([&](bool on) { changes.push_back(on); });
    column.Toggle("B", "B").Grouped();
    s.fingers.Frame();
    Object& b = s.Find("Canvas/Choices/Column/B");
    auto& ta = s.Get<Toggle>("Canvas/Choices/Column/A");
    auto& tb = s.Get<Toggle>("Canvas/Choices/Column/B");
    EXPECT_TRUE(ta.IsOn());
    EXPECT_TRUE(ta.checkGraphic->Enabled());
    s.fingers.Tap(s.CenterOf(b));
    EXPECT_TRUE(tb.IsOn());
    EXPECT_FALSE(ta.IsOn());
    EXPECT_EQ(changes, std::vector<bool>{false});
    // The toggle's state changes with the tap, but the check mark is looked at only after another
    // frame.
    s.fingers.Frame();
    EXPECT_FALSE(ta.checkGraphic->Enabled());
    // The last one on stays on while switching off is not allowed.
    s.fingers.Tap(s.CenterOf(b));
    EXPECT_TRUE(tb.IsOn());
    EXPECT_EQ(tb.Group()->ActiveToggle(), &tb);
}

TEST(UiWidgets, TextFieldTakesUtf8UpToItsLimitAndEndsOnReturn) {
    Screen s;
    auto& panel = s.ui.Panel("Name").Anchor(Anchor::Center).Size(800, 400);
    std::string ended;
    panel.TextField("NameField", "Nickname").OnText([&](const std::string& t) { ended = t; });
    s.fingers.Frame();
    Object& fieldObject = s.Find("Canvas/Name/NameField");
    auto& field = s.Get<TextField>("Canvas/Name/NameField");
    // The limit and the caret count characters, not bytes: the four typed below take nine bytes in
    // UTF-8 but leave room for four more.
    field.characterLimit = 8;
    Input& input = s.engine.GetInput();
    EXPECT_FALSE(input.TextInputActive());
    s.fingers.Tap(s.CenterOf(fieldObject));
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(input.TextInputActive());
    input.QueueText("Кот");
    s.fingers.Frame();
    input.QueueText("猫");
    s.fingers.Frame();
    EXPECT_EQ(field.Text(), "Кот猫");
    EXPECT_EQ(field.CaretIndex(), 4u);
    // The hex escape ends at the l, which is no hex digit, so the string begins with one control
    // character followed by the text.
    input.QueueText("\x01long name");  // a control character is dropped; the limit cuts the rest
    s.fingers.Frame();
    EXPECT_EQ(field.Text(), "Кот猫long");
    input.QueueKey("Backspace", true);
    // Key presses are handled in a frame, so the Backspace gets one of its own before Home moves
    // the caret.
    s.fingers.Frame();
    input.QueueKey("Backspace", false);
    input.QueueKey("Home", true);
    s.fingers.Frame();
    input.QueueKey("Home", false);
    // Backspace left seven characters, so there is room for one, and after Home it goes in at the
    // front.
    input.QueueText("!");
    s.fingers.Frame();
    EXPECT_EQ(field.Text(), "!Кот猫lon");
    s.fingers.Frame();
    Object* caret = fieldObject.Find("Text Area/Text/Caret");
    ASSERT_NE(caret, nullptr);
    input.QueueKey("Return", true);
    s.fingers.Frame();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(input.TextInputActive());
    EXPECT_EQ(ended, "!Кот猫lon");

    // A tap elsewhere ends an edit as well.
    ended.clear();
    s.fingers.Tap(s.CenterOf(fieldObject));
    EXPECT_TRUE(field.IsFocused());
    s.fingers.Tap({20.f, 20.f});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, "!Кот猫lon");
}

TEST(UiWidgets, DropdownOpensAListOverTheScreenAndChooses) {
    Screen s;
    auto& panel = s.ui.Panel("Lang").Anchor(Anchor::Center).Size(800, 400);
    std::vector<int> chosen;
    panel.Dropdown("Language", {"English", "Русский", "日本語"}).OnChoice([&](int i) {
        chosen.push_back(i);
    });
    int behind = 0;
    s.ButtonAt("Behind", -700, -300, &behind);
    s.fingers.Frame();
    Object& object = s.Find("Canvas/Lang/Language");
    auto& dropdown = s.Get<Dropdown>("Canvas/Lang/Language");
    s.fingers.Tap(s.CenterOf(object));
    // The list object is used through a pointer below, so the test can't go on if the dropdown
    // stayed closed.
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list is built when the dropdown opens; it needs this frame before its items have a place
    // that can be tapped.
    s.fingers.Frame();
    Object* item = dropdown.ListObject()->Find("Panel/Viewport/Content/Item Русский");
    ASSERT_NE(item, nullptr);
    s.fingers.Tap(s.CenterOf(*item));
    // Values count from zero, so the second option is 1.
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(chosen, std::vector<int>{1});
    s.fingers.Frame();
    EXPECT_FALSE(dropdown.IsExpanded());

    // Open again and tap outside: closed, unchanged, and the button under the tap is not pressed.
    s.fingers.Tap(s.CenterOf(object));
    ASSERT_TRUE(dropdown.IsExpanded());
    s.fingers.Frame();
    // Exactly the centre of the Behind button. The open list takes the whole tap: it closes, and
    // nothing under it is pressed.
    s.fingers.Tap({960.f - 700.f, 540.f + 300.f});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(dropdown.Value(), 1);
}

}  // namespace
}  // namespace engine
