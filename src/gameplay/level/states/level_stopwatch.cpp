/*
 * Counts down to the run and then adds up run time, one frame at a time, in Advance.
 */
#include "gameplay/level/states/level_stopwatch.h"

#include <cmath>

#include "engine/core/time.h"
#include "gameplay/level/states/level_states_handler.h"

namespace Lumiro::Statistics {

Utilities::TimeSpan LevelStopwatch::ElapsedTime() const {
    auto milliseconds = std::llround(elapsedSeconds * 1000.0);
    return std::chrono::duration_cast<Utilities::TimeSpan>(std::chrono::milliseconds(milliseconds));
}

void LevelStopwatch::StartCountDown() {
    elapsedSeconds = 0.0;
    isCountingDown = true;
    isStopped = true;
    countdownTimer = countdownTime;
    OnCountdownStarted.Raise();
}

void LevelStopwatch::Restart() {
    isStopped = false;
    elapsedSeconds = 0.0;
}

void LevelStopwatch::OnUpdate() {
    Advance(GetTime().deltaTime);
}

void LevelStopwatch::Advance(float deltaTime) {
    if (isCountingDown) {
        countdownTimer -= deltaTime;
        if (countdownTimer <= 0.f) {
            isCountingDown = false;
            // The handler runs while the clock is still stopped; only then does it start from 0.
            // Overshoot is dropped: a 0.016 s frame with 0.01 s left begins the run at 0, not
            // 0.006.
            if (levelStatesHandler) levelStatesHandler->StartRun();
            isStopped = false;
            elapsedSeconds = 0.0;
        }
    } else if (!isStopped) {
        elapsedSeconds += deltaTime;
    }
}

}  // namespace Lumiro::Statistics
