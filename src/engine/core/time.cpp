/*
 * Implements a clock that reads the system and one that derives its wall time from a stored anchor
 * plus simulated seconds, so advancing the simulation moves both readings together.
 */
#include "engine/core/time.h"

namespace engine {

double RealClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point RealClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

SimulatedClock::SimulatedClock() {
    using namespace std::chrono;
    // 2026-01-05 09:00 UTC, a Monday: fixed so that simulated runs repeat.
    utcAtZero = system_clock::time_point(sys_days{year{2026} / January / 5}.time_since_epoch() + hours{9});
}

std::chrono::system_clock::time_point SimulatedClock::UtcNow() const {
    using namespace std::chrono;
    return utcAtZero + duration_cast<system_clock::duration>(duration<double>(seconds));
}

void SimulatedClock::SetUtc(std::chrono::system_clock::time_point at) {
    using namespace std::chrono;
    // Subtracting the elapsed seconds makes UtcNow return the given time at once: setting 12:00
    // after 60 seconds stores 11:59.
    utcAtZero = at - duration_cast<system_clock::duration>(duration<double>(seconds));
}

}  // namespace engine
