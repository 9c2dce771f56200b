#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine
namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro::UI {

/// The coins and gems of the player, each in a box whose width follows its digits, with counters that
/// run to a new balance. Balances are 64-bit and shown whole. The two boxes are buttons that open the
/// offers shop when a shop opener is given.
class CurrencyView final : public engine::Component {
public:
    struct Settings {
        float currencyRectWidthMax = 310.f;  ///< Widest box, canvas units.
        int defaultSymbolsCount = 4;         ///< Characters that fit the base width.
        float counterSeconds = 0.5f;
    };
    struct Parts {
        engine::Label* moneyText = nullptr;
        engine::Label* diamondsText = nullptr;
        engine::RectTransform* rectMoney = nullptr;
        engine::RectTransform* rectDiamonds = nullptr;
        engine::Button* moneyButton = nullptr;
        engine::Button* diamondsButton = nullptr;
    };

    CurrencyView() = default;
    explicit CurrencyView(Settings settings) : settings(settings) {}

    void SetParts(const Parts& parts);
    /// What the currency buttons do (the offers shop); none leaves them without an action.
    void SetShopOpener(std::function<void()> openShop) { shopOpener = std::move(openShop); }

    /// Binds the buttons and takes the base widths the first time only (a box already grown for a long
    /// balance must not become the base of the next), then shows both balances at once.
    void Initialize(const Corvel::Repository::UserRepository& userRepository);
    void SetMoneyText(std::string_view text);
    void SetDiamondsText(std::string_view text);
    /// Counts the label from the number it shows (0 when it is not one) to `newValue` over 0.5 s, ease
    /// out quad, refitting the box on every step. Nothing while the label is not active in the scene.
    void SetMoneyValueWithCounter(std::int64_t newValue);
    void SetDiamondsValueWithCounter(std::int64_t newValue);
    void OpenShop();

    /// The width a box gets for a text of `characters` characters, "0" being `digitWidth` wide.
    [[nodiscard]] static float BoxWidth(int characters, float digitWidth, float baseWidth, int defaultSymbols,
                                        float widthMax);
    /// The whole number a counter label shows, or 0.
    [[nodiscard]] static std::int64_t ParseShown(std::string_view text);

private:
    struct Counter {
        engine::Handle<engine::Label> text;
        engine::Handle<engine::RectTransform> rect;
        float baseWidth = 0.f;
        engine::Tween tween;
    };
    void SetText(Counter& counter, std::string_view text);
    void Count(Counter& counter, std::int64_t newValue);

    Settings settings;
    Counter money, diamonds;
    engine::Handle<engine::Button> moneyButton, diamondsButton;
    std::function<void()> shopOpener;
    bool initialized = false;
    engine::ScopedConnection moneyClick, diamondsClick;
};

}  // namespace Lumiro::UI
