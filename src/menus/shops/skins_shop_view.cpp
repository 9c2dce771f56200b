/*
 * Runs the skins shop: it builds the cards of the open tab, filters and sorts them, previews the
 * selected skin on the cat, and buys, unlocks or equips items. Selecting and equipping are
 * separate: ActivateCard changes only the preview and the button, while EquipItem writes to the
 * saved equipment. UpdateTab rebuilds the card lists that the other methods work on, so card
 * pointers last only until the next tab change, whereas item data belongs to the databases.
 * Initialize must come before Open, because it connects the controls and records the resting
 * positions that Show animates to.
 */
#include "menus/shops/skins_shop_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/ease.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/skins/skin_data.h"
#include "foundation/template/skins/skin_database.h"
#include "foundation/utilities/hierarchy/transform_extensions.h"
#include "gameplay/graffiti/graffiti_data.h"
#include "gameplay/graffiti/graffiti_database.h"
#include "menus/kit/ui_tweens.h"
#include "menus/shops/battle_pass_view.h"
#include "menus/shops/shop_item_card.h"
#include "menus/shops/shop_sorting_button.h"
#include "menus/shops/shop_tab.h"
#include "menus/shops/skins_shop_button_ui.h"
#include "menus/transitions/window_transition_controller.h"
#include "menus/widgets/currency_view.h"
#include "menus/widgets/tooltip_hint.h"

