/*
 * Paces frames against a running due time: each pass pumps events, runs and presents a frame, then
 * sleeps for what the work left of the period.
 */
#include "engine/host/main_loop.h"

#include <algorithm>

#include "engine/host/engine.h"
#include "engine/host/quit_signals.h"

namespace engine {

double FrameDelay(double& due, double now, double period) {
    // With due 1.000 and period 0.020, ending at 1.015 waits 0.005; ending at 1.050 moves due to
    // 1.050 and waits nothing.
    due = std::max(due + period, now);
    return std::min(due - now, period);
}

void RunMainLoop(Engine& engine, const Clock& clock, FrameDriver& driver, const LoopSettings& settings,
                 const QuitSignals* signals) {
    double last = clock.Seconds();
    double due = last;
    for (;;) {
        driver.PumpEvents(engine);
        if (signals && signals->Requested()) engine.Quit();
        if (engine.QuitRequested()) return;

        double now = clock.Seconds();
        double frame = now - last;
        last = now;
        driver.BeginDraw();
        engine.RunFrame(frame);
        driver.Present();
        if (engine.QuitRequested()) return;

        int target = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : settings.targetFps;
        int fps = engine.IsPaused() ? settings.backgroundFps : target;
        // The clamp keeps a zero or negative rate from reaching the division.
        double period = 1.0 / std::clamp(fps, 1, 1000);
        double delay = FrameDelay(due, clock.Seconds(), period) - settings.vsyncSlack;
        if (delay > 0.0) driver.Sleep(delay);
    }
}

}  // namespace engine
