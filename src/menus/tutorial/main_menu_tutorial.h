#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace engine {
class RectTransform;
}
namespace Corvel {
class BattlePassConfig;
}
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro::UI {
class LevelsScrollerView;
}

namespace Lumiro::Tutorial {

class TutorialManager;

/// The main menu's one-time guide after the first regular level: claim the first season-pass reward
/// (skipped when it was claimed already), dress a skin in the skins shop, then start the second level
/// from the carousel. It chains the manager's sequences "OpenBP", "GetReward", "OpenTab", "DressSkin"
/// and "StartSecondLevel" and hands them the cards the screens make ("RewardCard", "SkinCard",
/// "SwipeCard", "StartLevel"). The guide is marked done ("MainMenuGuideComplete") only when the last
/// sequence ends, so leaving the menu earlier runs it again from the start on the next visit.
class MainMenuTutorial final : public engine::Component, public engine::Injectable {
public:
    /// Run-time cards come through functions, so the screens that make them stay unknown here. Without
    /// a function the card is looked up by the name its screen gives it: "PassLevel0" for the first
    /// season-pass card, "SkinCard<i>" for the skins shop's displayed card i. A card not found leaves
    /// its step to find it by the names the sequence gives it.
    struct Links {
        /// Taken from the scene's container when not given; without a season pass its part is skipped.
        const Corvel::BattlePassConfig* battlePassConfig = nullptr;
        Corvel::Repository::UserRepository* userRepository = nullptr;
        TutorialManager* tutorialManager = nullptr;
        /// The season-pass screen's first card (the regular reward of pass level 1).
        std::function<engine::RectTransform*()> firstPassCard;
        /// The skins shop's displayed card `index` (0 first).
        std::function<engine::RectTransform*(int index)> skinsShopCard;
        UI::LevelsScrollerView* levelsScrollerView = nullptr;
    };

    explicit MainMenuTutorial(Links links);
    void Inject(engine::Resolver& resolver) override;

    /// Seconds between opening the skins shop and handing its card over, while the cards come in.
    static constexpr float SkinCardDelay = 0.5f;

protected:
    void OnCreate() override;

private:
    engine::Task<> Run();
    [[nodiscard]] bool FirstPassRewardClaimed() const;
    void OnOpenTabComplete();
    void OnDressSkinComplete();
    /// Hands the card over once `find` answers one (a screen may still be making its cards).
    engine::Task<> HandOverWhenShown(std::string id, std::function<engine::RectTransform*()> find,
                                     float delay = 0.f);

    Links links;
    engine::Handle<TutorialManager> manager;
};

}  // namespace Lumiro::Tutorial
