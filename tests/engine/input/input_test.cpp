/*
 * Tests the input state that is built from queued events, one frame at a time. Events are queued
 * at any moment but take effect in BeginFrame, which the fixture calls with a running time. An
 * event that would hide an earlier change of the same key or finger waits for the next frame, and
 * those behind it wait too, so short presses and taps are not lost. The tests follow keys,
 * touches, the mouse as a finger, loss of focus, axes and text through such frames.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct InputTest : testing::Test {
    Input input;
    double now = 0.0;
    // BeginFrame takes the absolute time, so the steps are summed here; the ramped axes depend on
    // the difference between two calls.
    void Frame(double seconds = 1.0 / 60.0) {
        now += seconds;
        input.BeginFrame(now);
    }
    // A missing touch fails the test but still returns a phase, so the caller's comparison can go
    // on without reading through null.
    TouchPhase PhaseOf(int id) const {
        const Touch* t = input.FindTouch(id);
        EXPECT_NE(t, nullptr) << "no touch " << id;
        return t ? t->phase : TouchPhase::Canceled;
    }
};

TEST_F(InputTest, KeysAreDownHeldAndUpForOneFrameEachByAnyCase) {
    input.QueueKey("Space", true);
    EXPECT_FALSE(input.GetKey("space")) << "nothing changes before the frame";
    Frame();
    EXPECT_TRUE(input.GetKeyDown("SPACE"));
    EXPECT_TRUE(input.GetKey("Space"));
    EXPECT_TRUE(input.AnyKeyDown());
    // The key is held already, so this must not count as a second press.
    input.QueueKey("Space", true);  // a repeat
    Frame();
    EXPECT_FALSE(input.GetKeyDown("Space"));
    EXPECT_TRUE(input.GetKey("Space"));
    input.QueueKey("Space", false);
    Frame();
    EXPECT_TRUE(input.GetKeyUp("Space"));
    EXPECT_FALSE(input.GetKey("Space"));
    Frame();
    EXPECT_FALSE(input.GetKeyUp("Space"));
}

TEST_F(InputTest, APressAndReleaseBeforeOneFrameAreSeenInTwoFramesInOrder) {
    input.QueueKey("A", true);
    input.QueueKey("A", false);
    input.QueueKey("D", true);  // queued after the release, so it waits with it
    Frame();
    EXPECT_TRUE(input.GetKeyDown("A"));
    EXPECT_FALSE(input.GetKey("D"));
    // The release of A and the press of D. Letting D overtake the release would change the order
    // in which the player pressed the keys.
    EXPECT_EQ(input.PendingEvents(), 2u);
    Frame();
    EXPECT_TRUE(input.GetKeyUp("A"));
    EXPECT_TRUE(input.GetKeyDown("D"));
    EXPECT_EQ(input.PendingEvents(), 0u);
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndATapTakesTwoFrames) {
    input.QueueTouchDown(1, {10, 20});
    input.QueueTouchDown(2, {300, 40});
    input.QueueTouchMove(1, {15, 20});  // moving in the frame it lands keeps Began
    Frame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].id, 1);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(1)->position, Vec2(15, 20));
    // The start stays where the finger landed, although the move in the same frame has changed the
    // position.
    EXPECT_EQ(input.FindTouch(1)->startPosition, Vec2(10, 20));

    input.QueueTouchMove(2, {310, 50});
    Frame();
    EXPECT_EQ(PhaseOf(1), TouchPhase::Stationary);
    EXPECT_EQ(PhaseOf(2), TouchPhase::Moved);
    // The change since the last frame: from (300, 40) to (310, 50).
    EXPECT_EQ(input.FindTouch(2)->deltaPosition, Vec2(10, 10));

    input.QueueTouchUp(1, {16, 21});
    input.QueueTouchCancel(2);
    Frame();
    EXPECT_EQ(PhaseOf(1), TouchPhase::Ended);
    // The release carries a position of its own, which is applied before the touch ends.
    EXPECT_EQ(input.FindTouch(1)->position, Vec2(16, 21));
    EXPECT_EQ(PhaseOf(2), TouchPhase::Canceled);
    // Ended and canceled touches stay listed for one frame, so that their last phase can be read,
    // and are removed by the next.
    Frame();
    EXPECT_TRUE(input.Touches().empty());

    // A tap queued at once: Began in one frame, Ended in the next.
    input.QueueTouchDown(3, {5, 5});
    input.QueueTouchUp(3, {5, 5});
    Frame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
    Frame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Ended);
    // Events for fingers that are not down are ignored.
    input.QueueTouchMove(9, {1, 1});
    input.QueueTouchUp(9, {1, 1});
    Frame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, TheLeftMouseButtonIsFingerZeroUnlessSwitchedOff) {
    input.QueueMouseMove({50, 60});
    Frame();
    EXPECT_TRUE(input.Touches().empty()) << "hovering is not touching";
    EXPECT_EQ(input.MousePosition(), Vec2(50, 60));

    input.QueueMouseButton(MouseButton::Left, true, {50, 60});
    // A move after the press in the same frame updates the finger but leaves it in Began, as with
    // a real touch.
    input.QueueMouseMove({70, 60});
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(0)->position, Vec2(70, 60));
    input.QueueMouseMove({80, 60});
    Frame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    input.QueueMouseButton(MouseButton::Left, false, {80, 60});
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);

    input.QueueMouseButton(MouseButton::Right, true, {1, 1});
    input.QueueWheel({0, 1});
    input.QueueWheel({0, 2});
    Frame();
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Right));
    // Wheel events within one frame add up, 1 + 2 = 3, and the sum starts from zero in the next
    // frame.
    EXPECT_EQ(input.MouseWheel(), Vec2(0, 3));
    EXPECT_TRUE(input.Touches().empty()) << "only the left button is a finger";
    Frame();
    EXPECT_EQ(input.MouseWheel(), Vec2(0, 0));

    // The switch affects the finger alone; the button itself is still reported.
    input.SetMouseIsFinger(false);
    input.QueueMouseButton(MouseButton::Left, true, {5, 5});
    Frame();
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, LosingFocusReleasesKeysAndCancelsFingers) {
    input.QueueKey("Right", true);
    input.QueueTouchDown(1, {1, 1});
    input.QueueMouseButton(MouseButton::Left, true, {2, 2});
    // Takes its place in the queue behind the three presses, so they get their own frame before
    // everything is let go.
    input.QueueReleaseAll();
    Frame();
    EXPECT_TRUE(input.GetKeyDown("Right")) << "what began this frame is seen before the release";
    Frame();
    EXPECT_TRUE(input.GetKeyUp("Right"));
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(PhaseOf(1), TouchPhase::Canceled);
    // The finger made by the mouse is canceled like a real one, not ended, so that losing focus
    // does not look like a completed tap.
    EXPECT_EQ(PhaseOf(0), TouchPhase::Canceled);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.f);
}

TEST_F(InputTest, AxesReadTheirKeysRawOrRamped) {
    struct Case {
        std::vector<std::string> keys;
        float horizontal, jump, vertical;
    };
    // Left and D pull the horizontal axis to -1 and +1 and cancel out. W and Up serve two axes at
    // once, Jump and Vertical.
    for (const Case& c : std::vector<Case>{{{"Right"}, 1, 0, 0},
                                           {{"a"}, -1, 0, 0},
                                           {{"Left", "D"}, 0, 0, 0},
                                           {{"Space"}, 0, 1, 0},
                                           {{"W"}, 0, 1, 1},
                                           {{"Up"}, 0, 1, 1},
                                           {{"S"}, 0, 0, -1}}) {
        // A new Input for each case, so no key stays held from the one before.
        Input fresh;
        for (const auto& k : c.keys) fresh.QueueKey(k, true);
        fresh.BeginFrame(0.0);
        std::string what = testing::PrintToString(c.keys);
        EXPECT_EQ(fresh.GetAxis("HorizontalFlat"), c.horizontal) << what;
        EXPECT_EQ(fresh.GetAxisRaw("Horizontal"), c.horizontal) << what;
        EXPECT_EQ(fresh.GetAxis("Jump"), c.jump) << what;
        EXPECT_EQ(fresh.GetAxis("Vertical"), c.vertical) << what;
    }

    // The ramped axis reaches 1 in about a sixth of a second, snaps through 0 and falls back.
    input.QueueKey("D", true);
    // Registers the press with no time passed, so the ramp starts from 0 and the next step alone
    // decides the value.
    Frame(0.0);
    Frame(0.05);
    // 0.05 s gives 0.3, a rate of 6 per second.
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-4);
    // Another 0.2 s would add 1.2 and reach 1.5; the value is held at 1.
    Frame(0.2);
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.f);
    input.QueueKey("D", false);
    Frame(0.05);
    // It falls at the same rate: 1 - 0.05 * 6 = 0.7.
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.7f, 1e-4);
    input.QueueKey("A", true);
    Frame(0.05);
    // Without the snap to 0 it would be 0.7 - 0.3 = 0.4, still pointing the wrong way.
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-4) << "reversing restarts from 0";
    input.QueueKey("A", false);
    Frame(1.0);
    // A full second is far more than the return needs, and the axis stops at 0 instead of
    // overshooting.
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.f);

    // An unknown name is an error, not a silent 0, so a misspelt axis is noticed.
    EXPECT_THROW((void)input.GetAxis("Fire"), std::invalid_argument);
    input.SetAxis({.name = "Fire", .positive = {"Return"}});
    input.QueueKey("return", true);
    Frame();
    EXPECT_EQ(input.GetAxis("Fire"), 1.f);
}

TEST_F(InputTest, TextArrivesOnlyWhileATextFieldAsksForIt) {
    input.QueueText("x");
    Frame();
    EXPECT_EQ(input.Text(), "");
    // The earlier "x" was dropped, not kept back: it does not turn up in the text below.
    input.SetTextInputActive(true);
    input.QueueText("Mi");
    input.QueueText("ó");
    Frame();
    EXPECT_EQ(input.Text(), "Mió");
    Frame();
    EXPECT_EQ(input.Text(), "");
}

}  // namespace
}  // namespace engine
