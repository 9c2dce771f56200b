/*
 * Decides which face the skins shop's main button shows for an item and which sound its click
 * makes. UpdateButtonState turns the item, its lock and the worn equipment into a State, and
 * ActivateState shows the matching object and hides the other four. The purchase itself is not
 * handled here: the button is handed out through ShopButton for others to connect to.
 */
#include "menus/shops/skins_shop_button_ui.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "foundation/template/repository/player_equipped_items_accessor.h"
#include "foundation/template/skins/skin_data.h"
#include "gameplay/graffiti/graffiti_data.h"
#include "menus/kit/ui_sound.h"

namespace Lumiro::UI {

using Corvel::ShopItemUnlockType;

void SkinsShopButtonUI::OnCreate() {
    // The sound is picked at each click, so it follows the state without reconnecting.
    if (parts.shopButton)
        parts.shopButton->OnClick.Connect(*this, [this] { Kit::PlayUiSound(GetEngine(), ClickSound()); });
}

void SkinsShopButtonUI::UpdateButtonState(const Corvel::ShopItemData& item,
                                          const Corvel::Repository::PlayerEquippedItemsAccessor& equipped,
                                          bool isLockedSkin) {
    // A locked item shows how it can be had, and what is worn is not looked at. Money and Diamonds
    // share one state and differ in the icon.
    if (isLockedSkin) {
        switch (item.UnlockType) {
            case ShopItemUnlockType::Money:
            case ShopItemUnlockType::Diamonds:
                if (parts.priceIcon)
                    parts.priceIcon->SetSprite(item.UnlockType == ShopItemUnlockType::Money
                                                   ? settings.moneyPurchase
                                                   : settings.diamondPurchase);
                if (parts.priceText) parts.priceText->SetText(fmt::format("{}", item.Cost));
                ActivateState(State::Purchase);
                return;
            case ShopItemUnlockType::Ad:
                ActivateState(State::Ad);
                return;
            case ShopItemUnlockType::Battlepass:
                ActivateState(State::BattlePass);
                return;
            default:
                ActivateState(State::Dress);
                return;
        }
    }
    // Skins and graffiti are told apart by their dynamic type; an item that is neither counts as
    // not worn and shows Dress.
    bool worn = false;
    if (const auto* skin = dynamic_cast<const Skins::SkinData*>(&item)) worn = skin->IsDressedSkin(&equipped);
    if (const auto* graffiti = dynamic_cast<const Graffiti::GraffitiData*>(&item))
        worn = graffiti->IsEquippedGraffiti(equipped);
    ActivateState(worn ? State::Selected : State::Dress);
}

void SkinsShopButtonUI::ActivateState(State value) {
    state = value;
    // Parts may be null, in which case that state has nothing to show.
    auto show = [](engine::Object* o, bool on) {
        if (o) o->SetActive(on);
    };
    show(parts.purchaseUnlock, value == State::Purchase);
    show(parts.adUnlock, value == State::Ad);
    show(parts.battlePassUnlock, value == State::BattlePass);
    show(parts.dressSkinState, value == State::Dress);
    show(parts.skinSelectedState, value == State::Selected);
    // Four states switch clicks back on; Selected leaves the setting as it finds it.
    if (value != State::Selected && parts.shopButton) parts.shopButton->SetInteractable(true);
}

std::string SkinsShopButtonUI::PriceText() const {
    return parts.priceText ? parts.priceText->Text() : std::string();
}

}  // namespace Lumiro::UI
