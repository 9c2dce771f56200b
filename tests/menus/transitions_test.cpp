// The menu's window switch and the game's own fade into the race.
#include <gtest/gtest.h>

#include "engine/tasks/task.h"
#include "engine/ui/canvas_group.h"
#include "menus/transitions/scene_transition.h"
#include "menus/transitions/window_transition.h"
#include "menus/transitions/window_transition_controller.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

// Each window gets its own canvas group, so a test can check opacity and the object's active flag
// separately.
struct TransitionsTest : MenusFixture {
    engine::CanvasGroup& Window(const char* name) { return Element(name).Add<engine::CanvasGroup>(); }
};

TEST_F(TransitionsTest, TheClosingWindowGoesOnlyWhenItsFadeEndsAndEitherSideMayBeMissing) {
    auto& main = Window("Main");
    auto& scroller = Window("Scroller");
    // Starts inactive, so the check after the switch proves that the switch itself activated it.
    scroller.GetObject().SetActive(false);
    auto& switcher = canvas->Add<Lumiro::UI::WindowTransitionController>();
    switcher.SetWindows({.mainMenuCanvas = &main, .levelsScrollerCanvas = &scroller});

    // False closes the menu and opens the scroller; true goes the other way. Activation and zero
    // opacity are checked before a frame runs, so both must happen inside this call.
    switcher.SwitchMenuToScroller(false);
    EXPECT_TRUE(scroller.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(scroller.Alpha(), 0.f);
    Run(0.4);
    EXPECT_TRUE(main.GetObject().ActiveSelf()) << "not before its alpha tween completes";
    // 0.4 + 0.2 = 0.6 s in total, so the close has to end between these two points.
    Run(0.2);
    EXPECT_FALSE(main.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(scroller.Alpha(), 1.f);
    EXPECT_FLOAT_EQ(scroller.GetObject().LocalScale().x, 1.f);

    switcher.SwitchMenuToScroller(true);
    Run(0.6);
    EXPECT_TRUE(main.GetObject().ActiveSelf());
    EXPECT_FALSE(scroller.GetObject().ActiveSelf());

    // Nothing to open: only the close runs; nothing to close: only the open.
    Lumiro::WindowTransition::ToggleTransition(&main, nullptr, 0.5f);
    Run(0.6);
    EXPECT_FALSE(main.GetObject().ActiveSelf());
    // The close above left this window inactive, so finding it active again must come from the
    // open.
    Lumiro::WindowTransition::ToggleTransition(nullptr, &main, 0.5f);
    Run(0.6);
    EXPECT_TRUE(main.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(main.Alpha(), 1.f);
}

TEST_F(TransitionsTest, EnterEndsOpaqueAndExitStartsAtHalfClearAtHalfTimeDoneAtTheEnd) {
    auto& group = Window("Cover");
    auto& fade = group.GetObject().Add<Lumiro::SceneTransition>();
    fade.SetCanvasGroup(&group);
    bool entered = false, exited = false;
    // The lambda captures nothing, so the coroutine does not depend on the closure object. Its
    // reference parameters must outlive the routine, and the flag is set only once the awaited
    // task has finished.
    auto enter = [](Lumiro::SceneTransition& t, bool& done) -> engine::Task<> {
        auto task = t.Enter();
        co_await task;
        done = true;
    };
    auto exit = [](Lumiro::SceneTransition& t, bool& done) -> engine::Task<> {
        auto task = t.Exit();
        co_await task;
        done = true;
    };
    fade.StartRoutine(enter(fade, entered));
    Run(0.5);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.05f);
    EXPECT_FALSE(entered);
    Run(0.55);
    ASSERT_TRUE(entered);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.f);

    fade.StartRoutine(exit(fade, exited));
    // Enter left the opacity at 1, so a value near 0.5 after one frame shows that Exit sets its
    // own starting point.
    Frame();
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.03f) << "the fade-out starts at half opacity";
    Run(0.55);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.f);
    EXPECT_FALSE(exited) << "it completes only after the whole duration";
    Run(0.5);
    EXPECT_TRUE(exited);
}

}  // namespace
}  // namespace menus_test
