/*
 * Shows two balances as text and keeps each box wide enough for its number. The direct setters and
 * the running counters both end in SetText, which writes the label and then refits its box.
 * SetParts has to come before Initialize, which reads the base widths and connects the clicks a
 * single time; parts handed over later get neither.
 */
#include "menus/widgets/currency_view.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/template/repository/user_repository.h"

namespace Lumiro::UI {

void CurrencyView::SetParts(const Parts& parts) {
    money.text = parts.moneyText;
    money.rect = parts.rectMoney;
    diamonds.text = parts.diamondsText;
    diamonds.rect = parts.rectDiamonds;
    moneyButton = parts.moneyButton;
    diamondsButton = parts.diamondsButton;
}

float CurrencyView::BoxWidth(int characters, float digitWidth, float baseWidth, int defaultSymbols,
                             float widthMax) {
    // Only characters beyond the default count widen the box: with base 100, digit 20 and 4
    // default symbols, 7 characters give 160 and 3 give 100.
    return std::min(widthMax,
                    baseWidth + digitWidth * static_cast<float>(std::max(0, characters - defaultSymbols)));
}

std::int64_t CurrencyView::ParseShown(std::string_view text) {
    std::int64_t value = 0;
    // from_chars accepts a leading minus but not a plus, so "+250" has to lose its sign to read as
    // 250.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits 64 bits: "12a" stops after 12 and so counts as 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

void CurrencyView::Initialize(const Corvel::Repository::UserRepository& userRepository) {
    if (!initialized) {
        initialized = true;
        if (money.rect) money.baseWidth = money.rect->SizeDelta().x;
        if (diamonds.rect) diamonds.baseWidth = diamonds.rect->SizeDelta().x;
        if (moneyButton) moneyClick = moneyButton->OnClick.Connect(*this, [this] { OpenShop(); });
        if (diamondsButton) diamondsClick = diamondsButton->OnClick.Connect(*this, [this] { OpenShop(); });
    }
    using Category = Corvel::Repository::CurrencyAccessor::Category;
    const auto& currency = userRepository.Currency();
    SetMoneyText(std::to_string(currency.Get(Category::Soft)));
    SetDiamondsText(std::to_string(currency.Get(Category::Hard)));
}

void CurrencyView::OpenShop() {
    if (shopOpener) shopOpener();
}

void CurrencyView::SetMoneyText(std::string_view text) {
    // A counter still running would overwrite this text on its next step.
    money.tween.Kill();
    SetText(money, text);
}

void CurrencyView::SetDiamondsText(std::string_view text) {
    diamonds.tween.Kill();
    SetText(diamonds, text);
}

void CurrencyView::SetText(Counter& counter, std::string_view text) {
    if (!counter.text) return;
    counter.text->SetText(text);
    if (!counter.rect) return;
    float digit = 0.f;
    {
        // The width of one digit in the label's font and size.
        std::string shown = counter.text->Text();
        // The label serves as its own ruler: "0" goes in to be measured, then the saved text is
        // put back.
        counter.text->SetText("0");
        digit = counter.text->PreferredSize().x;
        counter.text->SetText(shown);
    }
    int characters = static_cast<int>(counter.text->Text().size());
    counter.rect->SetWidth(BoxWidth(characters, digit, counter.baseWidth, settings.defaultSymbolsCount,
                                    settings.currencyRectWidthMax));
}

void CurrencyView::SetMoneyValueWithCounter(std::int64_t newValue) {
    Count(money, newValue);
}
void CurrencyView::SetDiamondsValueWithCounter(std::int64_t newValue) {
    Count(diamonds, newValue);
}

void CurrencyView::Count(Counter& counter, std::int64_t newValue) {
    // Returning before the kill leaves a tween already running as it was.
    if (!counter.text || !counter.text->GetObject().ActiveInHierarchy()) return;
    counter.tween.Kill();
    std::int64_t from = ParseShown(counter.text->Text());
    // The progress is tweened, the amount is worked out in 64 bits: a float would lose the digits of a
    // large balance.
    counter.tween =
        GetEngine()
            .GetTweens()
            .FromTo(
                [this, &counter, from, newValue](float t) {
                    // Subtracting as long double avoids the signed overflow that two far-apart
                    // 64-bit balances could cause.
                    long double span = static_cast<long double>(newValue) - static_cast<long double>(from);
                    auto value = static_cast<std::int64_t>(static_cast<long double>(from) + span * t);
                    // From 100 to 200, t = 0.5 gives 150; the last step takes the target itself,
                    // so no rounding remains.
                    if (t >= 1.f) value = newValue;
                    SetText(counter, std::to_string(value));
                },
                0.f, 1.f, settings.counterSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetOwner(*this);
}

}  // namespace Lumiro::UI
