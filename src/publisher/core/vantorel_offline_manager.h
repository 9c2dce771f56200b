#pragma once

#include <optional>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace VantorelSpace {

class VantorelKit;

/// Offline time: once a second the server's clock is asked (without blocking a frame); while it does
/// not answer, spells of at least WaitForSecounds are added up in "vantorel_offlineTime", which
/// survives the process, and reported as "offline_time" when the server answers again.
class VantorelOfflineManager {
public:
    explicit VantorelOfflineManager(VantorelKit& kit) : kit(kit) {}

    float WaitForSecounds = 10.f;
    float _startTime = 0.f;  ///< Real time at which the spell began or was last added up; 0 while online.

    [[nodiscard]] static bool IsServerOffline(int serverTime) { return serverTime == -1; }
    [[nodiscard]] int GetServerTime();
    /// Starts the loop on "[Vantorel]" (a running loop is cancelled first).
    void StartTracking();
    /// Stops the loop when offline tracking is switched on.
    void CancelOfflineTask();
    [[nodiscard]] bool Tracking() const { return source.has_value() && !source->IsCanceled(); }

    /// One step with the answer of one probe; `now` is real seconds at the probe's start.
    void TrackingStep(float now, int serverTime, float afterRequest);

private:
    engine::Task<> TrackingLoop(engine::CancellationToken cancel);
    VantorelKit& kit;
    std::optional<engine::CancellationSource> source;
};

}  // namespace VantorelSpace
