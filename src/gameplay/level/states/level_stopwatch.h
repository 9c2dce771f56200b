#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "foundation/utilities/text_format_utilities.h"

namespace Lumiro::LevelManagement {
class LevelStatesHandler;
}

namespace Lumiro::Statistics {

/// The level's clock: the start countdown, then the run time, both on scaled game time. The frame that
/// ends the countdown starts the run (LevelStatesHandler::StartRun) and adds no run time. Nothing stops
/// it at the finish: rivals that finish later are timed by the same clock. Lives with the level scene.
class LevelStopwatch final : public engine::Component {
public:
    struct Settings {
        float countdownTime = 3.f;  ///< Seconds from the level's start to the run's.
    };

    LevelStopwatch() = default;
    explicit LevelStopwatch(Settings settings) : countdownTime(settings.countdownTime) {}

    /// The handler whose run starts when the countdown ends (set up with the scene).
    void SetLevelStatesHandler(LevelManagement::LevelStatesHandler* handler) { levelStatesHandler = handler; }

    /// The run time, rounded to the nearest whole millisecond (halves away from zero).
    [[nodiscard]] Utilities::TimeSpan ElapsedTime() const;
    /// Seconds left of the countdown while it runs, else 0.
    [[nodiscard]] float RemainingCountdownTime() const { return isCountingDown ? countdownTimer : 0.f; }
    [[nodiscard]] bool IsCountingDown() const { return isCountingDown; }
    [[nodiscard]] bool IsStopped() const { return isStopped; }
    [[nodiscard]] float CountdownTime() const { return countdownTime; }

    [[nodiscard]] Utilities::TimeSpan PlayerFinishTime() const { return playerFinishTime; }
    void SetPlayerFinishTime(Utilities::TimeSpan value) { playerFinishTime = value; }

    /// Run time 0, clock stopped, countdown from the start.
    void StartCountDown();
    /// Run time 0, clock running (the guided level has no countdown).
    void Restart();
    void Stop() { isStopped = true; }
    /// PlayerFinishTime = ElapsedTime.
    void PlayerFinished() { playerFinishTime = ElapsedTime(); }

    /// Raised when a countdown starts; the countdown display reads RemainingCountdownTime each frame.
    engine::Signal<> OnCountdownStarted;

    /// One frame of `deltaTime` scaled seconds (the component's update calls it).
    void Advance(float deltaTime);

protected:
    void OnUpdate() override;
    void OnDisable() override { isStopped = true; }

private:
    LevelManagement::LevelStatesHandler* levelStatesHandler = nullptr;
    float countdownTime = 3.f;
    bool isCountingDown = false;
    bool isStopped = true;
    /// Seconds; a double so that a long run keeps its milliseconds.
    double elapsedSeconds = 0.0;
    float countdownTimer = 0.f;
    Utilities::TimeSpan playerFinishTime{};
};

}  // namespace Lumiro::Statistics
