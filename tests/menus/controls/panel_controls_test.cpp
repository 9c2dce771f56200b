/*
 * Drives the controls that show, hide and select menu panels with simulated fingers on a headless
 * canvas. Each test builds the few elements it needs, attaches the control under test, and then
 * reads active flags, button states or child counts. Nothing is faked between touch and control,
 * so frames have to be run by hand through `fingers`. The cases concentrate on misuse: setting up
 * twice, repeated names, and a missing scroll view.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_test_support.h"
#include "menus/controls/active_state_controller.h"
#include "menus/controls/out_of_mask_state_disabler.h"
#include "menus/controls/scroll_rect_locker.h"
#include "menus/controls/submenu.h"
#include "menus/widgets/button_with_text.h"

namespace Lumiro::UI {
namespace {

using engine::Vec2;

struct PanelControlsTest : ::testing::Test, engine::uitest::HeadlessUi {
    // Declaration order matters: the scene comes from a base class, `ui` needs the scene, and
    // `canvas` is made by `ui`.
    engine::UiBuilder ui{GetScene()};
    engine::UiElement& canvas = ui.Canvas("Canvas");

    // Positions count from the middle of the canvas. At the default 200 by 200, boxes placed 400
    // apart cannot overlap, so a tap on one does not reach the other.
    engine::UiElement& Box(std::string_view name, Vec2 at, Vec2 size = {200.f, 200.f}) {
        return canvas.Empty(name)
            .Anchor(engine::Anchor::Center)
            .Size(size.x, size.y)
            .Position(at.x, at.y)
            .Sprite("ui/builtin/rounded");
    }
};

TEST_F(PanelControlsTest, SettingUpTwiceKeepsOneListenerAButton) {
    auto& button = Box("Toggle", {0.f, 0.f});
    button.GetObject().Add<engine::Button>();
    auto& target = Box("Details", {400.f, 0.f});
    auto& controller = canvas.GetObject().Add<ActiveStateController>(
        ActiveStateController::Parts{.toggleMode = true,
                                     .toggleButton = &button.Get<engine::Button>(),
                                     .targetObject = &target.GetObject()});
    // A second listener would turn the target off and on again within one tap and leave it active,
    // which is how a duplicate would show.
    controller.Construct();
    controller.Construct();
    fingers.Frame();
    fingers.Tap(CenterOf(button.GetObject()));
    EXPECT_FALSE(target.GetObject().ActiveSelf());  // flipped once, not twice
}

TEST_F(PanelControlsTest, TabsSelectOnePanelAndRepeatedNamesStopTheBuild) {
    auto& buttons = canvas.Empty("Tabs");
    auto& panels = canvas.Empty("Panels");
    auto makePanel = [&](const char* name) {
        panels.Empty(name).GetObject().Add<Submenu>(Submenu::Settings{.submenuName = name});
    };
    makePanel("Skins");
    makePanel("Hats");
    Submenu::Settings settings{.submenuName = "Shop",
                               .useSubmenus = true,
                               .submenusButtonsContainer = &buttons.GetObject(),
                               .submenusContainer = &panels.GetObject(),
                               .submenuButtonPrefab = [](engine::Object& parent) {
                                   // The prefab is a function that builds a fresh tab under the
                                   // parent it is given; here one image serves as both parts of
                                   // the button.
                                   engine::Object& o = parent.CreateChild("Tab");
                                   o.Add<engine::RectTransform>();
                                   auto& image = o.Add<engine::UiImage>("ui/builtin/rounded");
                                   auto& b = o.Add<ButtonWithText>();
                                   b.SetParts(&image, &image);
                                   return &b;
                               }};
    // This control sits on the canvas object itself, hence the "[Canvas]" in the message below,
    // not its submenuName "Shop".
    auto& shop = canvas.GetObject().Add<Submenu>(settings);
    shop.Construct();
    ASSERT_EQ(shop.SubmenuButtons().size(), 2u);
    EXPECT_TRUE(panels.GetObject().Child(0).ActiveSelf());
    EXPECT_FALSE(panels.GetObject().Child(1).ActiveSelf());
    // The selected tab's own button is locked while the other stays open for taps.
    EXPECT_FALSE(shop.SubmenuButtons()[0]->Interactable());
    EXPECT_TRUE(shop.SubmenuButtons()[1]->Interactable());

    makePanel("Hats");
    // The inner catch checks the wording and rethrows, so that EXPECT_THROW can check the type and
    // fail if nothing was thrown.
    EXPECT_THROW(
        {
            try {
                shop.InitializeSubmenus();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "[Canvas] -> There is few submenus with same name: Hats");
                throw;
            }
        },
        std::logic_error);
    // Counted after a frame. Zero means that neither the two old tabs nor a partial new set is
    // left.
    fingers.Frame();
    EXPECT_EQ(buttons.GetObject().ChildCount(), 0u);  // the old tabs went first
}

TEST_F(PanelControlsTest, ATouchOutsideEveryAreaHidesTheTargetUnlessAFingerRestsInside) {
    auto& area = Box("Area", {0.f, 0.f});
    auto& target = Box("Tooltip", {0.f, 300.f});
    auto& holder = canvas.Empty("Holder");
    holder.GetObject().SetActive(false);
    holder.GetObject().Add<OutOfMaskStateDisabler>(
        OutOfMaskStateDisabler::Parts{.masks = {&area.Rect()}, .targetObject = &target.GetObject()});
    fingers.Frame();
    // Switched on only once a frame has run with both boxes in place.
    holder.GetObject().SetActive(true);
    Vec2 inside = CenterOf(area.GetObject());
    Vec2 outside{100.f, 100.f};

    fingers.Tap(inside);
    EXPECT_TRUE(target.GetObject().ActiveSelf());
    // Finger 1 stays down inside while finger 2 taps outside, and the target survives. After
    // finger 1 lifts, the same outside tap hides it.
    fingers.Down(1, inside);
    fingers.Tap(outside, 2);
    EXPECT_TRUE(target.GetObject().ActiveSelf());
    fingers.Up(1, inside);
    fingers.Tap(outside);
    EXPECT_FALSE(target.GetObject().ActiveSelf());
}

TEST_F(PanelControlsTest, ALockerWithoutAScrollViewSwitchesItselfOff) {
    auto& slider = Box("Slider", {0.f, 0.f});
    auto& locker = slider.GetObject().Add<ScrollRectLocker>();
    fingers.Frame();
    // Read after the first frame: without a scroll view the locker ends up disabled and holds
    // null.
    EXPECT_FALSE(locker.Enabled());
    EXPECT_EQ(locker.ScrollRect(), nullptr);
}

}  // namespace
}  // namespace Lumiro::UI
