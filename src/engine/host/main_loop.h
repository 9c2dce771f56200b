#pragma once

namespace engine {

class Engine;
class Clock;
class QuitSignals;

/// What the main loop drives: the game's window, or a stand-in in tests.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    /// Hands window events to the engine (input queue, focus, quit).
    virtual void PumpEvents(Engine& engine) = 0;
    /// Before the frame: binds and clears the drawable.
    virtual void BeginDraw() = 0;
    /// After the frame: shows it (waits for the display's refresh with vsync).
    virtual void Present() = 0;
    /// Blocks the thread for `seconds` (never busy-waits).
    virtual void Sleep(double seconds) = 0;
};

struct LoopSettings {
    /// Frames a second aimed for while the engine sets no target of its own (Engine::SetTargetFrameRate);
    /// usual values 30, 60, 120, 144.
    int targetFps = 60;
    int backgroundFps = 10;  ///< While the engine is paused (minimised), to spare the battery.
    /// Present waits for the display: the loop then wakes this much before a frame is due and lets
    /// the display's wait do the rest, so a little drift between the two clocks never costs a refresh.
    double vsyncSlack = 0.0;  ///< Seconds; 0.002 with vsync, 0 without.
};

/// Runs frames until the engine asks to quit or `signals` reports SIGINT or SIGTERM (then it calls
/// Engine::Quit, which raises Quitting, and returns). Each frame: events, then the engine's frame with the
/// real time since the last one, then present, then sleep until the next frame is due. A late frame
/// starts the next one at once but leaves no debt: the loop never runs frames back to back to catch
/// up (the engine caps physics catch-up itself).
void RunMainLoop(Engine& engine, const Clock& clock, FrameDriver& driver, const LoopSettings& settings,
                 const QuitSignals* signals);

/// The wait after a frame that ended at `now`, when the next one is due at `due`; moves `due` on by
/// one period and never lets it fall behind `now`.
double FrameDelay(double& due, double now, double period);

}  // namespace engine
