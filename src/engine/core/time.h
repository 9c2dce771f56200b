#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Where time comes from. The host hands the engine a real clock; tests and the playtest tool hand
/// it a simulated one, so a whole run can go faster than real time and repeat exactly.
class Clock {
public:
    virtual ~Clock() = default;
    /// Monotonic seconds since an arbitrary start.
    [[nodiscard]] virtual double Seconds() const = 0;
    /// The wall clock, in UTC.
    [[nodiscard]] virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

/// The system's clocks.
class RealClock final : public Clock {
public:
    [[nodiscard]] double Seconds() const override;
    [[nodiscard]] std::chrono::system_clock::time_point UtcNow() const override;
};

/// A clock that moves only when told to. Its wall clock starts at a fixed date unless set.
class SimulatedClock final : public Clock {
public:
    SimulatedClock();
    [[nodiscard]] double Seconds() const override { return seconds; }
    [[nodiscard]] std::chrono::system_clock::time_point UtcNow() const override;
    void Advance(double by) { seconds += by; }
    void SetUtc(std::chrono::system_clock::time_point at);

private:
    double seconds = 0.0;
    std::chrono::system_clock::time_point utcAtZero;
};

/// The clocks of one engine, as components read them. All values are seconds.
struct Time {
    static constexpr float PhysicsStep = 0.02f;

    double time = 0.0;          ///< Scaled game time since start; stops while timeScale is 0.
    double unscaledTime = 0.0;  ///< Frame time since start, ignoring timeScale.
    float deltaTime = 0.f;      ///< This frame's scaled step (PhysicsStep * timeScale inside physics hooks).
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;           ///< 0 pauses game time; set by the game.
    double physicsTime = 0.0;        ///< Scaled time of the last physics step.
    float physicsInterpolation = 0;  ///< How far the frame is between the last two physics steps, in [0, 1].
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;

    const Clock* clock = nullptr;
    /// Real seconds since the engine started (the wall clock of deaths and shakes), unaffected by pauses.
    [[nodiscard]] double Realtime() const { return clock ? clock->Seconds() - realStart : 0.0; }
    [[nodiscard]] std::chrono::system_clock::time_point UtcNow() const {
        return clock ? clock->UtcNow() : std::chrono::system_clock::time_point{};
    }
    double realStart = 0.0;
};

}  // namespace engine
