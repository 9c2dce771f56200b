#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Object;
class UiImage;
}  // namespace engine
namespace Corvel {
class ShopItemData;
}
namespace Corvel::Repository {
class PlayerEquippedItemsAccessor;
}

namespace Lumiro::UI {

/// The skins shop's main button, in one of five states: a price in coins or gems, watch an ad, get it
/// from the season pass, dress, or already worn (which clicks with the refusing sound).
class SkinsShopButtonUI final : public engine::Component {
public:
    enum class State { Purchase, Ad, BattlePass, Dress, Selected };
    struct Parts {
        engine::Object* purchaseUnlock = nullptr;
        engine::Object* adUnlock = nullptr;
        engine::Object* battlePassUnlock = nullptr;
        engine::Object* dressSkinState = nullptr;
        engine::Object* skinSelectedState = nullptr;
        engine::UiImage* priceIcon = nullptr;  ///< Inside the purchase state.
        engine::Label* priceText = nullptr;
        engine::Button* shopButton = nullptr;
    };
    struct Settings {
        std::string moneyPurchase, diamondPurchase;  ///< Price icons.
        std::string clickSound = "button", negativeClickSound = "deny";
    };

    void SetParts(const Parts& value) { parts = value; }
    void SetSettings(Settings value) { settings = std::move(value); }

    void UpdateButtonState(const Corvel::ShopItemData& item,
                           const Corvel::Repository::PlayerEquippedItemsAccessor& equipped,
                           bool isLockedSkin);
    void ActivateState(State state);
    [[nodiscard]] engine::Button* ShopButton() const { return parts.shopButton; }
    [[nodiscard]] State CurrentState() const { return state; }
    /// The sound a click plays in the current state.
    [[nodiscard]] const std::string& ClickSound() const {
        return state == State::Selected ? settings.negativeClickSound : settings.clickSound;
    }
    [[nodiscard]] std::string PriceText() const;

protected:
    void OnCreate() override;

private:
    Parts parts;
    Settings settings;
    State state = State::Dress;
};

}  // namespace Lumiro::UI