namespace Lumiro::UI {

using Category = Corvel::Repository::CurrencyAccessor::Category;
using Corvel::ShopItemUnlockType;

// A repository already handed over by SetServices is kept.
void SkinsShopView::Inject(engine::Resolver& resolver) {
    if (!userRepository) userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

void SkinsShopView::SetParts(Parts value) {
    parts = std::move(value);
}

void SkinsShopView::SetServices(Corvel::Repository::UserRepository* repository,
                                const Skins::SkinDatabase* skins,
                                const Graffiti::GraffitiDatabase* graffiti) {
    userRepository = repository;
    skinDatabase = skins;
    graffitiDatabase = graffiti;
}

void SkinsShopView::Initialize() {
    // A second run would connect every click twice and record the frames again, perhaps in the
    // middle of a slide.
    if (initialized) return;
    initialized = true;
    for (ShopTab* tab : parts.shopTabs)
        if (tab) tab->Initialize(this);
    for (ShopSortingButton* button : parts.sortingButtons)
        if (button) button->Initialize(this);
    if (parts.shopButtonUI && parts.shopButtonUI->ShopButton())
        parts.shopButtonUI->ShopButton()->OnClick.Connect(*this, [this] { OnShopButtonClick(); });
    if (parts.backButton) parts.backButton->OnClick.Connect(*this, [this] { Close(); });
    SetPlayerSkinToDummy();
    // Rest positions are taken before Show moves the frames. The order of this list matters, since
    // Show pairs each entry by index with its offset and duration.
    for (engine::RectTransform* rect :
         {parts.mainFrame, parts.catFrame, parts.buttonFrame, parts.currencyRect})
        if (rect) homes.push_back({rect, rect->AnchoredPosition()});
}

// Every opening starts at the first tab, but with the filter chosen last time, as sortingType is
// not reset.
void SkinsShopView::Open() {
    if (!userRepository || !userRepository->HasData()) return;
    GetObject().SetActive(true);
    if (parts.windowTransitionController) parts.windowTransitionController->SwitchMenuToShop(false);
    if (parts.currencyView) parts.currencyView->Initialize(*userRepository);
    // While this is set, UpdateTab and ChangeSortingFilter leave out their own pop of the card
    // group; Show pops it with a delay instead and clears the flag at its end.
    tabOpenedOnEnable = true;
    if (!parts.shopTabs.empty()) UpdateTab(parts.shopTabs.front());
    Show();
}

void SkinsShopView::SetScreenActive(bool active) {
    GetObject().SetActive(active);
}

void SkinsShopView::Close() {
    if (parts.windowTransitionController) parts.windowTransitionController->SwitchMenuToShop(true);
}

void SkinsShopView::Hint(const char* text) {
    if (parts.tooltipHint) parts.tooltipHint->Show(text);
}

void SkinsShopView::ClearTab() {
    if (parts.shopItemsGroup)
        for (engine::Object* child : Utilites::TransformExtensions::GetLiveChildren(*parts.shopItemsGroup)) {
            // Out of the group at once, so a rebuilt tab counts its own cards only.
            child->SetActive(false);
            child->SetName("RemovedCard");
            child->Destroy();
        }
    // All these pointers refer to cards that were just destroyed, so they must go together. With
    // activeCard null, the main button does nothing until a card is selected.
    tabCards.clear();
    activeCards.clear();
    equippedCard = nullptr;
    activeCard = nullptr;
}

void SkinsShopView::UpdateTab(ShopTab* tab) {
    // The repository is checked here because the search for the worn item below uses it unchecked.
    if (!tab || !userRepository) return;
    ClearTab();
    openTab = tab;
    // Borrowed pointers: the databases own the items and must outlive the cards made from them.
    std::vector<const Corvel::ShopItemData*> items;
    if (tab->IsGraffitiTab()) {
        if (graffitiDatabase)
            for (const auto& g : graffitiDatabase->GraffitiList) items.push_back(g.get());
    } else if (skinDatabase) {
        for (const auto& s : skinDatabase->GetSkinsByType(tab->SkinType())) items.push_back(s.get());
    }
    for (ShopTab* other : parts.shopTabs)
        if (other && other != tab) other->Deactivate();
    tab->Activate();
    if (parts.buildCard && parts.shopItemsGroup)
        for (const Corvel::ShopItemData* item : items) {
            ShopItemCard& card = parts.buildCard(*parts.shopItemsGroup);
            card.Initialize(*item, userRepository, this, parts.scrollRect, IsSkinLocked(*item));
            tabCards.push_back(&card);
        }
    if (!tabOpenedOnEnable) PopGroup();
    if (tab->IsGraffitiTab())
        FindEquippedGraffiti();
    else
        FindDressedSkinCard(*tab);
    // Applies the remembered filter to the new cards. The worn card was selected just before, so
    // it stays selected even when the filter hides it.
    ActivateSortingFilter(sortingType);
}

// A tab change can call this twice in a row, once directly and once through the filter; killing
// the old tween and resetting the scale lets the second call simply start over.
void SkinsShopView::PopGroup() {
    if (!parts.shopItemsGroup) return;
    engine::Object& group = *parts.shopItemsGroup;
    GetEngine().GetTweens().KillTarget(&group);
    group.SetLocalScale(engine::Vec2(0.f, 1.f));
    engine::ScaleXTo(group, 1.f, 0.5f).SetEase(engine::Ease::OutBack).SetOwner(*this);
}

bool SkinsShopView::IsSkinLocked(const Corvel::ShopItemData& item) const {
    // Default items are free and never locked, whatever the saved data says. For other items a
    // missing repository means locked.
    if (item.UnlockType == ShopItemUnlockType::Default) return false;
    return !userRepository || userRepository->UnlockedEquipmentItems().IsLockedShopItem(item.Guid);
}

void SkinsShopView::FindEquippedGraffiti() {
    const auto& equipped = userRepository->PlayerEquippedItems().Graffiti();
    // With no graffiti equipped no card is selected, and ClearTab has already emptied the
    // selection.
    if (!equipped) return;
    for (ShopItemCard* card : tabCards)
        if (card->GraffitiData() && card->GraffitiData()->Guid == *equipped) {
            equippedCard = card;
            ActivateCard(card);
        }
}

void SkinsShopView::FindDressedSkinCard(const ShopTab& tab) {
    const auto& equipped = userRepository->PlayerEquippedItems();
    // Each skin type has its own equipment slot, so the tab's type decides which saved name is
    // compared with the cards.
    std::string worn;
    switch (tab.SkinType()) {
        case Skins::SkinType::Skin:
            worn = equipped.Skin();
            break;
        case Skins::SkinType::Body:
            worn = equipped.Body();
            break;
        case Skins::SkinType::Hat:
            worn = equipped.Hat();
            break;
        case Skins::SkinType::Face:
            worn = equipped.Face();
            break;
    }
    for (ShopItemCard* card : tabCards)
        if (card->SkinData() && card->SkinData()->SkinName == worn) {
            equippedCard = card;
            ActivateCard(card);
        }
}

void SkinsShopView::ActivateSortingFilter(SkinShopSortingType type) {
    // Kept so that the next tab opens with the same filter.
    sortingType = type;
    for (ShopSortingButton* button : parts.sortingButtons) {
        if (!button) continue;
        if (button->SortingType() == type)
            button->Activate();
        else
            button->Deactivate();
    }
    ChangeSortingFilter(type);
}

void SkinsShopView::ChangeSortingFilter(SkinShopSortingType type) {
    // Left empty for Default, which then lets every item through.
    std::optional<ShopItemUnlockType> filter;
    bool byCost = false;
    switch (type) {
        case SkinShopSortingType::Ad:
            filter = ShopItemUnlockType::Ad;
            break;
        case SkinShopSortingType::Money:
            filter = ShopItemUnlockType::Money;
            byCost = true;
            break;
        case SkinShopSortingType::Diamonds:
            filter = ShopItemUnlockType::Diamonds;
            byCost = true;
            break;
        case SkinShopSortingType::Battlepass:
            filter = ShopItemUnlockType::Battlepass;
            break;
        case SkinShopSortingType::Default:
            break;
    }
    std::vector<ShopItemCard*> shown;
    for (ShopItemCard* card : tabCards) {
        const Corvel::ShopItemData* item = card->ShopItemData();
        // Free items pass every filter. A card without an item is hidden, which also lets the sort
        // below use the item pointers unchecked.
        bool visible = item && (!filter || item->UnlockType == ShopItemUnlockType::Default ||
                                item->UnlockType == *filter);
        card->GetObject().SetActive(visible);
        if (visible) shown.push_back(card);
    }
    // Free first, then owned, then (for a price filter) the cheaper; ties keep catalogue order.
    std::stable_sort(shown.begin(), shown.end(), [this, byCost](ShopItemCard* a, ShopItemCard* b) {
        // For example, with the Money filter: a free item, then an owned one that cost 900, then
        // locked ones at 200 and 500. Without a price filter the two locked ones would keep their
        // catalogue order.
        const auto& x = *a->ShopItemData();
        const auto& y = *b->ShopItemData();
        bool freeX = x.UnlockType == ShopItemUnlockType::Default,
             freeY = y.UnlockType == ShopItemUnlockType::Default;
        if (freeX != freeY) return freeX;
        bool lockedX = IsSkinLocked(x), lockedY = IsSkinLocked(y);
        if (lockedX != lockedY) return !lockedX;
        if (byCost && x.Cost != y.Cost) return x.Cost < y.Cost;
        return false;
    });
    // Sibling order carries the sorted order into the scene; hidden cards are given no index.
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->GetObject().SetSiblingIndex(static_cast<int>(i));
    // RenameCards tells visible from hidden cards by this list, so it has to be stored first.
    activeCards = std::move(shown);
    RenameCards();
    if (!tabOpenedOnEnable) PopGroup();
}

void SkinsShopView::RenameCards() {
    // Names follow the display order, so "SkinCard1" is always the second card one sees.
    int hidden = 0;
    // Hidden cards are renamed too, or one that used to be "SkinCard1" would share its name with
    // the card now in that place. With five cards and two filtered out, the names are HiddenCard0
    // and HiddenCard1, and SkinCard0 to SkinCard2.
    for (ShopItemCard* card : tabCards)
        if (std::find(activeCards.begin(), activeCards.end(), card) == activeCards.end())
            card->GetObject().SetName(fmt::format("HiddenCard{}", hidden++));
    for (std::size_t i = 0; i < activeCards.size(); ++i)
        activeCards[i]->GetObject().SetName(fmt::format("SkinCard{}", i));
}

// Selects a card without buying or equipping it: the other cards are deactivated, the main button
// shows what a click would do, and the cat tries the skin on. A graffiti card leaves the cat as it
// is.
void SkinsShopView::ActivateCard(ShopItemCard* card) {
    if (!card || !card->ShopItemData() || !userRepository) return;
    for (ShopItemCard* other : tabCards)
        if (other != card) other->Deactivate();
    const Corvel::ShopItemData& item = *card->ShopItemData();
    if (parts.shopButtonUI)
        parts.shopButtonUI->UpdateButtonState(item, userRepository->PlayerEquippedItems(),
                                              IsSkinLocked(item));
    card->SetChoisedState();
    activeCard = card;
    SetCatBackground(*card);
    if (const Skins::SkinData* skin = card->SkinData()) {
        // The preview restarts from the worn outfit each time, so trials do not pile up: trying a
        // hat and then a face shows the new face with the worn hat.
        SetPlayerSkinToDummy();
        // Still empty when there was no saved data or no cat skeleton to build it from.
        if (!dummySkin) {
            engine::Log::Error("Combined skin was not initialized");
            return;
        }
        dummySkin->UpdateSkin(*skin);
        ApplySkinToSkeleton();
    }
}

void SkinsShopView::SetCatBackground(const ShopItemCard& card) {
    if (!parts.catBackground) return;
    // The Money colour is the starting value, which is why its case below is empty.
    engine::Color color = settings.moneyUnlock;
    switch (card.ShopItemData()->UnlockType) {
        case ShopItemUnlockType::Diamonds:
            color = settings.diamondsUnlock;
            break;
        case ShopItemUnlockType::Ad:
            color = settings.adUnlock;
            break;
        case ShopItemUnlockType::Battlepass:
            color = settings.battlePassUnlock;
            break;
        case ShopItemUnlockType::Default:
            color = settings.freeUnlock;
            break;
        case ShopItemUnlockType::Money:
            break;
    }
    parts.catBackground->SetColor(color);
}

// Replaces the preview with a new one built from the saved equipment. If data or skeleton is
// missing, the old preview, if there is one, stays.
void SkinsShopView::SetPlayerSkinToDummy() {
    if (!userRepository || !userRepository->HasData() || !parts.catSkeletonGraphic) return;
    dummySkin.emplace(userRepository->PlayerEquippedItems().GetPlayerSkin(parts.catSkeletonGraphic));
}

void SkinsShopView::ApplySkinToSkeleton() {
    if (dummySkin && parts.catSkeletonGraphic) parts.catSkeletonGraphic->ShowSkin(dummySkin->CombinedSkin());
}

// One button serves three cases: a locked item goes to its way of unlocking, a worn one only gives
// a hint, and an owned one is equipped.
void SkinsShopView::OnShopButtonClick() {
    if (!activeCard || !activeCard->ShopItemData() || !userRepository) return;
    ShopItemCard& card = *activeCard;
    const Corvel::ShopItemData& item = *card.ShopItemData();
    bool locked = IsSkinLocked(item);
    auto& equipped = userRepository->PlayerEquippedItems();
    if (locked) {
        DefineButtonUnlockAction(card);
    } else {
        bool worn = card.SkinData()
                        ? card.SkinData()->IsDressedSkin(&equipped)
                        : (card.GraffitiData() && card.GraffitiData()->IsEquippedGraffiti(equipped));
        if (worn)
            Hint("Item already was equipped");
        else
            EquipItem(item);
    }
    // The click may have opened the season pass or swapped tabs: refresh only a card still shown.
    if (activeCard == &card && parts.shopButtonUI)
        parts.shopButtonUI->UpdateButtonState(item, equipped, IsSkinLocked(item));
}

// Expects a card with an item and a repository, both checked by OnShopButtonClick. A purchase is
// settled before this returns, an ad unlocks later in its callback, and the season pass case only
// changes screens.
void SkinsShopView::DefineButtonUnlockAction(ShopItemCard& card) {
    const Corvel::ShopItemData& item = *card.ShopItemData();
    auto& currency = userRepository->Currency();
    switch (item.UnlockType) {
        case ShopItemUnlockType::Money:
        case ShopItemUnlockType::Diamonds: {
            bool coins = item.UnlockType == ShopItemUnlockType::Money;
            Category category = coins ? Category::Soft : Category::Hard;
            std::int64_t balance = currency.Get(category);
            // A balance equal to the price is enough: 500 coins buy an item for 500 and leave 0.
            if (static_cast<double>(item.Cost) > static_cast<double>(balance)) {
                Hint(coins ? "You don't have enough money" : "You don't have enough gems");
                return;
            }
            currency.Set(balance - static_cast<std::int64_t>(std::trunc(item.Cost)), category);
            // The unlock is recorded before the button is refreshed on return, so the refresh
            // already sees the item as owned.
            userRepository->UnlockedEquipmentItems().UnlockShopItem(item.Guid);
            card.SetStateIcon(false);
            if (parts.currencyView) {
                if (coins)
                    parts.currencyView->SetMoneyValueWithCounter(currency.Get(category));
                else
                    parts.currencyView->SetDiamondsValueWithCounter(currency.Get(category));
            }
            EquipItem(item);
            return;
        }
        case ShopItemUnlockType::Ad: {
            // An unset availability callback counts as no ad to show.
            if (!ads.rewardedAvailable || !ads.rewardedAvailable(RewardedPlacement)) {
                Hint(RewardNotAvailableText);
                return;
            }
            // The ad pays for the item it was asked for, whatever is selected when it ends.
            engine::Handle<SkinsShopView> self(this);
            // The item is captured, not its card, because a tab change during the ad destroys the
            // card. The handle covers the view itself being gone by then.
            const Corvel::ShopItemData* asked = &item;
            ads.showRewarded(RewardedPlacement, [self, asked](bool completed) {
                if (SkinsShopView* view = self.Get()) view->GetSkinForAds(asked, completed);
            });
            return;
        }
        case ShopItemUnlockType::Battlepass:
            // Leaves this screen before the season pass opens; nothing is unlocked here.
            if (parts.windowTransitionController) parts.windowTransitionController->SwitchMenuToShop(true);
            if (parts.battlePassView) parts.battlePassView->Open();
            return;
        // IsSkinLocked never calls a Default item locked, so the click handler does not get this
        // far with one.
        case ShopItemUnlockType::Default:
            return;
    }
}

// Compares addresses, not identifiers. Returns null when the item belongs to a tab that is not
// open.
ShopItemCard* SkinsShopView::CardOf(const Corvel::ShopItemData* item) const {
    for (ShopItemCard* card : tabCards)
        if (card->ShopItemData() == item) return card;
    return nullptr;
}

void SkinsShopView::GetSkinForAds(const Corvel::ShopItemData* item, bool completed) {
    // An ad that was not completed changes nothing.
    if (!completed || !item || !userRepository) return;
    engine::Log::Info("rew_unlock_skin was complete");
    auto& unlocked = userRepository->UnlockedEquipmentItems();
    // The item may have been unlocked while the ad ran; it is then not unlocked again, but is
    // still equipped.
    if (unlocked.IsLockedShopItem(item->Guid)) unlocked.UnlockShopItem(item->Guid);
    if (ShopItemCard* card = CardOf(item)) card->SetStateIcon(false);
    EquipItem(*item);
    // The button belongs to the selected card, so it is refreshed only if that is still this item.
    // The lock is passed as false because the item was unlocked just above.
    if (activeCard && activeCard->ShopItemData() == item && parts.shopButtonUI)
        parts.shopButtonUI->UpdateButtonState(*item, userRepository->PlayerEquippedItems(), false);
}

// Saves the item as worn, then updates the preview and the card icons. Callers make sure that the
// repository exists and the item is unlocked.
void SkinsShopView::EquipItem(const Corvel::ShopItemData& item) {
    auto& equipped = userRepository->PlayerEquippedItems();
    if (const auto* skin = dynamic_cast<const Skins::SkinData*>(&item)) {
        equipped.SetNewSkin(*skin);
        if (dummySkin) {
            // The preview is rebuilt from all the saved slots after the change, so it shows
            // exactly what is now worn.
            dummySkin->UpdateSkin(equipped.Skin(), equipped.Hat(), equipped.Face(), equipped.Body());
            ApplySkinToSkeleton();
        }
    } else if (dynamic_cast<const Graffiti::GraffitiData*>(&item)) {
        equipped.SetGraffiti(item.Guid);
    }
    ShopItemCard* card = CardOf(&item);
    ShopItemCard* previous = equippedCard;
    // The card that was worn until now gets its icon back from its own lock state, before
    // equippedCard moves on.
    if (previous) previous->SetStateIcon(IsSkinLocked(*previous->ShopItemData()));
    if (card) {
        card->SetStateIcon(false);
        equippedCard = card;
    }
}

// Plays the entrance: frames slide in, panels and buttons pop up, then the purse counts up.
// Everything is moved or shrunk to its starting state at once, so nothing shows at rest before its
// tween begins.
void SkinsShopView::Show() {
    engine::Tweener& tweens = GetEngine().GetTweens();
    if (parts.currencyView) {
        parts.currencyView->SetMoneyText("0");
        parts.currencyView->SetDiamondsText("0");
    }
    engine::Vec2 screen = GetEngine().GetRenderer().TargetSize();
    // Canvas units are reference pixels of 1920 x 1080 in height; off-screen by a whole screen is enough.
    float w = std::max(screen.x, 1920.f) * 2.f, h = std::max(screen.y, 1080.f) * 2.f;
    // Matched by index with the homes list. A 1280 x 720 target gives w = 3840 and h = 2160, as
    // the minimums apply; 2560 x 1440 gives 5120 and 2880.
    engine::Vec2 offsets[] = {{-w, 0.f}, {0.f, h}, {w, 0.f}, {0.f, h}};
    float seconds[] = {0.5f, 0.5f, 0.5f, 0.8f};
    for (std::size_t i = 0; i < homes.size() && i < 4; ++i) {
        Home home = homes[i];
        tweens.KillTarget(home.rect);
        // Starts from the recorded home and not from the present position, so opening again during
        // a slide does not shift where the frame comes to rest.
        home.rect->SetAnchoredPosition(home.position + offsets[i]);
        Kit::AnchorMoveTo(*home.rect, home.position, seconds[i])
            .SetEase(engine::Ease::InOutSine)
            .SetOwner(*this);
    }
    // The scale is set to zero right away, so the object stays invisible through its delay. With
    // xOnly just the width grows.
    auto pop = [&](engine::Object* o, float delay, float duration, bool xOnly) {
        if (!o) return;
        tweens.KillTarget(o);
        if (xOnly) {
            o->SetLocalScale(engine::Vec2(0.f, 1.f));
            engine::ScaleXTo(*o, 1.f, duration)
                .SetEase(engine::Ease::OutBack)
                .SetDelay(delay)
                .SetOwner(*this);
        } else {
            o->SetLocalScale(0.f);
            engine::ScaleTo(*o, 1.f, duration).SetEase(engine::Ease::OutBack).SetDelay(delay).SetOwner(*this);
        }
    };
    pop(parts.shopItemsGroup, 0.5f, 0.5f, true);
    pop(parts.sortingButtonsPanel, 0.5f, 0.5f, true);
    // Each tab starts 0.05 s after the one before it: the first at 0.5 s, the third at 0.6 s.
    for (std::size_t i = 0; i < parts.shopTabs.size(); ++i)
        if (parts.shopTabs[i])
            pop(&parts.shopTabs[i]->GetObject(), 0.5f + 0.05f * static_cast<float>(i), 0.5f, false);
    pop(parts.exitButton, 0.5f, 0.5f, false);
    if (parts.shopButtonUI) pop(&parts.shopButtonUI->GetObject(), 0.5f, 0.35f, true);
    if (parts.currencyView && userRepository) {
        std::int64_t coins = userRepository->Currency().Get(Category::Soft);
        std::int64_t gems = userRepository->Currency().Get(Category::Hard);
        // The balances are taken now and shown 0.8 s later, as long as the longest slide above.
        // The handle skips the update if the purse is gone by then.
        tweens.DelayedCall(
            0.8f,
            [view = engine::Handle<CurrencyView>(parts.currencyView), coins, gems] {
                if (CurrencyView* c = view.Get()) {
                    c->SetDiamondsValueWithCounter(gems);
                    c->SetMoneyValueWithCounter(coins);
                }
            },
            *this);
    }
    // From here on, tab and filter changes pop the card group themselves.
    tabOpenedOnEnable = false;
}

}  // namespace Lumiro::UI
