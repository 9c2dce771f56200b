#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/skeleton/skin.h"
#include "menus/main_menu/menu_screen.h"
#include "menus/shops/shop_ads.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class Object;
class RectTransform;
}  // namespace engine
namespace Corvel {
class BattlePassConfig;
class BattlePassLevelCell;
}  // namespace Corvel
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro::Skins {
class SkinDatabase;
}
namespace Lumiro::Graffiti {
class GraffitiDatabase;
}

namespace Lumiro::UI {

class BattlePassCard;
class CurrencyView;
class GetRewardView;
class RewardFlyer;
class SliderMover;
class TooltipHint;
class WindowTransitionController;

/// The season pass: a horizontal track of pass levels, each a numbered marker with a regular reward
/// card below and a premium one above, a bar through the markers, the pass level and the stars toward
/// the next. A reached card's tap claims its reward: coins and gems fly to the purse, an item opens the
/// new-item popup. Half way to the next marker a button skips to it for a rewarded ad.
///
/// Tappable objects: PassLevel0, PassLevel1, ... (the regular card of pass level 1, 2, ...),
/// PassPremium0, ..., SkipLevelButton, BackButton, and the popup's GetItButton.
class BattlePassView final : public engine::Component, public engine::Injectable, public IMenuScreen {
public:
    /// Takes the saved data from the scene when none was set.
    void Inject(engine::Resolver& resolver) override;
    static constexpr const char* SkipPlacement = "rew_open_battle_pass_level_instant";
    static constexpr const char* InterstitialPlacement = "int_get_battle_pass_reward";

    struct Parts {
        engine::Object* scrollRect = nullptr;
        engine::RectTransform* topFrame = nullptr;
        engine::RectTransform* mainFrame = nullptr;
        engine::RectTransform* leftFrame = nullptr;
        engine::RectTransform* currencyRect = nullptr;
        engine::Object* scrollContent = nullptr;
        engine::Object* backButton = nullptr;
        engine::Object* moneyIcon = nullptr;     ///< Where coins fly.
        engine::Object* diamondsIcon = nullptr;  ///< Where gems fly.
        engine::Label* starsProgressText = nullptr;
        engine::Label* battlePassLevelText = nullptr;
        engine::Object* flyIconContainer = nullptr;
        TooltipHint* tooltipHint = nullptr;
        CurrencyView* currency = nullptr;
        GetRewardView* getRewardView = nullptr;
        SliderMover* starsProgressBar = nullptr;
        WindowTransitionController* windowTransition = nullptr;
        engine::RectTransform* markersContainer = nullptr;
        engine::RectTransform* backgroundBar = nullptr;
        engine::RectTransform* progressBar = nullptr;
        // Templates: each makes its part under the given parent.
        std::function<void(engine::Object& group, int levelNumber)> buildMarker;
        std::function<BattlePassCard&(engine::Object& group)> buildRegularCard;
        std::function<BattlePassCard&(engine::Object& group)> buildPremiumCard;
        std::function<engine::Button&(engine::Object& container)> buildSkipButton;
        std::function<RewardFlyer&(engine::Object& container)> buildFlyIcon;
    };
    /// Canvas units.
    struct Layout {
        float paddingLeftValue = 250.f;  ///< x of the first marker.
        float baseSpacingX = 350.f;      ///< Between neighbouring markers.
        float baseSpacingY = 185.f;      ///< Cards above and below their marker.
        float premiumCardOffsetX = 20.f;
    };

    void SetParts(Parts value);
    void SetLayout(const Layout& value) { layout = value; }
    void SetServices(Corvel::Repository::UserRepository* repository, const Skins::SkinDatabase* skins,
                     const Graffiti::GraffitiDatabase* graffiti, const Corvel::BattlePassConfig* config);
    void SetAds(ShopAds value) { ads = std::move(value); }

    // IMenuScreen
    void Initialize() override;
    void Open() override;
    void SetScreenActive(bool active) override;
    void Teardown() override;

    void Show();
    void Close();
    /// On every pass level change: texts, bars and cards in place.
    void ReinitializeView();
    void ReinitializeCards();
    void UpdateProgress(int currentLevel, float progressToNext);
    /// The level-skip button's ad.
    void BuyNextLevel();

    [[nodiscard]] const std::vector<BattlePassCard*>& Cards() const { return cards; }
    [[nodiscard]] const std::vector<float>& MarkerPositions() const { return markerPositions; }
    [[nodiscard]] engine::Button* SkipButton() const { return buyLevelButtonInstance.Get(); }
    [[nodiscard]] float ProgressWidth() const;
    /// Icons for a reward of `value`: 4 for 1 or less, up to 15 from 500 on.
    [[nodiscard]] static int FlyIconCount(int value);

    // Called by the cards after a claim.
    void CallGetMoneyAnimation(const std::string& iconSprite, engine::Object* from, int value,
                               const Corvel::BattlePassLevelCell& cell);
    void CallGetDiamondsAnimation(const std::string& iconSprite, engine::Object* from, int value,
                                  const Corvel::BattlePassLevelCell& cell);
    void CallGetRewardSkin(const engine::SkinRef& skin, const Corvel::BattlePassLevelCell& cell);
    void CallGetRewardGraffiti(const std::string& sprite, const Corvel::BattlePassLevelCell& cell);

protected:
    void OnDestroy() override;

private:
    void GenerateMarkersAndRewards();
    void ClearOld();
    void UpdateCurrencyText();
    void RefreshTexts(bool starsAsFloats);
    [[nodiscard]] float Progress() const;
    void InterstitialStep(const Corvel::BattlePassLevelCell& cell);
    void FlyRewards(const std::string& sprite, engine::Object* from, engine::Object* to, int value,
                    const std::function<void()>& firstHit);

    Parts parts;
    Layout layout;
    ShopAds ads = ShopAds::Publisher();
    Corvel::Repository::UserRepository* userRepository = nullptr;
    const Skins::SkinDatabase* skinDatabase = nullptr;
    const Graffiti::GraffitiDatabase* graffitiDatabase = nullptr;
    const Corvel::BattlePassConfig* config = nullptr;

    float paddingLeft = 0.f;
    std::vector<float> markerPositions;
    std::vector<BattlePassCard*> cards;
    engine::Handle<engine::Button> buyLevelButtonInstance;
    struct Home {
        engine::RectTransform* rect = nullptr;
        engine::Vec2 position{0.f};
    };
    std::vector<Home> homes;
    engine::ScopedConnection levelUp;
    bool initialized = false;
};

}  // namespace Lumiro::UI
