#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/scene/world.h"
#include "engine/storage/folders.h"
#include "engine/tasks/scheduler.h"

namespace engine {

class PhysicsWorld;
class Tweener;
class Input;
class Renderer;
class Preferences;
class Http;
class TextSystem;
class UiSystem;
class HeapFolder;

struct EngineSettings {
    std::uint64_t seed = 1;  ///< Seeds the engine's Random.
    int maxPhysicsStepsPerFrame =
        8;                          ///< After a stall, at most this many steps catch up; the rest is dropped.
    float maxFrameSeconds = 0.25f;  ///< A longer frame counts as this long.
    /// Where data, cache and assets are (XDG and beside the program by default).
    Folders::Settings folders;
    /// The game plays on the sound device; tests and tools stay silent or mix on demand (Loopback).
    AudioOutput audioOutput = AudioOutput::Silent;
    /// After each scene is built, fold the main heap, where its objects now live, into huge pages
    /// (HeapFolder): frames that walk a large scene then miss the address cache far less. The game
    /// does; tests, which make many engines, need not.
    bool hugePagesAfterLoads = false;
};

/// One running game: it owns the clocks, the random generator, the log, the scenes and every
/// subsystem, and runs the frame. Nothing outside it holds process-wide state, so a test can make
/// an engine, run it, end it and make another.
class Engine {
public:
    /// `clock` must outlive the engine: a RealClock for play, a SimulatedClock for tests and tools.
    explicit Engine(const Clock& clock, const EngineSettings& settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame: `realSeconds` is the time since the last frame by the engine's clock.
    void RunFrame(double realSeconds);
    /// Frames of `frameSeconds` until `seconds` have passed (for tests and simulated runs).
    void RunFor(double seconds, double frameSeconds = 1.0 / 60.0);

    [[nodiscard]] const Time& GetTime() const { return time; }
    /// The game sets the time scale here (0 pauses game time, physics and scaled waits).
    void SetTimeScale(float scale) { time.timeScale = scale < 0.f ? 0.f : scale; }
    [[nodiscard]] Random& GetRandom() { return random; }
    [[nodiscard]] Log& GetLog() { return log; }
    [[nodiscard]] Scheduler& GetScheduler() { return scheduler; }
    [[nodiscard]] World& GetWorld() { return *world; }
    [[nodiscard]] PhysicsWorld& GetPhysics() { return *physics; }
    [[nodiscard]] Tweener& GetTweens() { return *tweens; }
    [[nodiscard]] Input& GetInput() { return *input; }
    /// Draws the cameras whenever Rendering is raised; draws nothing until the host attaches a GPU.
    [[nodiscard]] Renderer& GetRenderer() { return *renderer; }
    [[nodiscard]] const Clock& GetClock() const { return clock; }
    [[nodiscard]] const Folders& GetFolders() const { return folders; }
    /// The key-value preferences in the data folder, opened on first use; saved on pause, quit and shutdown.
    [[nodiscard]] Preferences& GetPreferences();
    /// The HTTP client, made on first use and polled once a frame.
    [[nodiscard]] Http& GetHttp();
    /// Sound, made on first use with clips from the assets' audio folder; mixed once a frame.
    [[nodiscard]] Audio& GetAudio();
    /// Text layout and the glyph atlas, made on first use.
    [[nodiscard]] TextSystem& GetText();
    /// The interface: canvases, their layout and drawing, and pointer events; made on first use.
    [[nodiscard]] UiSystem& GetUi();

    // --- the application's life -----------------------------------------------------------------------
    /// Raised with false when the window loses focus and true when it regains it.
    Signal<bool> FocusChanged;
    /// Raised with true when the app is sent to the background and false when it returns.
    Signal<bool> Paused;
    /// Raised once when the app is about to quit.
    Signal<> Quitting;
    /// Raised once a frame after the late updates (dependency-injection tickables listen here).
    Signal<> Ticked;
    /// Raised once a frame when the frame is to be drawn (unless drawing is off, see SetDrawing).
    Signal<> Rendering;
    /// Raised when the drawable size or DPI changes.
    Signal<const Screen&> ScreenChanged;

    /// The host reports the drawable here (the renderer's target follows); the default is 1280 x 720
    /// at 96 dpi.
    void SetScreen(const Screen& value);
    [[nodiscard]] const Screen& GetScreen() const { return screen; }
    /// Tools that rasterise only on demand turn per-frame drawing off and call Render when they need
    /// a picture of the current frame.
    void SetDrawing(bool value) { drawing = value; }
    [[nodiscard]] bool Drawing() const { return drawing; }
    void Render();

    /// Losing focus also releases every held key, button and finger at the next frame.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    /// Asks the host to end the loop after this frame; raises Quitting once.
    void Quit();
    [[nodiscard]] bool QuitRequested() const { return quitRequested; }
    [[nodiscard]] bool HasFocus() const { return focused; }
    [[nodiscard]] bool IsPaused() const { return paused; }
    /// Frames a second the host's loop aims for from now on (30, 60, 120); 0 leaves it to the loop's
    /// own setting. The game's frame-rate switch sets it.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate; }

private:
    void AdvanceClocks(double realSeconds);
    void RunPhysicsSteps();

    const Clock& clock;
    EngineSettings settings;
    Log log;
    Time time;
    Random random;
    Scheduler scheduler;
    std::unique_ptr<World> world;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<Tweener> tweens;
    std::unique_ptr<Input> input;
    std::unique_ptr<Renderer> renderer;
    Folders folders;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Http> http;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<TextSystem> text;
    std::unique_ptr<UiSystem> ui;
    std::unique_ptr<HeapFolder> heapFolder;
    ScopedConnection sceneLoadedConnection;
    Screen screen;
    double physicsAccumulator = 0.0;
    int targetFrameRate = 0;
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
    bool drawing = true;
};

}  // namespace engine
