#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "menus/main_menu/menu_screen.h"
#include "menus/shops/shop_ads.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro::UI {

class CurrencyView;
class ShopItemView;
class TooltipHint;
class WindowTransitionController;

/// The offers shop: a fixed list of offers (coins, gems and skins for coins, gems, an ad or free, daily
/// or for good), the player's purse and a back button. The main menu's badge asks
/// HasUnclaimedDefaultItems. Tappable objects: OfferCard0, OfferCard1, ... with their OfferBuyButton0,
/// OfferBuyButton1, ..., and BackButton.
class ShopView final : public engine::Component, public engine::Injectable, public IMenuScreen {
public:
    /// Takes the saved data from the scene when none was set.
    void Inject(engine::Resolver& resolver) override;
    static constexpr const char* RewardedPlacement = "rew_shop_reward";

    struct Parts {
        engine::Button* backButton = nullptr;
        CurrencyView* currency = nullptr;
        engine::RectTransform* scrollRect = nullptr;  ///< The offers list, popped in on Show.
        WindowTransitionController* windowTransition = nullptr;
        TooltipHint* tooltipHint = nullptr;
        std::vector<ShopItemView*> shopItems;
    };

    void SetParts(Parts parts);
    void SetUserRepository(Corvel::Repository::UserRepository* repository) { userRepository = repository; }
    void SetAds(ShopAds value) { ads = std::move(value); }
    [[nodiscard]] const ShopAds& Ads() const { return ads; }
    [[nodiscard]] Corvel::Repository::UserRepository* Repository() const { return userRepository; }

    // IMenuScreen
    /// The daily reset and each offer's state; safe before every Show.
    void Initialize() override;
    /// Initialize, then Show.
    void Open() override;
    void SetScreenActive(bool active) override;
    [[nodiscard]] bool HasUnclaimedDefaultItems() const override;

    /// Opens the window with its entry animation (unscaled time).
    void Show();
    /// Back to the main menu.
    void Close();

    void CurrencyMoneyUpdate(std::int64_t amount);
    void CurrencyDiamondsUpdate(std::int64_t amount);
    [[nodiscard]] const std::vector<ShopItemView*>& Items() const { return parts.shopItems; }

protected:
    void OnCreate() override;

private:
    Parts parts;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    ShopAds ads = ShopAds::Publisher();
    engine::Vec2 currencyTargetPos{0.f};
    bool backBound = false;
};

}  // namespace Lumiro::UI
