#pragma once

namespace Lumiro::UI {

/// The reward panel, as the level's life calls it (the menus implement it).
class IWinPanelView {
public:
    virtual ~IWinPanelView() = default;
    /// Fill the panel from the run's tally (RewardService): the place, the reward cards, the cup.
    virtual void Initialize() = 0;
    /// Open the panel with its animation.
    virtual void Show() = 0;
    /// Shows or hides the panel's objects (hidden at the level's start).
    virtual void SetActive(bool active) = 0;
};

}  // namespace Lumiro::UI
