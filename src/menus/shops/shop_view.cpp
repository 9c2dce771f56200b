/*
 * Runs the offers screen: it refreshes the offers from the saved data, plays the entry animation
 * and keeps the purse display up to date. Open calls Initialize and then Show; Initialize may run
 * many times, while Show replays the whole entrance each time. The purse is zeroed at the start of
 * Show and counts up to the saved balances once it has slid in.
 */
#include "menus/shops/shop_view.h"

#include "engine/core/ease.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/template/repository/user_repository.h"
#include "menus/kit/ui_sound.h"
#include "menus/kit/ui_tweens.h"
#include "menus/shops/shop_item_view.h"
#include "menus/transitions/window_transition_controller.h"
#include "menus/widgets/currency_view.h"

namespace Lumiro::UI {

using Category = Corvel::Repository::CurrencyAccessor::Category;

void ShopView::Inject(engine::Resolver& resolver) {
    if (!userRepository) userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

void ShopView::SetParts(Parts value) {
    parts = std::move(value);
}

// Remembers where the purse rests before Show first moves it aside; Show slides it back to this
// point each time.
void ShopView::OnCreate() {
    if (parts.currency)
        if (auto* rect = parts.currency->GetObject().Get<engine::RectTransform>())
            currencyTargetPos = rect->AnchoredPosition();
}

void ShopView::Initialize() {
    // Without loaded data nothing is set up and the back button stays unbound; a later call can
    // still do both.
    if (!userRepository || !userRepository->HasData()) return;
    // The date check comes before the IsActivatedShopItem queries below, so the cards get the
    // state that holds after it.
    userRepository->ShopItemsDataStorage().CheckDate();
    if (parts.currency) parts.currency->Initialize(*userRepository);
    // Initialize runs on every Open, so without this flag each opening would add one more Close
    // handler.
    if (!backBound && parts.backButton) {
        backBound = true;
        parts.backButton->OnClick.Connect(*this, [this] { Close(); });
    }
    const auto& storage = userRepository->ShopItemsDataStorage();
    for (ShopItemView* item : parts.shopItems)
        if (item)
            item->Initialize(storage.IsActivatedShopItem(item->ShopItemData().Guid()), this,
                             parts.tooltipHint);
}

void ShopView::Open() {
    Initialize();
    Show();
}

void ShopView::SetScreenActive(bool active) {
    GetObject().SetActive(active);
}

// Stops at the first offer of the Default unlock type that storage does not report as activated.
// Null entries are skipped, and missing data counts as nothing to claim.
bool ShopView::HasUnclaimedDefaultItems() const {
    if (!userRepository || !userRepository->HasData()) return false;
    const auto& storage = userRepository->ShopItemsDataStorage();
    for (const ShopItemView* item : parts.shopItems)
        if (item && item->ShopItemData().ShopItemUnlockType() == Corvel::ShopItemUnlockType::Default &&
            !storage.IsActivatedShopItem(item->ShopItemData().Guid()))
            return true;
    return false;
}

void ShopView::Show() {
    GetObject().SetActive(true);
    if (parts.windowTransition) parts.windowTransition->SwitchToShop(false);
    Kit::PlayUiSound(GetEngine(), "panel_open");
    if (parts.currency) {
        parts.currency->SetMoneyText("0");
        parts.currency->SetDiamondsText("0");
    }
    engine::Tweener& tweens = GetEngine().GetTweens();
    if (parts.scrollRect) {
        engine::Object& list = parts.scrollRect->GetObject();
        tweens.KillTarget(&list);
        // Zero width at full height, so the list unfolds sideways.
        list.SetLocalScale(engine::Vec2(0.f, 1.f));
        engine::ScaleXTo(list, 1.f, 0.35f).SetEase(engine::Ease::OutBack).SetUnscaled().SetOwner(*this);
    }
    if (parts.backButton) {
        engine::Object& back = parts.backButton->GetObject();
        tweens.KillTarget(&back);
        back.SetLocalScale(0.f);
        // The button stays at scale zero through the 0.5 s delay and reaches full size 0.8 s after
        // Show.
        engine::ScaleTo(back, 1.f, 0.3f)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(0.5f)
            .SetUnscaled()
            .SetOwner(*this);
    }
    if (parts.currency) {
        auto* rect = parts.currency->GetObject().Get<engine::RectTransform>();
        float offscreen = 600.f;
        // The start offset is the width of the list's parent plus 200: a parent 1000 wide puts the
        // purse 1200 to the right of its rest. The 600 above serves when there is no such parent.
        if (parts.scrollRect)
            if (engine::Object* parent = parts.scrollRect->GetObject().Parent())
                if (auto* p = parent->Get<engine::RectTransform>()) offscreen = p->Size().x + 200.f;
        if (rect) {
            rect->SetAnchoredPosition({currencyTargetPos.x + offscreen, currencyTargetPos.y});
            Kit::AnchorMoveTo(*rect, currencyTargetPos, 0.45f)
                .SetEase(engine::Ease::OutExpo)
                .SetDelay(0.1f)
                .SetUnscaled()
                .SetOwner(*this)
                .OnComplete([this] {
                    // The balances are read when the slide ends, about 0.55 s after Show, so a
                    // change made in the meantime is counted.
                    if (!userRepository || !parts.currency) return;
                    parts.currency->SetMoneyValueWithCounter(userRepository->Currency().Get(Category::Soft));
                    parts.currency->SetDiamondsValueWithCounter(
                        userRepository->Currency().Get(Category::Hard));
                });
        }
    }
}

// Only asks for the transition; the object is not deactivated here.
void ShopView::Close() {
    if (parts.windowTransition) parts.windowTransition->SwitchToShop(true);
}

void ShopView::CurrencyMoneyUpdate(std::int64_t amount) {
    if (parts.currency) parts.currency->SetMoneyValueWithCounter(amount);
}

void ShopView::CurrencyDiamondsUpdate(std::int64_t amount) {
    if (parts.currency) parts.currency->SetDiamondsValueWithCounter(amount);
}

}  // namespace Lumiro::UI
