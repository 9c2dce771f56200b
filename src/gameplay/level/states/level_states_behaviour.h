#pragma once

namespace Corvel {
class RewardService;
}

namespace Lumiro {
namespace Statistics {
class LevelStopwatch;
}
namespace UI {
class IRunResultView;
class IWinPanelView;
class ILevelProgressView;
}  // namespace UI
namespace LevelManagement {

class GlobalLevelsData;
class LevelInfo;

/// What a level does at its start, when the run starts and at the finish: the regular, raced levels
/// (DefaultLevelStatesBehaviour) and the guided first level (GuideLevelStatesBehaviour) differ. The
/// views may be missing (a scene without menus); what would use them is then skipped.
class ILevelStatesBehaviour {
public:
    virtual ~ILevelStatesBehaviour() = default;
    virtual void Initialize(UI::IRunResultView* runResultView, UI::IWinPanelView* winPanelView,
                            Statistics::LevelStopwatch* levelStopwatch, GlobalLevelsData* globalLevelsData,
                            UI::ILevelProgressView* levelProgressView) = 0;
    virtual void OnLevelStarted() = 0;
    virtual void OnLevelFinished(Corvel::RewardService* rewardService, LevelInfo& levelInfo) = 0;
    virtual void OnRunStarted() = 0;
};

}  // namespace LevelManagement
}  // namespace Lumiro
