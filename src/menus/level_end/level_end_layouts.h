#pragma once

#include <memory>

namespace engine {
class UiElement;
}
namespace Brindle {
class SceneData;
class SceneService;
}  // namespace Brindle

namespace Lumiro::UI {

class IRewardedAds;
class IWinPanelView;
class LevelProgressView;
class RunResultView;
class WinPanelView;

/// The three screens after a race, laid out on the 1920 x 1080 reference around the canvas's middle
/// (so they hold from 4:3 to 21:9). Each is built into `root`, an empty object stretched over the
/// canvas (made in drawing order: podium, reward panel, experience screen), and hidden; the views find
/// their services in the scene's container.

/// The podium: stage with three places, six result rows, the two time boxes and NextButton. A screen taller
/// than wide stacks them, the time boxes over the stage over the results, with NextButton at the bottom.
RunResultView& BuildPodium(engine::UiElement& root, IWinPanelView* rewardPanel);

/// The reward panel: title, place cup, stars, four reward cards, the roulette, MultiplierButton and
/// NoThanksButton.
WinPanelView& BuildRewardPanel(engine::UiElement& root, LevelProgressView* experience, IRewardedAds* ads);

struct ExperienceScreenLinks {
    Brindle::SceneService* sceneService = nullptr;
    std::shared_ptr<const Brindle::SceneData> mainMenuScene;
};

/// The experience screen: level badge, experience bar, the next level's locked card, NextMatchButton
/// and BackButton.
LevelProgressView& BuildExperienceScreen(engine::UiElement& root, const ExperienceScreenLinks& links);

}  // namespace Lumiro::UI
