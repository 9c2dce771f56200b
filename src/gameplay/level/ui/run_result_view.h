#pragma once

namespace Lumiro::UI {

/// The podium of a regular level, as the level's life calls it (the menus implement it). Each call
/// returns at once; the animations run on their own.
class IRunResultView {
public:
    virtual ~IRunResultView() = default;
    /// Once per regular level, at its start: collect the podium places, follow the first finish zone's
    /// arrivals (LevelStatesHandler::CurrentLevel), reset the counter, park the panels.
    virtual void Initialize() = 0;
    /// At the finish, after the best time was offered: write the player's finish time
    /// (LevelStopwatch::PlayerFinishTime) and the level's stored best time.
    virtual void UpdateState() = 0;
    /// Fade the podium in; the finishers and time panels fly into place.
    virtual void Show() = 0;
    /// Shows or hides the podium's objects (hidden at the level's start).
    virtual void SetActive(bool active) = 0;
};

}  // namespace Lumiro::UI
