/*
 * Shows one battle pass reward and carries out its claim. Initialize turns the cell's reward into
 * a claim kind, the data to grant and a picture or dressed skeleton; Tap later works from those
 * stored results and does not read the reward again. A claim grants the reward, records the cell's
 * GUID in the user's progress, switches the card to its received look and then tells the view,
 * which gets the data for its own presentation. The recorded GUID is what brings the received look
 * back at the next Initialize.
 */
#include "menus/shops/battle_pass_card.h"

#include <fmt/format.h>

#include "engine/core/ease.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "foundation/template/battle_pass/battle_pass_config.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/skins/skin_data.h"
#include "foundation/template/skins/skin_database.h"
#include "gameplay/graffiti/graffiti_data.h"
#include "gameplay/graffiti/graffiti_database.h"
#include "menus/kit/ui_sound.h"
#include "menus/shops/battle_pass_view.h"
#include "menus/widgets/swipe_provider_handler.h"
#include "menus/widgets/tooltip_hint.h"

namespace Lumiro::UI {

using Category = Corvel::Repository::CurrencyAccessor::Category;

namespace {

/// A graffiti reward names its tag by GUID or by picture.
std::shared_ptr<Graffiti::GraffitiData> FindGraffiti(const Graffiti::GraffitiDatabase* db,
                                                     const std::string& id) {
    // The whole list is searched by GUID before any picture is compared, so a GUID match near the
    // end still beats a picture match at the start. Null entries are skipped, and no match gives
    // null.
    if (!db) return nullptr;
    for (const auto& g : db->GraffitiList)
        if (g && g->Guid == id) return g;
    for (const auto& g : db->GraffitiList)
        if (g && g->GraffitiSprite == id) return g;
    return nullptr;
}

}  // namespace

void BattlePassCard::Initialize(const Corvel::BattlePassLevelCell& cell, BattlePassView* view,
                                const Skins::SkinDatabase* skinDatabase,
                                const Graffiti::GraffitiDatabase* graffitiDatabase,
                                Corvel::Repository::UserRepository* repository, engine::Object* scrollRect,
                                bool unlocked, bool /*isPremiumActivated*/, TooltipHint* hint,
                                int cellLevel) {
    // The card keeps the cell's address, not a copy, so the cell must outlive the card's use of
    // it. A card may be initialized again for another cell; what the last one left behind is reset
    // below.
    levelCell = &cell;
    battlePassView = view;
    userRepository = repository;
    tooltipHint = hint;
    isUnlocked = unlocked;
    battlePassCellLevel = cellLevel;
    isReceived = false;
    if (parts.swipe) parts.swipe->Initialize(scrollRect);
    // The tap is connected once for the card's life. A second connection after another Initialize
    // would run Tap twice for one touch.
    if (!tapAttached && parts.swipe) {
        tapAttached = true;
        parts.swipe->OnClickedHandler.Connect(*this, [this] { Tap(); });
    }
    if (parts.backgroundImage) {
        // The first call saves the background's own sprite and colour, before the received look
        // can replace them. Later calls put them back, so a card reused for an unclaimed cell does
        // not keep the received look.
        if (backgroundSprite.empty()) {
            backgroundSprite = parts.backgroundImage->SpriteName();
            backgroundColor = parts.backgroundImage->GetColor();
        }
        parts.backgroundImage->SetSprite(backgroundSprite);
        parts.backgroundImage->SetColor(backgroundColor);
    }
    if (parts.unlockedState) parts.unlockedState->SetActive(isUnlocked);
    if (parts.lockedState) parts.lockedState->SetActive(!isUnlocked);
    if (parts.receivedState) parts.receivedState->SetActive(false);
    // This has to follow the resets above, because the received look overrides the background and
    // hides the unlocked state that they have just set.
    if (repository && repository->HasData() && repository->BattlePassProgress().IsReceivedCell(cell.GUID()))
        ActivateReceivedState();

    // The claim stays None when the cell has no reward, and Tap then does nothing at all.
    claim = Claim::None;
    itemGuids.clear();
    graffitiReward.clear();
    value = 0;
    const auto& reward = cell.Reward();
    std::string text = "empty_reward";
    if (reward) {
        const Corvel::RewardValue rewardValue = reward->GetValue();
        const std::string& name = reward->Name();
        switch (reward->Type()) {
            case Corvel::RewardType::Money:
            case Corvel::RewardType::Diamonds: {
                bool coins = reward->Type() == Corvel::RewardType::Money;
                // The amount is taken only if the reward holds a 32-bit integer; otherwise it
                // stays 0.
                if (const auto* amount = std::get_if<std::int32_t>(&rewardValue)) value = *amount;
                claim = coins ? Claim::Money : Claim::Diamonds;
                ShowSprite(coins ? settings.moneyIcon : settings.diamondsIcon);
                text = std::to_string(value);
                break;
            }
            case Corvel::RewardType::Skin:
            case Corvel::RewardType::SkinSet: {
                std::vector<std::string> names;
                // The reward carries either one id or a list of them. Both forms end up in names,
                // so a single skin and a set share the steps that follow.
                if (const auto* one = std::get_if<std::string>(&rewardValue)) names.push_back(*one);
                if (const auto* many = std::get_if<std::vector<std::string>>(&rewardValue)) names = *many;
                std::vector<std::shared_ptr<Skins::SkinData>> items;
                // Ids the database does not know are dropped: three ids with one unknown give two
                // items to show and two GUIDs to unlock. The stored GUID comes from the item
                // found, not from the reward's id.
                for (const std::string& id : names)
                    if (auto item = skinDatabase ? skinDatabase->FindSkin(id) : nullptr) {
                        items.push_back(item);
                        itemGuids.push_back(item->Guid);
                    }
                bool set = reward->Type() == Corvel::RewardType::SkinSet;
                claim = set ? Claim::SkinSet : Claim::Skin;
                ShowSkins(items);
                text = name.empty() ? (set ? "Skin Set" : "Skin") : name;
                break;
            }
            case Corvel::RewardType::Graffiti: {
                const auto* id = std::get_if<std::string>(&rewardValue);
                // An unknown tag leaves graffitiReward empty, and ShowSprite then hides the
                // picture.
                auto tag = id ? FindGraffiti(graffitiDatabase, *id) : nullptr;
                if (tag) {
                    itemGuids.push_back(tag->Guid);
                    graffitiReward = tag->GraffitiSprite;
                }
                claim = Claim::Graffiti;
                ShowSprite(graffitiReward);
                text = name.empty() ? "Graffiti" : name;
                break;
            }
        }
    } else {
        ShowSprite({});
    }
    if (parts.rewardText) parts.rewardText->SetText(text);
}

std::string BattlePassCard::RewardText() const {
    return parts.rewardText ? parts.rewardText->Text() : std::string();
}

void BattlePassCard::ShowSprite(const std::string& sprite) {
    if (parts.spriteView) parts.spriteView->SetActive(true);
    if (parts.spineView) parts.spineView->SetActive(false);
    if (parts.rewardImage) {
        // An empty name hides the image's object instead of being set as a sprite, so the image
        // keeps its previous sprite while hidden.
        parts.rewardImage->GetObject().SetActive(!sprite.empty());
        if (!sprite.empty()) parts.rewardImage->SetSprite(sprite);
    }
}

void BattlePassCard::ShowSkins(const std::vector<std::shared_ptr<Skins::SkinData>>& items) {
    if (parts.spineView) parts.spineView->SetActive(true);
    if (parts.spriteView) parts.spriteView->SetActive(false);
    if (!parts.skeleton) return;
    // The combined skin is kept in the card, replacing an earlier one, because Tap hands the same
    // skin to the view later.
    skinReward.emplace(parts.skeleton, std::span<const std::shared_ptr<Skins::SkinData>>(items));
    parts.skeleton->ShowSkin(skinReward->CombinedSkin());
}

// Serves both a cell already recorded as received and one claimed just now. With no received
// sprite configured, the background keeps its sprite and only changes colour.
void BattlePassCard::ActivateReceivedState() {
    if (parts.backgroundImage) {
        if (!settings.receivedSprite.empty()) parts.backgroundImage->SetSprite(settings.receivedSprite);
        parts.backgroundImage->SetColor(settings.receivedColor);
    }
    if (parts.receivedState) parts.receivedState->SetActive(true);
    if (parts.unlockedState) parts.unlockedState->SetActive(false);
    isReceived = true;
}

// Tells whether a tap must be turned down, and shows the reason as a side effect. Received is
// tested before locked, so a claimed card gives that message whatever its level state. For a
// locked card of level 7 the text reads "Level up to 7 to get the reward".
bool BattlePassCard::Refused() {
    auto hint = [this](const std::string& text) {
        if (tooltipHint) tooltipHint->Show(text);
        // The hint is shown in any case, but the sound plays only while the card is active in the
        // scene.
        if (GetObject().ActiveInHierarchy()) Kit::PlayUiSound(GetEngine(), "deny");
    };
    if (isReceived) {
        hint(ReceivedText);
        return true;
    }
    if (!isUnlocked) {
        hint(fmt::format(LockedText, battlePassCellLevel));
        return true;
    }
    return false;
}

void BattlePassCard::Tap() {
    // Refused comes last because it shows a hint and plays a sound; a card with nothing to claim,
    // or with no user data to write to, stays silent.
    if (claim == Claim::None || !levelCell || !userRepository || Refused()) return;
    auto& progress = userRepository->BattlePassProgress();
    // A copy, so the cell handed to the view does not depend on levelCell, which another
    // Initialize may point elsewhere.
    const Corvel::BattlePassLevelCell cell = *levelCell;
    switch (claim) {
        case Claim::Money:
        case Claim::Diamonds: {
            bool coins = claim == Claim::Money;
            // Coins go to the soft currency and diamonds to the hard one. The grant, the record
            // and the received state all come before the view is called, so a further tap from
            // then on is refused.
            userRepository->Currency().Add(value, coins ? Category::Soft : Category::Hard);
            progress.AddReceivedCell(cell.GUID());
            ActivateReceivedState();
            GetEffect();
            std::string icon = coins ? settings.moneyIcon : settings.diamondsIcon;
            // The view is given the reward image's object as the source, or the card itself when
            // there is no image.
            if (battlePassView) {
                if (coins)
                    battlePassView->CallGetMoneyAnimation(
                        icon, parts.rewardImage ? &parts.rewardImage->GetObject() : &GetObject(), value,
                        cell);
                else
                    battlePassView->CallGetDiamondsAnimation(
                        icon, parts.rewardImage ? &parts.rewardImage->GetObject() : &GetObject(), value,
                        cell);
            }
            return;
        }
        case Claim::Skin:
        case Claim::SkinSet: {
            auto& unlocked = userRepository->UnlockedEquipmentItems();
            // Items the player already has are passed over: a set of three with one owned unlocks
            // the other two.
            for (const std::string& guid : itemGuids)
                if (unlocked.IsLockedShopItem(guid)) unlocked.UnlockShopItem(guid);
            progress.AddReceivedCell(cell.GUID());
            // Null when no skin was combined, which is the case for a card without a skeleton.
            engine::SkinRef skin = skinReward ? skinReward->CombinedSkin() : nullptr;
            ActivateReceivedState();
            GetEffect();
            if (battlePassView) battlePassView->CallGetRewardSkin(skin, cell);
            return;
        }
        case Claim::Graffiti: {
            auto& unlocked = userRepository->UnlockedEquipmentItems();
            for (const std::string& guid : itemGuids)
                if (unlocked.IsLockedShopItem(guid)) unlocked.UnlockShopItem(guid);
            progress.AddReceivedCell(cell.GUID());
            ActivateReceivedState();
            GetEffect();
            if (battlePassView) battlePassView->CallGetRewardGraffiti(graffitiReward, cell);
            return;
        }
        case Claim::None:
            return;
    }
}

void BattlePassCard::GetEffect() {
    // An inactive card gets neither sound nor animation; the claim itself is already done by then.
    if (!GetObject().ActiveInHierarchy()) return;
    Kit::PlayUiSound(GetEngine(), "reward_card");
    if (parts.getRewardEffect) {
        engine::Object& burst = *parts.getRewardEffect;
        burst.SetActive(true);
        // The burst grows from 0.6 to 1.4 in half a second and is then hidden, ready to be
        // switched on by another claim. Its handle is checked at the end in case the object is
        // gone.
        burst.SetLocalScale(0.6f);
        engine::Handle<engine::Object> b(&burst);
        engine::ScaleTo(burst, 1.4f, 0.5f).SetEase(engine::Ease::OutQuad).SetOwner(*this).OnComplete([b] {
            if (engine::Object* o = b.Get()) o->SetActive(false);
        });
    }
    engine::Object& card = GetObject();
    // Running tweens on the card are stopped and its scale set back to 1, so the pulse starts from
    // full size and no older tween pulls against it.
    GetEngine().GetTweens().KillTarget(&card);
    card.SetLocalScale(1.f);
    engine::Handle<engine::Object> self(&card);
    // The pulse is two tweens in a row: up to 1.1 in 0.3 s, then back to 1 in 0.25 s, 0.55 s in
    // all. The second starts only if the card still exists.
    engine::ScaleTo(card, 1.1f, 0.3f).SetEase(engine::Ease::InOutBack).SetOwner(*this).OnComplete([self] {
        if (engine::Object* o = self.Get()) engine::ScaleTo(*o, 1.f, 0.25f).SetEase(engine::Ease::InSine);
    });
}

}  // namespace Lumiro::UI
