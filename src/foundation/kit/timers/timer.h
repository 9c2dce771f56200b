#pragma once

#include "engine/core/signal.h"

namespace Brindle {

/// A timer without a clock of its own: the owner advances it with Tick, usually once a frame with the
/// frame's seconds (scaled or unscaled, as the owner chooses).
class Timer {
public:
    virtual ~Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    [[nodiscard]] bool IsRunning() const { return isRunning; }
    /// Time / initial time: 1 at the start of a countdown, 0 or below once it has run out. Meaningless
    /// for a stopwatch (its initial time is 0).
    [[nodiscard]] float Progres() const { return Time / initialTime; }

    /// Rewinds to the initial time; a stopped timer also starts and raises OnTimerStart.
    void Start();
    /// Stops a running timer and raises OnTimerStop; does nothing to a stopped one.
    void Stop();
    /// Stops or goes on without raising anything; Time is kept.
    void Pause() { isRunning = false; }
    void Resume() { isRunning = true; }

    virtual void Tick(float deltaTime) = 0;

    engine::Signal<> OnTimerStart;
    engine::Signal<> OnTimerStop;

protected:
    explicit Timer(float value) : initialTime(value) {}

    float initialTime;
    float Time = 0.f;  ///< Seconds: left for a countdown, elapsed for a stopwatch.

private:
    bool isRunning = false;
};

/// Counts down from its initial time and stops itself once it reaches zero. It does not clamp: the
/// tick that crosses zero leaves the negative remainder.
class CountdownTimer final : public Timer {
public:
    explicit CountdownTimer(float value) : Timer(value) {}

    [[nodiscard]] bool IsFinished() const { return Time <= 0.f; }
    void Tick(float deltaTime) override;
    /// Back to the initial time; running or not as before.
    void Reset() { Time = initialTime; }
    /// A new initial time, and the time set to it; running or not as before.
    void Reset(float newTime) {
        initialTime = newTime;
        Time = newTime;
    }
};

/// Counts up from zero while running.
class StopwatchTimer final : public Timer {
public:
    StopwatchTimer() : Timer(0.f) {}

    void Tick(float deltaTime) override {
        if (IsRunning()) Time += deltaTime;
    }
    void Reset() { Time = 0.f; }
    [[nodiscard]] float GetTime() const { return Time; }
};

}  // namespace Brindle
