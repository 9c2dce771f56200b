#pragma once

#include <memory>

#include "engine/skeleton/skeleton_data.h"

namespace engine {
class CanvasGroup;
class UiElement;
}  // namespace engine
namespace Lumiro::Shop {
struct ShopCatalogues;
}

namespace Lumiro::UI {

class BattlePassView;
class ShopView;
class SkinsShopView;
class TooltipHint;
class WindowTransitionController;

/// What the shop screens are made with; everything outlives the scene.
struct ShopScreensLinks {
    engine::SkeletonDataRef catSkeleton;
    std::shared_ptr<const Shop::ShopCatalogues> catalogues;
    TooltipHint* tooltipHint = nullptr;
    WindowTransitionController* windows = nullptr;
};

/// The three screens, each a full-screen window (hidden until opened) with its canvas group.
struct ShopScreens {
    ShopView* shop = nullptr;
    SkinsShopView* skins = nullptr;
    BattlePassView* pass = nullptr;
    engine::CanvasGroup* shopGroup = nullptr;
    engine::CanvasGroup* skinsGroup = nullptr;
    engine::CanvasGroup* passGroup = nullptr;
};

/// Builds the offers shop, the skins shop and the season pass in `canvas` (their popup in `popups`)
/// with the interface kit. The repository comes by injection.
ShopScreens BuildShopScreens(engine::UiElement& canvas, engine::UiElement& popups,
                             const ShopScreensLinks& links);

}  // namespace Lumiro::UI
