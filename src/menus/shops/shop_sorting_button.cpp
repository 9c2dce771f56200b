/*
 * Lights one filter button of the skins shop and passes its clicks on. A click only calls the
 * shop's ActivateSortingFilter; the shop then calls Activate or Deactivate back on its buttons, so
 * the highlight follows the shop's choice and not the click itself.
 */
#include "menus/shops/shop_sorting_button.h"

#include "engine/core/ease.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "menus/shops/skins_shop_view.h"

namespace Lumiro::UI {

void ShopSortingButton::Initialize(SkinsShopView* shop) {
    shopView = shop;
    if (initialized) return;
    // Later calls still replace the shop pointer, which the click handler reads when it runs, but
    // never connect a second handler.
    initialized = true;
    if (parts.button)
        parts.button->OnClick.Connect(*this, [this] {
            if (shopView) shopView->ActivateSortingFilter(settings.sortingType);
        });
}

void ShopSortingButton::Activate() {
    bool wasActive = active;
    active = true;
    if (parts.backgroundImage) parts.backgroundImage->SetColor(settings.activeBackground);
    // The squeeze plays only when a visible button turns from inactive to active.
    if (wasActive || !GetObject().ActiveInHierarchy()) return;
    engine::Object& o = GetObject();
    engine::Tweener& tweens = GetEngine().GetTweens();
    tweens.KillTarget(&o);
    // A killed squeeze may have stopped between 0.95 and 1, so the scale restarts from full size.
    o.SetLocalScale(1.f);
    engine::Handle<engine::Object> self(&o);
    engine::ScaleTo(o, 0.95f, 0.175f).SetEase(engine::Ease::InOutQuad).SetOwner(*this).OnComplete([self] {
        if (engine::Object* obj = self.Get())
            engine::ScaleTo(*obj, 1.f, 0.175f).SetEase(engine::Ease::OutBounce);
    });
}

void ShopSortingButton::Deactivate() {
    active = false;
    if (parts.backgroundImage) parts.backgroundImage->SetColor(settings.inactiveBackground);
}

}  // namespace Lumiro::UI
