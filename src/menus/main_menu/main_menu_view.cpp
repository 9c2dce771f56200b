/*
 * Fills the main menu screen from the saved data and passes button presses on to the other
 * screens. OnCreate connects the buttons and the name signal, while Refresh, run on each
 * activation, reads all the values again. The two static progress helpers turn raw numbers into a
 * text and a bar percentage. Missing parts are skipped, and without loaded user data Refresh
 * changes nothing.
 */
#include "menus/main_menu/main_menu_view.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/template/repository/experience_calculator.h"
#include "foundation/template/repository/user_repository.h"
#include "menus/kit/ui_sound.h"
#include "menus/level_select/levels_scroller_animation.h"
#include "menus/level_select/levels_scroller_view.h"
#include "menus/main_menu/menu_screen.h"
#include "menus/popups/menu_settings_popup.h"
#include "menus/widgets/currency_view.h"
#include "menus/widgets/slider_mover.h"
#include "menus/widgets/tooltip_hint.h"

namespace Lumiro {

using Corvel::Repository::CurrencyAccessor;

void MainMenuView::Inject(engine::Resolver& resolver) {
    if (!userRepository) userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

void MainMenuView::OnCreate() {
    // One lambda serves every button: a press plays the shared click sound, then calls the member
    // function given as handler. A null button gets no connection.
    auto bind = [this](engine::Button* button, void (MainMenuView::*handler)()) {
        if (!button) return;
        connections.emplace_back(button->OnClick.Connect(*this, [this, handler] {
            UI::Kit::PlayUiSound(GetEngine(), "button");
            (this->*handler)();
        }));
    };
    bind(parts.levelsScrollerButton, &MainMenuView::OpenScroller);
    bind(parts.settingsButton, &MainMenuView::OpenSettings);
    bind(parts.skinsShopButton, &MainMenuView::OpenSkinsShopView);
    bind(parts.battlePassButton, &MainMenuView::OpenBattlePassView);
    bind(parts.shopButton, &MainMenuView::OpenShopView);
    if (parts.levelProgressSlider) parts.levelProgressSlider->Initialize();
    if (parts.battlePassProgressSlider) parts.battlePassProgressSlider->Initialize();
    // Without data at this point no name signal is connected, and the nickname then follows at the
    // next Refresh.
    if (userRepository && userRepository->HasData())
        nameChanged = userRepository->Profile().OnNameChange.Connect(*this, [this] { SetNickName(); });
}

void MainMenuView::OnEnable() {
    Refresh();
}

MainMenuView::Progress MainMenuView::ExperienceProgress(std::int32_t level, float experience) {
    // The cost is looked up for the next level, and 0 or less is taken as the top level. With 50.9
    // experience and a cost of 200 the result is "50/200" and about 25.45 percent: only the text
    // is cut to whole numbers, and the percentage is not capped.
    float cost = Lumirow::ExperienceCalculator::GetLevelCost(level + 1);
    if (cost <= 0.f) return {"MAX", 100.f};
    return {fmt::format("{}/{}", static_cast<long long>(std::trunc(experience)),
                        static_cast<long long>(std::trunc(cost))),
            experience / cost * 100.f};
}

MainMenuView::Progress MainMenuView::StarsProgress(float stars, std::int32_t next) {
    // The check on next avoids a division by zero. 15 stars of 20 give "15/20" and 75 percent;
    // with next at 0 the text still shows it and the bar stays empty.
    return {fmt::format("{}/{}", stars, next), next > 0 ? stars / static_cast<float>(next) * 100.f : 0.f};
}

void MainMenuView::Refresh() {
    // Leaves what the screen last showed in place; the accessors below are reached only once data
    // is loaded.
    if (!userRepository || !userRepository->HasData()) return;
    if (parts.currencyView) {
        parts.currencyView->Initialize(*userRepository);
        parts.currencyView->SetMoneyText("0");
        parts.currencyView->SetDiamondsText("0");
    }
    const auto& profile = userRepository->Profile();
    if (parts.userLevelText) parts.userLevelText->SetText(std::to_string(profile.Level()));
    SetNickName();

    Progress xp = ExperienceProgress(profile.Level(), profile.Experience());
    if (parts.levelProgressText) parts.levelProgressText->SetText(xp.text);
    if (parts.levelProgressSlider) parts.levelProgressSlider->SetValue(xp.percent);

    const auto& pass = userRepository->BattlePassProgress();
    Progress stars = StarsProgress(pass.Stars(), pass.GetNextLevelStarsValue());
    if (parts.battlePassLevelText) parts.battlePassLevelText->SetText(std::to_string(pass.BattlePassLevel()));
    if (parts.battlePassProgressText) parts.battlePassProgressText->SetText(stars.text);
    if (parts.battlePassProgressSlider) parts.battlePassProgressSlider->SetValue(stars.percent);
    if (parts.battlePassNotification) parts.battlePassNotification->SetActive(pass.NotificationsActive());

    if (engine::SkeletonAnimation* cat = parts.skeleton) {
        auto skin = userRepository->PlayerEquippedItems().GetPlayerSkin(cat);
        cat->ShowSkin(skin.CombinedSkin());
    }

    if (parts.currencyView) {
        const auto& currency = userRepository->Currency();
        parts.currencyView->SetMoneyValueWithCounter(currency.Get(CurrencyAccessor::Category::Soft));
        parts.currencyView->SetDiamondsValueWithCounter(currency.Get(CurrencyAccessor::Category::Hard));
    }
    // No linked shop view counts as nothing to claim, so the badge is switched off rather than
    // left as it was.
    if (parts.shopNotification)
        parts.shopNotification->SetActive(parts.shopView && parts.shopView->HasUnclaimedDefaultItems());
}

void MainMenuView::SetNickName() {
    // Checks again for itself because the name signal calls it too, outside Refresh.
    if (parts.nickNameText && userRepository && userRepository->HasData())
        parts.nickNameText->SetText(userRepository->Profile().Name());
}

// The window switch comes first, then the carousel is activated and its cards rebuilt; the
// entrance animation starts last, after the rebuild.
void MainMenuView::OpenScroller() {
    if (openers.showScroller) openers.showScroller();
    if (parts.levelsScrollerView) {
        parts.levelsScrollerView->GetObject().SetActive(true);
        parts.levelsScrollerView->RefreshState();
    }
    if (parts.levelsScrollerAnimation) parts.levelsScrollerAnimation->PlayEntranceAnimation();
}

void MainMenuView::OpenOrExplain(UI::IMenuScreen* screen, const char* /*name*/) {
    if (screen) screen->Open();
}

void MainMenuView::OpenSkinsShopView() {
    OpenOrExplain(parts.skinsShopView, "skins shop");
}
void MainMenuView::OpenBattlePassView() {
    OpenOrExplain(parts.battlePassView, "season pass");
}
void MainMenuView::OpenShopView() {
    OpenOrExplain(parts.shopView, "shop");
}

void MainMenuView::OpenSettings() {
    if (parts.settingsPopup) parts.settingsPopup->Show();
}

}  // namespace Lumiro
