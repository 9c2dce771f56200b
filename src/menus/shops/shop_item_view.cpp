/*
 * Runs the purchase of one offer, from the tap to the granted rewards and the received look.
 * BuyItem refuses a taken offer, then charges currency, asks for a rewarded ad or gives the offer
 * free, and these successful paths meet in GiveReward. GiveReward records the offer, adds its
 * contents to the player's repository and sets isActivated, the flag that stops a second purchase.
 * SetParts and SetOffer come first, then Initialize, which restores the look from the saved state
 * and may be called again.
 */
#include "menus/shops/shop_item_view.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/skins/combined_cat_skin.h"
#include "foundation/template/skins/skin_database.h"
#include "menus/kit/ui_sound.h"
#include "menus/shops/shop_view.h"
#include "menus/widgets/swipe_provider_handler.h"
#include "menus/widgets/tooltip_hint.h"

namespace Lumiro::UI {

using Category = Corvel::Repository::CurrencyAccessor::Category;
using Corvel::ShopItemUnlockType;

void ShopItemView::SetParts(Parts value) {
    parts = std::move(value);
}

void ShopItemView::SetOffer(const Corvel::ShopItem* value, Corvel::Repository::UserRepository* repository,
                            const Skins::SkinDatabase* skins) {
    offer = value;
    userRepository = repository;
    skinDatabase = skins;
}

void ShopItemView::Initialize(bool activated, ShopView* view, TooltipHint* hint) {
    shopView = view;
    tooltipHint = hint;
    // SetOffer may have been given no repository, as the screen builder does; the shop view's own
    // then serves. One set earlier is kept.
    if (!userRepository && view) userRepository = view->Repository();
    isActivated = activated;
    // Back to the untaken look first, so a daily offer that has reset loses its mark and gets its
    // button back.
    ResetStates();
    if (offer && offer->IsNoAdsOnly() && userRepository &&
        userRepository->ShopItemsDataStorage().IsActivatedShopItem(
            Corvel::Repository::ShopItemsDataStorageAccessor::NoAdsItem))
        ActivateReceivedState();
    // The offer's own record decides the badge: a no-ads-only offer shown as received because no-ads
    // came from elsewhere still has its badge.
    if (activated)
        ActivateReceivedState();
    else if (parts.notActivateNotification)
        parts.notActivateNotification->SetActive(true);
    SetSkinToSpineDummy();
    // Initialize can run many times over the life of the card, but the tap must be connected once,
    // or one tap would buy repeatedly.
    if (!tapAttached && parts.buyTap) {
        tapAttached = true;
        parts.buyTap->OnClickedHandler.Connect(*this, [this] { BuyItem(); });
    }
}

void ShopItemView::ResetStates() {
    if (parts.buttonReceivedState) parts.buttonReceivedState->SetActive(false);
    if (parts.cardReceivedState) parts.cardReceivedState->SetActive(false);
    for (engine::Object* o : parts.offIfReceived)
        if (o) o->SetActive(true);
}

// Sets the flag as well as the look: BuyItem and IsAdsComplete test isActivated, so a card shown
// as received cannot be bought.
void ShopItemView::ActivateReceivedState() {
    isActivated = true;
    engine::Object* mark = parts.isCardReceivedState ? parts.cardReceivedState : parts.buttonReceivedState;
    if (mark) mark->SetActive(true);
    for (engine::Object* o : parts.offIfReceived)
        if (o) o->SetActive(false);
    if (parts.notActivateNotification) parts.notActivateNotification->SetActive(false);
}

void ShopItemView::SetSkinToSpineDummy() {
    if (!offer || !parts.skeleton) return;
    std::vector<std::string> names;
    for (const auto& reward : offer->RewardsPack())
        if (reward.RewardType == Corvel::RewardType::Skin || reward.RewardType == Corvel::RewardType::SkinSet)
            names.insert(names.end(), reward.SkinsReward.begin(), reward.SkinsReward.end());
    if (names.empty()) return;
    // Hats and faces alone are shown on the default coat.
    Skins::CombinedCatSkin look(parts.skeleton);
    // The name's prefix picks the argument: coat, hat, face, body, in that order. The places
    // before it are passed as nullopt, and a name with another prefix is passed over.
    for (const std::string& name : names) {
        if (name.starts_with("Skins/"))
            look.UpdateSkin(name);
        else if (name.starts_with("Hat/"))
            look.UpdateSkin(std::nullopt, name);
        else if (name.starts_with("Face/"))
            look.UpdateSkin(std::nullopt, std::nullopt, name);
        else if (name.starts_with("Body/"))
            look.UpdateSkin(std::nullopt, std::nullopt, std::nullopt, name);
    }
    parts.skeleton->ShowSkin(look.CombinedSkin());
}

void ShopItemView::Hint(const char* text) {
    if (tooltipHint) tooltipHint->Show(text);
}

void ShopItemView::BuyItem() {
    if (!offer || !userRepository) return;
    if (isActivated) {
        Hint(offer->IsPermanent()
                 ? "You have already completed this purchase"
                 : "You have already made this purchase today, it will be updated on next day");
        return;
    }
    auto& currency = userRepository->Currency();
    switch (offer->ShopItemUnlockType()) {
        case ShopItemUnlockType::Money:
        case ShopItemUnlockType::Diamonds: {
            bool coins = offer->ShopItemUnlockType() == ShopItemUnlockType::Money;
            Category category = coins ? Category::Soft : Category::Hard;
            // A balance equal to the cost is enough: 100 coins buy an offer of 100 and leave 0.
            if (static_cast<double>(offer->Cost()) > static_cast<double>(currency.Get(category))) {
                Hint(coins ? "You don't have enough money" : "You don't have enough gems");
                return;
            }
            // The charge comes before the reward, and the purse is refreshed in between. If the
            // pack holds the same currency, AddReward refreshes it again with the final sum.
            currency.Add(-static_cast<std::int64_t>(std::trunc(offer->Cost())), category);
            if (shopView) {
                if (coins)
                    shopView->CurrencyMoneyUpdate(currency.Get(category));
                else
                    shopView->CurrencyDiamondsUpdate(currency.Get(category));
            }
            GiveReward();
            return;
        }
        case ShopItemUnlockType::Ad: {
            const ShopAds* ads = shopView ? &shopView->Ads() : nullptr;
            if (!ads || !ads->rewardedAvailable || !ads->rewardedAvailable(ShopView::RewardedPlacement)) {
                Hint(RewardNotAvailableText);
                return;
            }
            // The ad ends later, when the card may already be destroyed. The callback holds a
            // handle instead of `this` and does nothing if the card is gone.
            engine::Handle<ShopItemView> self(this);
            ads->showRewarded(ShopView::RewardedPlacement, [self](bool rewarded) {
                if (ShopItemView* view = self.Get()) view->IsAdsComplete(rewarded);
            });
            return;
        }
        case ShopItemUnlockType::Default:
            GiveReward();
            return;
        case ShopItemUnlockType::Battlepass:
            return;
    }
}

// The second test matters when the offer was taken while the ad ran: the reward is not given
// twice.
void ShopItemView::IsAdsComplete(bool rewarded) {
    if (!rewarded || isActivated) return;
    engine::Log::Info("rew_shop_reward was complete");
    GiveReward();
}

// Needs a non-null offer and repository; BuyItem checks both before it gets here or shows an ad.
// The sound is kept for a card that is on screen, since an ad may end after the shop has closed.
void ShopItemView::GiveReward() {
    AddItemCardToStorage();
    AddReward();
    ActivateReceivedState();
    if (GetObject().ActiveInHierarchy()) Kit::PlayUiSound(GetEngine(), "unlock");
}

void ShopItemView::AddItemCardToStorage() {
    auto& storage = userRepository->ShopItemsDataStorage();
    if (offer->IsPermanent())
        storage.ActivatePermanentShopItem(offer->Guid());
    else
        storage.ActivateShopItem(offer->Guid());
}

void ShopItemView::AddReward() {
    if (offer->IsNoAds()) {
        if (shopView && shopView->Ads().noAds) shopView->Ads().noAds();
        // No-ads is also recorded under its own permanent id, which Initialize looks up, so other
        // offers that hold nothing else show as received too.
        userRepository->ShopItemsDataStorage().ActivatePermanentShopItem(
            Corvel::Repository::ShopItemsDataStorageAccessor::NoAdsItem);
    }
    auto& currency = userRepository->Currency();
    for (const auto& reward : offer->RewardsPack()) {
        switch (reward.RewardType) {
            case Corvel::RewardType::Money:
                currency.Add(reward.RewardValue, Category::Soft);
                if (shopView) shopView->CurrencyMoneyUpdate(currency.Get(Category::Soft));
                break;
            case Corvel::RewardType::Diamonds:
                currency.Add(reward.RewardValue, Category::Hard);
                if (shopView) shopView->CurrencyDiamondsUpdate(currency.Get(Category::Hard));
                break;
            case Corvel::RewardType::Skin:
            case Corvel::RewardType::SkinSet:
                for (const std::string& name : reward.SkinsReward) {
                    // A name the database lacks, or a missing database, is logged and skipped; the
                    // rest of the pack is still granted.
                    auto item = skinDatabase ? skinDatabase->FindSkin(name) : nullptr;
                    if (!item) {
                        engine::Log::Error("Offer {} names no skin \"{}\"", offer->Guid(), name);
                        continue;
                    }
                    auto& unlocked = userRepository->UnlockedEquipmentItems();
                    // A set may contain a skin the player already owns, so just the locked ones
                    // are unlocked.
                    if (unlocked.IsLockedShopItem(item->Guid)) unlocked.UnlockShopItem(item->Guid);
                }
                break;
            case Corvel::RewardType::Graffiti:
                break;
        }
    }
}

}  // namespace Lumiro::UI
