/*
 * Turns each public call into one transition between the main window and a destination. The public
 * methods differ only in the handle they pass to Switch, which settles the direction; no record is
 * kept of which window is open.
 */
#include "menus/transitions/window_transition_controller.h"

#include "engine/ui/canvas_group.h"
#include "menus/transitions/window_transition.h"

namespace Lumiro::UI {

void WindowTransitionController::SetWindows(const Windows& windows) {
    mainMenuCanvas = windows.mainMenuCanvas;
    levelsScrollerCanvas = windows.levelsScrollerCanvas;
    skinShopCanvas = windows.skinShopCanvas;
    battlePassCanvas = windows.battlePassCanvas;
    shopCanvas = windows.shopCanvas;
}

// The flag swaps the arguments: false closes the main window and opens the destination, true does
// the reverse. A handle that yields null makes the transition skip that side.
void WindowTransitionController::Switch(engine::CanvasGroup* destination, bool inverseTransition) {
    engine::CanvasGroup* main = mainMenuCanvas.Get();
    if (inverseTransition)
        WindowTransition::ToggleTransition(destination, main, TransitionDuration);
    else
        WindowTransition::ToggleTransition(main, destination, TransitionDuration);
}

void WindowTransitionController::SwitchMenuToScroller(bool inverse) {
    Switch(levelsScrollerCanvas.Get(), inverse);
}
void WindowTransitionController::SwitchMenuToShop(bool inverse) {
    Switch(skinShopCanvas.Get(), inverse);
}
void WindowTransitionController::SwitchToBattlePass(bool inverse) {
    Switch(battlePassCanvas.Get(), inverse);
}
void WindowTransitionController::SwitchToShop(bool inverse) {
    Switch(shopCanvas.Get(), inverse);
}

}  // namespace Lumiro::UI
