#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Label;
class Object;
class SkeletonAnimation;
}  // namespace engine
namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro::UI {
class CurrencyView;
class IMenuScreen;
class LevelsScrollerAnimation;
class LevelsScrollerView;
class SliderMover;
class TooltipHint;
}  // namespace Lumiro::UI

namespace Lumiro {

class MenuSettingsPopup;

/// The main screen of the menu: the player's level and experience bar, nickname, season-pass level and
/// stars, the badges, the cat in its outfit, the coin and gem counters, and the buttons that open the
/// carousel, the skins shop, the season pass, the offers shop and the settings. It only reads saved
/// data and refreshes whenever it is enabled, so the counters run up from 0 each time.
class MainMenuView final : public engine::Component, public engine::Injectable {
public:
    struct Parts {
        engine::Label* userLevelText = nullptr;
        engine::Label* nickNameText = nullptr;
        engine::Label* levelProgressText = nullptr;
        UI::SliderMover* levelProgressSlider = nullptr;
        engine::Label* battlePassLevelText = nullptr;
        engine::Label* battlePassProgressText = nullptr;
        UI::SliderMover* battlePassProgressSlider = nullptr;
        engine::Object* battlePassNotification = nullptr;
        engine::Object* shopNotification = nullptr;
        engine::SkeletonAnimation* skeleton = nullptr;
        UI::CurrencyView* currencyView = nullptr;
        engine::Button* levelsScrollerButton = nullptr;
        engine::Button* skinsShopButton = nullptr;
        engine::Button* battlePassButton = nullptr;
        engine::Button* shopButton = nullptr;
        engine::Button* settingsButton = nullptr;
        UI::LevelsScrollerView* levelsScrollerView = nullptr;
        UI::LevelsScrollerAnimation* levelsScrollerAnimation = nullptr;
        UI::IMenuScreen* skinsShopView = nullptr;
        UI::IMenuScreen* battlePassView = nullptr;
        UI::IMenuScreen* shopView = nullptr;
        MenuSettingsPopup* settingsPopup = nullptr;
        /// Says why a screen that is not there yet does not open.
        UI::TooltipHint* tooltipHint = nullptr;
    };
    /// What a screen opener does besides its own part (the window switch to the carousel).
    struct Openers {
        std::function<void()> showScroller;
    };

    void SetParts(const Parts& parts) { this->parts = parts; }
    void SetOpeners(Openers openers) { this->openers = std::move(openers); }
    void Inject(engine::Resolver& resolver) override;
    void SetUserRepository(Corvel::Repository::UserRepository* repository) { userRepository = repository; }

    /// Reads the saved data into the screen.
    void Refresh();
    void SetNickName();

    void OpenScroller();
    void OpenSkinsShopView();
    void OpenBattlePassView();
    void OpenShopView();
    void OpenSettings();

    /// "{xp}/{cost}" with both cut to whole numbers, and the bar's percentage (0 when the cost is not
    /// positive). At the top level, where no next level exists, the bar is full and the text says "MAX".
    struct Progress {
        std::string text;
        float percent = 0.f;
    };
    [[nodiscard]] static Progress ExperienceProgress(std::int32_t level, float experience);
    [[nodiscard]] static Progress StarsProgress(float stars, std::int32_t next);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OpenOrExplain(UI::IMenuScreen* screen, const char* name);

    Parts parts;
    Openers openers;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    std::vector<engine::ScopedConnection> connections;
    engine::ScopedConnection nameChanged;
};

}  // namespace Lumiro
