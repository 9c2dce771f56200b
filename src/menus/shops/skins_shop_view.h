#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/template/skins/combined_cat_skin.h"
#include "menus/main_menu/menu_screen.h"
#include "menus/shops/shop_ads.h"
#include "menus/shops/skin_shop_sorting_type.h"

namespace engine {
class Button;
class Object;
class RectTransform;
class SkeletonAnimation;
class UiImage;
}  // namespace engine
namespace Corvel {
class ShopItemData;
}
namespace Corvel::Repository {
class PlayerEquippedItemsAccessor;
class UserRepository;
}  // namespace Corvel::Repository
namespace Lumiro::Skins {
class SkinData;
class SkinDatabase;
}  // namespace Lumiro::Skins
namespace Lumiro::Graffiti {
class GraffitiDatabase;
}

namespace Lumiro::UI {

class BattlePassView;
class CurrencyView;
class ShopItemCard;
class ShopSortingButton;
class ShopTab;
class SkinsShopButtonUI;
class TooltipHint;
class WindowTransitionController;

/// The skins shop, where the player dresses the cat: a tab a catalogue (coats, things worn, hats,
/// faces, graffiti), filter buttons, one card an item, a large cat wearing the outfit with the selected
/// item swapped in, and the main button that buys, watches an ad, goes to the season pass or dresses.
/// Every change goes through the saved data at once.
///
/// Tappable objects: SkinTab0.. (in tab order), SortButton0.., SkinCard0.. (in display order, renamed
/// after each filter), BuyButton, BackButton.
class SkinsShopView final : public engine::Component, public engine::Injectable, public IMenuScreen {
public:
    /// Takes the saved data from the scene when none was set.
    void Inject(engine::Resolver& resolver) override;
    static constexpr const char* RewardedPlacement = "rew_unlock_skin";

    struct Parts {
        BattlePassView* battlePassView = nullptr;
        WindowTransitionController* windowTransitionController = nullptr;
        /// Makes one card under the group (the card template).
        std::function<ShopItemCard&(engine::Object& group)> buildCard;
        engine::Object* shopItemsGroup = nullptr;
        engine::Object* scrollRect = nullptr;
        engine::UiImage* catBackground = nullptr;
        std::vector<ShopTab*> shopTabs;
        std::vector<ShopSortingButton*> sortingButtons;
        SkinsShopButtonUI* shopButtonUI = nullptr;
        engine::SkeletonAnimation* catSkeletonGraphic = nullptr;
        CurrencyView* currencyView = nullptr;
        TooltipHint* tooltipHint = nullptr;
        engine::Button* backButton = nullptr;
        // Animated on Show.
        engine::RectTransform* mainFrame = nullptr;
        engine::RectTransform* catFrame = nullptr;
        engine::RectTransform* buttonFrame = nullptr;
        engine::RectTransform* currencyRect = nullptr;
        engine::Object* exitButton = nullptr;
        engine::Object* catRect = nullptr;
        engine::Object* sortingButtonsPanel = nullptr;
    };
    /// The preview's background tint by unlock type.
    struct Settings {
        engine::Color moneyUnlock = engine::Color::White, diamondsUnlock = engine::Color::White,
                      adUnlock = engine::Color::White, battlePassUnlock = engine::Color::White,
                      freeUnlock = engine::Color::White;
    };

    void SetParts(Parts value);
    void SetSettings(const Settings& value) { settings = value; }
    void SetBattlePassView(BattlePassView* view) { parts.battlePassView = view; }
    void SetServices(Corvel::Repository::UserRepository* repository, const Skins::SkinDatabase* skins,
                     const Graffiti::GraffitiDatabase* graffiti);
    void SetAds(ShopAds value) { ads = std::move(value); }

    // IMenuScreen
    void Initialize() override;
    void Open() override;
    void SetScreenActive(bool active) override;

    [[nodiscard]] const std::vector<ShopItemCard*>& ActiveCards() const { return activeCards; }
    [[nodiscard]] const std::vector<ShopItemCard*>& TabCards() const { return tabCards; }
    [[nodiscard]] ShopItemCard* ActiveCard() const { return activeCard; }
    [[nodiscard]] ShopItemCard* EquippedCard() const { return equippedCard; }
    [[nodiscard]] SkinShopSortingType SortingType() const { return sortingType; }
    /// The look on the large cat (none before Initialize).
    [[nodiscard]] const Skins::CombinedCatSkin* DummySkin() const {
        return dummySkin ? &*dummySkin : nullptr;
    }

    void UpdateTab(ShopTab* tab);
    void ActivateSortingFilter(SkinShopSortingType type);
    void ActivateCard(ShopItemCard* card);
    void OnShopButtonClick();
    [[nodiscard]] bool IsSkinLocked(const Corvel::ShopItemData& item) const;
    /// Back to the main menu.
    void Close();

private:
    void ClearTab();
    void ChangeSortingFilter(SkinShopSortingType type);
    void FindEquippedGraffiti();
    void FindDressedSkinCard(const ShopTab& tab);
    void DefineButtonUnlockAction(ShopItemCard& card);
    void EquipItem(const Corvel::ShopItemData& item);
    void GetSkinForAds(const Corvel::ShopItemData* item, bool completed);
    [[nodiscard]] ShopItemCard* CardOf(const Corvel::ShopItemData* item) const;
    void RenameCards();
    void SetCatBackground(const ShopItemCard& card);
    void SetPlayerSkinToDummy();
    void ApplySkinToSkeleton();
    void Show();
    void Hint(const char* text);
    void PopGroup();

    Parts parts;
    Settings settings;
    ShopAds ads = ShopAds::Publisher();
    Corvel::Repository::UserRepository* userRepository = nullptr;
    const Skins::SkinDatabase* skinDatabase = nullptr;
    const Graffiti::GraffitiDatabase* graffitiDatabase = nullptr;

    std::vector<ShopItemCard*> tabCards;
    std::vector<ShopItemCard*> activeCards;
    ShopItemCard* activeCard = nullptr;
    ShopItemCard* equippedCard = nullptr;
    ShopTab* openTab = nullptr;
    std::optional<Skins::CombinedCatSkin> dummySkin;
    SkinShopSortingType sortingType = SkinShopSortingType::Default;
    bool tabOpenedOnEnable = false;
    bool initialized = false;
    struct Home {
        engine::RectTransform* rect = nullptr;
        engine::Vec2 position{0.f};
    };
    std::vector<Home> homes;
};

}  // namespace Lumiro::UI
