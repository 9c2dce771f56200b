#pragma once

#include <memory>

namespace engine {
class Scene;
class SceneContext;
}  // namespace engine
namespace Brindle {
class SceneData;
class SceneService;
}  // namespace Brindle
class LevelCountdownUI;
namespace Lumiro {
class GameplayView;
class LevelProgressTrackerView;
class GameplaySettingsPopup;
namespace UI {
class IRewardedAds;
class LevelProgressView;
class RunResultView;
class WinPanelView;
}  // namespace UI
}  // namespace Lumiro

namespace Lumiro::UI {

/// What the level's interface is made with.
struct LevelInterfaceLinks {
    Brindle::SceneService* sceneService = nullptr;            ///< Loads the menu after the level.
    std::shared_ptr<const Brindle::SceneData> mainMenuScene;  ///< Where next match and back go.
    IRewardedAds* ads = nullptr;  ///< The multiplier's rewarded ads; none: the publisher kit's.
};

/// The parts made, valid while the scene lives.
struct LevelInterface {
    GameplayView* hud = nullptr;
    LevelCountdownUI* countdown = nullptr;
    LevelProgressTrackerView* raceBar = nullptr;
    RunResultView* podium = nullptr;
    WinPanelView* rewardPanel = nullptr;
    LevelProgressView* experience = nullptr;
    GameplaySettingsPopup* settings = nullptr;  ///< Opened by the HUD's settings button.
};

/// Builds the level's interface into a composed level scene: the HUD canvas (coins, time, race bar,
/// settings, countdown) and, above the on-screen controls, the podium, the reward panel and the
/// experience screen; binds the three screens as the level's views (UI::IRunResultView,
/// UI::IWinPanelView, UI::ILevelProgressView) in the scene's context. Call it before the context is
/// built (LevelSceneSettings::addInterface).
LevelInterface AddLevelInterface(engine::Scene& scene, engine::SceneContext& context,
                                 const LevelInterfaceLinks& links);

}  // namespace Lumiro::UI
