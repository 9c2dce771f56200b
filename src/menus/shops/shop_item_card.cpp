/*
 * Fills one card of the skins shop from an item and from what the player owns and wears.
 * Initialize binds the item, picks a pair of backgrounds by unlock type and connects the tap,
 * while SetStateIcon turns ownership and equipment into the lock, the price and the mark. A tap is
 * passed to the shop view; the selection comes back through SetChoisedState and Deactivate, which
 * swap the background. SetParts and SetSettings have to come before Initialize, which reads both.
 */
#include "menus/shops/shop_item_card.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/skins/combined_cat_skin.h"
#include "foundation/template/skins/skin_data.h"
#include "gameplay/graffiti/graffiti_data.h"
#include "menus/shops/skins_shop_view.h"
#include "menus/widgets/swipe_provider_handler.h"

namespace Lumiro::UI {

using Corvel::ShopItemUnlockType;

// Keeps pointers to the item and the repository without owning them, so both must outlive the
// card's use of them.
void ShopItemCard::Initialize(const Corvel::ShopItemData& item,
                              Corvel::Repository::UserRepository* repository, SkinsShopView* shop,
                              engine::Object* scrollRect, bool isLockedSkin) {
    shopItemData = &item;
    userRepository = repository;
    skinsShopView = shop;
    // The item's real type decides the preview. An item that is neither skin nor graffiti leaves
    // both pointers null and both previews as they were.
    skinData = dynamic_cast<const Skins::SkinData*>(&item);
    graffitiData = dynamic_cast<const Graffiti::GraffitiData*>(&item);
    if (parts.swipe) parts.swipe->Initialize(scrollRect);

    switch (item.UnlockType) {
        case ShopItemUnlockType::Money:
            inactiveBackground = settings.moneyBackground;
            activeBackground = settings.moneyBackgroundActive;
            break;
        case ShopItemUnlockType::Diamonds:
            inactiveBackground = settings.diamondBackground;
            activeBackground = settings.diamondBackgroundActive;
            break;
        case ShopItemUnlockType::Ad:
            inactiveBackground = settings.adBackground;
            activeBackground = settings.adBackgroundActive;
            break;
        case ShopItemUnlockType::Battlepass:
            inactiveBackground = settings.battlePassBackground;
            activeBackground = settings.battlePassBackgroundActive;
            break;
        default:
            inactiveBackground = settings.lockedBackground;
            activeBackground = settings.freeBackgroundActive;
            break;
    }
    // Has to follow the switch, because it paints the inactive background chosen there. It also
    // drops a selection left from an earlier item.
    Deactivate();

    if (skinData) {
        if (parts.skinPreview) parts.skinPreview->SetActive(true);
        if (parts.graffitiPreview) parts.graffitiPreview->SetActive(false);
        if (parts.skeleton) {
            Skins::CombinedCatSkin look(parts.skeleton, *skinData);
            parts.skeleton->ShowSkin(look.CombinedSkin());
        }
    } else if (graffitiData) {
        if (parts.graffitiPreview) parts.graffitiPreview->SetActive(true);
        if (parts.skinPreview) parts.skinPreview->SetActive(false);
        if (parts.graffitiImage) parts.graffitiImage->SetSprite(graffitiData->GraffitiSprite);
    }
    SetStateIcon(isLockedSkin);

    if (parts.swipe) {
        // Without the clear, a second Initialize on the same card would leave two connections and
        // one tap would activate the card twice.
        parts.swipe->ClearClickHandlers();
        parts.swipe->OnClickedHandler.Connect(*this, [this] {
            if (skinsShopView) skinsShopView->ActivateCard(this);
        });
    }
}

// Depends on the item and repository stored by Initialize. UpdateCard comes here too, so a
// purchase or a change of outfit needs no new Initialize.
void ShopItemCard::SetStateIcon(bool isLockedSkin) {
    if (parts.lockIcon) parts.lockIcon->SetActive(isLockedSkin);
    if (parts.priceText) {
        // An owned item needs no price.
        bool showPrice = isLockedSkin && shopItemData;
        parts.priceText->GetObject().SetActive(showPrice);
        if (showPrice) {
            switch (shopItemData->UnlockType) {
                case ShopItemUnlockType::Money:
                case ShopItemUnlockType::Diamonds:
                    parts.priceText->SetText(fmt::format("{}", shopItemData->Cost));
                    break;
                case ShopItemUnlockType::Ad:
                    parts.priceText->SetText("AD");
                    break;
                case ShopItemUnlockType::Battlepass:
                    parts.priceText->SetText("PASS");
                    break;
                default:
                    parts.priceText->SetText("FREE");
                    break;
            }
        }
    }
    if (parts.priceIcon) {
        // The icon stands beside a number, so AD, PASS and FREE go without it.
        bool paid = isLockedSkin && shopItemData &&
                    (shopItemData->UnlockType == ShopItemUnlockType::Money ||
                     shopItemData->UnlockType == ShopItemUnlockType::Diamonds);
        parts.priceIcon->GetObject().SetActive(paid);
        if (paid)
            parts.priceIcon->SetSprite(
                shopItemData->UnlockType == ShopItemUnlockType::Money ? settings.coinIcon : settings.gemIcon);
    }
    if (!parts.stateIcon) return;
    if (isLockedSkin) {
        parts.stateIcon->GetObject().SetActive(false);
        return;
    }
    // Read afresh on each call, so the mark follows what is worn now. A locked card has already
    // returned above.
    const auto* equipped = userRepository ? &userRepository->PlayerEquippedItems() : nullptr;
    bool worn = false;
    if (skinData) worn = skinData->IsDressedSkin(equipped);
    if (graffitiData && equipped) worn = graffitiData->IsEquippedGraffiti(*equipped);
    parts.stateIcon->GetObject().SetActive(true);
    parts.stateIcon->SetSprite(worn ? settings.activeStateSprite : settings.inactiveStateSprite);
}

// An empty sprite name keeps the present picture and changes the tint alone.
void ShopItemCard::Apply(const Look& look) {
    if (!parts.backgroundImage) return;
    if (!look.sprite.empty()) parts.backgroundImage->SetSprite(look.sprite);
    parts.backgroundImage->SetColor(look.color);
}

void ShopItemCard::SetChoisedState() {
    selected = true;
    Apply(activeBackground);
}

void ShopItemCard::Deactivate() {
    selected = false;
    Apply(inactiveBackground);
}

}  // namespace Lumiro::UI
