/*
 * Measures how long the server stays unreachable and reports it once it answers again. A routine
 * on the manager's component probes the server time in a loop and hands each result to a step that
 * adds offline stretches to a stored preference. The first probe not judged offline sends the
 * total as one event and zeroes it.
 */
#include "publisher/core/vantorel_offline_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_manager_component.h"
#include "publisher/core/vantorel_remote_config.h"
#include "publisher/core/vantorel_server_manager.h"

namespace VantorelSpace {
namespace {
constexpr const char* OfflineTimeKey = "vantorel_offlineTime";
}

int VantorelOfflineManager::GetServerTime() {
    return kit.Server().GetServerTime();
}

void VantorelOfflineManager::StartTracking() {
    // Ends an earlier loop first, so that two loops never add to the same stored total.
    if (source) source->Cancel();
    VantorelManagerComponent* host = kit.Manager().instance.Get();
    if (!host) return;
    source.emplace();
    host->StartRoutine(TrackingLoop(source->Token()), "offline time");
}

void VantorelOfflineManager::CancelOfflineTask() {
    if (!kit.RemoteConfig().gameInternalSettings.offline_time_enabled || !source) return;
    source->Cancel();
    source.reset();
}

engine::Task<> VantorelOfflineManager::TrackingLoop(engine::CancellationToken cancel) {
    const engine::Time& time = kit.GetEngine().GetTime();
    try {
        while (!cancel.IsCanceled()) {
            // Taken before the request, so the wait for this probe's answer is not counted in this
            // step.
            float now = static_cast<float>(time.Realtime());
            // The probe is awaited, so a server that never answers holds this loop, not the frame.
            auto probe = kit.Server().GetServerTimeAsync(cancel);
            int serverTime = co_await probe;
            float afterRequest = static_cast<float>(time.Realtime());
            TrackingStep(now, serverTime, afterRequest);
            auto wait = engine::RealSeconds(1.f, cancel);
            co_await wait;
        }
    } catch (const engine::TaskCanceled&) {
    }
}

void VantorelOfflineManager::TrackingStep(float now, int serverTime, float afterRequest) {
    engine::Preferences& prefs = kit.GetEngine().GetPreferences();
    if (IsServerOffline(serverTime)) {
        // Zero means no offline stretch is open; the first failed probe only opens one.
        if (_startTime == 0.f) {
            _startTime = afterRequest;
        } else if (now - _startTime >= WaitForSecounds) {
            // With a threshold of 10, a start of 100 and now at 112, this adds 12 and moves the
            // start to 112, so no second counts twice.
            prefs.SetFloat(OfflineTimeKey, prefs.GetFloat(OfflineTimeKey) + (now - _startTime));
            (void)prefs.Save();
            _startTime = now;
        }
        return;
    }
    float stored = prefs.GetFloat(OfflineTimeKey);
    if (stored != 0.f) {
        // Halves go to the even neighbour (the default rounding mode).
        try {
            kit.Manager().SendEvent("offline_time", 0, 0,
                                    fmt::format("{:.0f}", std::nearbyint(double{stored})));
        } catch (const std::exception& e) {
            engine::Log::Warning("[Vantorel] offline_time: {}", e.what());
        }
        // Also reached after a caught send failure, so the same total is not sent again.
        prefs.SetFloat(OfflineTimeKey, 0.f);
        (void)prefs.Save();
    }
    // Closes the stretch; offline time still below the threshold is dropped.
    _startTime = 0.f;
}

}  // namespace VantorelSpace
