/*
 * Switches timers between running and stopped, raising signals only on a real change.
 */
#include "foundation/kit/timers/timer.h"

namespace Brindle {

void Timer::Start() {
    Time = initialTime;
    if (isRunning) return;
    isRunning = true;
    OnTimerStart.Raise();
}

void Timer::Stop() {
    if (!isRunning) return;
    isRunning = false;
    OnTimerStop.Raise();
}

void CountdownTimer::Tick(float deltaTime) {
    if (!IsRunning()) return;
    // A countdown started at zero or below stops on its first tick.
    if (Time > 0.f) Time -= deltaTime;
    if (Time <= 0.f) Stop();
}

}  // namespace Brindle
