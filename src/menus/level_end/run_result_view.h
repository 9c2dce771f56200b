#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/utilities/text_format_utilities.h"
#include "gameplay/level/ui/run_result_view.h"

class FinishZone;
namespace engine {
class Button;
class CanvasGroup;
class Label;
class Object;
class RectTransform;
}  // namespace engine
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro {
class FinisherAnimationController;
namespace LevelManagement {
class LevelStatesHandler;
}
namespace Statistics {
class LevelStopwatch;
}
}  // namespace Lumiro

namespace Lumiro::UI {

class FinisherPanel;
class IWinPanelView;

/// The podium after a regular race. While the race runs it collects everyone who crosses the first
/// finish zone, in order: each gets a result row (nickname and time; the player's row tinted) and the
/// first ones a podium place, where a copy of their cat jumps in and idles. Two seconds after the
/// player's finish the level opens it: the rows, places and time panels fly in from off screen. Next
/// opens the reward panel over it (once per level, however often it is tapped).
class RunResultView final : public engine::Component, public engine::Injectable, public IRunResultView {
public:
    /// The screen's elements (the level-end builder makes them). Rows and places top to bottom, first
    /// place first; there may be fewer places than rows.
    struct Parts {
        engine::Handle<engine::Label> yourTime, bestTime;
        std::vector<engine::Handle<FinisherPanel>> finisherPanels;
        std::vector<engine::Handle<engine::RectTransform>> finishPlaces;  ///< Each with its controller.
        engine::Handle<engine::RectTransform> timePanel, yourTimePanel, bestTimePanel;
        engine::Handle<engine::Button> nextButton;
        engine::Handle<engine::CanvasGroup> canvasGroup;
    };
    /// What it works with; unset services come from the scene's container.
    struct Links {
        Corvel::Repository::UserRepository* userRepository = nullptr;
        LevelManagement::LevelStatesHandler* levelStatesHandler = nullptr;
        Statistics::LevelStopwatch* levelStopwatch = nullptr;
        IWinPanelView* winPanelView = nullptr;
        /// Followed instead of the current level's first finish zone (tests).
        FinishZone* finishZone = nullptr;
    };

    RunResultView(Parts parts, Links links) : parts(std::move(parts)), links(links) {}

    void Inject(engine::Resolver& resolver) override;

    void Initialize() override;
    void UpdateState() override;
    void Show() override;
    void SetActive(bool active) override;
    /// Shrinks and fades the screen away, then hides it.
    void Hide();
    /// Next: the reward panel's Initialize and Show, once per level.
    void OpenWinPanel();
    /// One finisher, in order of arrival: its row, and its place while places are left.
    void ParticipantFinished(const std::string& nickname, Utilities::TimeSpan finishTime,
                             engine::Object* participant, bool isPlayer);

    [[nodiscard]] int FinishedCount() const { return finishedCount; }
    /// What it works with (the container fills the unset services when the scene is built).
    [[nodiscard]] Links& GetLinks() { return links; }
    [[nodiscard]] const Parts& GetParts() const { return parts; }
    [[nodiscard]] FinisherAnimationController* PlaceController(size_t index) const;

private:
    [[nodiscard]] engine::Vec2 CanvasSize() const;
    void ResetPanelsPositions();
    void ResetTimePanelsPositions();
    void ResetFinishPlacesPositions();
    void ParkPlace(size_t index);
    void LandPlace(size_t index, float delay, float duration, bool bounce);

    Parts parts;
    Links links;
    std::vector<engine::Handle<FinisherAnimationController>> finisherAnimControllers;
    std::vector<engine::Vec2> panelTargetPositions, finishPlacesTargetPositions;
    engine::Vec2 timePanelTarget{0.f}, bestTimePanelTarget{0.f};
    bool targetsTaken = false;
    int finishedCount = 0;
    bool winPanelOpened = false;
    engine::ScopedConnection finished, nextClicked;
};

}  // namespace Lumiro::UI
