/*
 * Shows one catalogue tab of the skins shop as open or closed, by colour and by height. Clicks go
 * to the shop's UpdateTab, which calls Activate and Deactivate on the tabs, and both end in
 * TweenHeight. Initialize has to run first, since it measures the heights they aim for.
 */
#include "menus/shops/shop_tab.h"

#include "engine/core/ease.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "menus/shops/skins_shop_view.h"

namespace Lumiro::UI {

void ShopTab::Initialize(SkinsShopView* shop) {
    skinsShopView = shop;
    if (initialized) return;
    initialized = true;
    // Measured once, before a tween has changed the height; measured on an open tab, the raised
    // height would pass for the inactive one.
    if (auto* rect = GetObject().Get<engine::RectTransform>()) {
        inactiveSize = rect->SizeDelta();
        activeSize = {inactiveSize.x, settings.activeHeight};
    }
    if (parts.tabButton)
        parts.tabButton->OnClick.Connect(*this, [this] {
            if (skinsShopView) skinsShopView->UpdateTab(this);
        });
}

void ShopTab::TweenHeight(float height, float seconds, bool grow) {
    auto* rect = GetObject().Get<engine::RectTransform>();
    if (!rect) return;
    engine::Tweener& tweens = GetEngine().GetTweens();
    tweens.KillTarget(rect);
    // Read after the old tween is killed, so a tab interrupted halfway continues from its present
    // height.
    float from = rect->SizeDelta().y;
    engine::Handle<engine::RectTransform> target(rect);
    tweens
        .To([from] { return from; },
            [target](float h) {
                // Only the height is written; the width stays whatever it is at that moment.
                if (auto* r = target.Get()) r->SetSizeDelta({r->SizeDelta().x, h});
            },
            height, seconds)
        .SetEase(grow ? engine::Ease::OutBack : engine::Ease::InBack)
        .SetTarget(rect)
        .SetOwner(*this);
}

void ShopTab::Activate() {
    active = true;
    if (parts.tabImage) parts.tabImage->SetColor(settings.activeColor);
    if (parts.iconImage) parts.iconImage->SetColor(settings.activeIconColor);
    TweenHeight(activeSize.y, 0.25f, true);
}

void ShopTab::Deactivate() {
    active = false;
    if (parts.tabImage) parts.tabImage->SetColor(settings.inactiveColor);
    if (parts.iconImage) parts.iconImage->SetColor(settings.inactiveIconColor);
    TweenHeight(inactiveSize.y, 0.15f, false);
}

}  // namespace Lumiro::UI
