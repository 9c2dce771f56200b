#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class CanvasGroup;
}

namespace Lumiro::UI {

/// The main menu's five windows and one switch per destination, each a 0.5 s WindowTransition from the
/// main window to its destination (or back, with `inverseTransition`).
class WindowTransitionController final : public engine::Component {
public:
    static constexpr float TransitionDuration = 0.5f;

    struct Windows {
        engine::CanvasGroup* mainMenuCanvas = nullptr;
        engine::CanvasGroup* levelsScrollerCanvas = nullptr;
        engine::CanvasGroup* skinShopCanvas = nullptr;
        engine::CanvasGroup* battlePassCanvas = nullptr;
        engine::CanvasGroup* shopCanvas = nullptr;
    };

    void SetWindows(const Windows& windows);

    void SwitchMenuToScroller(bool inverseTransition);
    void SwitchMenuToShop(bool inverseTransition);
    void SwitchToBattlePass(bool inverseTransition);
    void SwitchToShop(bool inverseTransition);

private:
    void Switch(engine::CanvasGroup* destination, bool inverseTransition);

    engine::Handle<engine::CanvasGroup> mainMenuCanvas, levelsScrollerCanvas, skinShopCanvas,
        battlePassCanvas, shopCanvas;
};

}  // namespace Lumiro::UI
