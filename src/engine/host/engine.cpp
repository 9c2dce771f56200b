/*
 * Builds the subsystems around one shared Time, runs them in a fixed order each frame and takes
 * them down in a chosen order. World, physics, tweens, input and renderer exist from construction;
 * preferences, HTTP, audio, text and interface appear at the first call of their getter, so a
 * frame tests those it uses for null. RunFrame moves the clocks first, and the later stages work
 * with those values. The focus, pause and screen setters ignore a repeated value, so their signals
 * mark real changes.
 */
#include "engine/host/engine.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/host/allocator_settings.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/text/text_system.h"
#include "engine/tween/tweener.h"
#include "engine/ui/ui_system.h"

namespace engine {

Engine::Engine(const Clock& c, const EngineSettings& s)
    : clock(c), settings(s), random(s.seed), scheduler(time), folders(s.folders) {
    time.clock = &clock;
    time.realStart = clock.Seconds();
    world = std::make_unique<World>(*this);
    physics = std::make_unique<PhysicsWorld>(*this);
    tweens = std::make_unique<Tweener>(*this);
    input = std::make_unique<Input>();
    renderer = std::make_unique<Renderer>(*this);
    if (settings.hugePagesAfterLoads) {
        heapFolder = std::make_unique<HeapFolder>();
        // Connected only once heapFolder exists, since the handler uses it without a null test.
        sceneLoadedConnection = world->SceneLoaded.Connect([this](Scene&) { heapFolder->Fold(); });
    }
}

Engine::~Engine() {
    // Routines first (their frames may hold handles), then the objects, then the subsystems they used.
    scheduler.Clear();
    world->Clear();
    tweens.reset();
    // Again, for routines started while the objects and tweens were ending; the world is still
    // there for them.
    scheduler.Clear();
    world.reset();
    ui.reset();
    renderer.reset();
    text.reset();
    physics.reset();
    http.reset();
    audio.reset();
    // Saved last, when the subsystems that might still change a preference are gone; a failed save
    // does not hold up the shutdown.
    if (preferences) (void)preferences->Save();
}

Preferences& Engine::GetPreferences() {
    if (!preferences) preferences = std::make_unique<Preferences>(folders.Data() / Preferences::FileName);
    return *preferences;
}

Http& Engine::GetHttp() {
    if (!http) http = std::make_unique<Http>();
    return *http;
}

Audio& Engine::GetAudio() {
    if (!audio) {
        AudioSettings audioSettings;
        audioSettings.output = settings.audioOutput;
        audioSettings.assetsRoot = folders.Assets() / "audio";
        audio = std::make_unique<Audio>(audioSettings);
    }
    return *audio;
}

TextSystem& Engine::GetText() {
    if (!text) text = std::make_unique<TextSystem>();
    return *text;
}

UiSystem& Engine::GetUi() {
    if (!ui) ui = std::make_unique<UiSystem>(*this);
    return *ui;
}

void Engine::AdvanceClocks(double realSeconds) {
    // Negative time counts as 0. With the defaults a 2 s stall becomes 0.25 s; at time scale 0.5,
    // game time then gains 0.125 s.
    float frame = std::clamp(static_cast<float>(realSeconds), 0.f, settings.maxFrameSeconds);
    time.unscaledDeltaTime = frame;
    time.deltaTime = frame * time.timeScale;
    time.unscaledTime += frame;
    time.time += time.deltaTime;
    ++time.frameCount;
}

void Engine::RunPhysicsSteps() {
    physicsAccumulator += time.deltaTime;
    float frameDelta = time.deltaTime;
    int steps = 0;
    time.inPhysicsStep = true;
    // Code run inside a step sees the step's length as deltaTime; the frame's own value comes back
    // after the loop.
    time.deltaTime = Time::PhysicsStep;
    while (physicsAccumulator >= Time::PhysicsStep && steps < settings.maxPhysicsStepsPerFrame) {
        physicsAccumulator -= Time::PhysicsStep;
        time.physicsTime += Time::PhysicsStep;
        ++steps;
        // Repeated before each step, so that objects made during one step are started before the
        // next.
        world->StartPending();
        world->RunPhysicsStep();
        scheduler.RunPhysicsStep();
        physics->Step(Time::PhysicsStep);
        physics->DeliverContacts();
    }
    // A stall is not made up for: what the cap left over is dropped.
    if (steps == settings.maxPhysicsStepsPerFrame)
        physicsAccumulator = std::min<double>(physicsAccumulator, Time::PhysicsStep);
    // If a step were 0.02 s, 0.05 s saved up would run two steps and leave 0.01 s, an
    // interpolation of 0.5. After the cap at most one whole step is left, so the factor stays
    // within 1.
    time.inPhysicsStep = false;
    time.deltaTime = frameDelta;
    time.physicsInterpolation = static_cast<float>(physicsAccumulator / Time::PhysicsStep);
}

/// The order of a frame. Everything the game does happens in one of these lines.
void Engine::RunFrame(double realSeconds) {
    AdvanceClocks(realSeconds);
    input->BeginFrame(time.unscaledTime);
    if (ui) ui->DispatchInput();
    if (http) http->Poll();
    RunPhysicsSteps();
    // Needed even after the physics steps: a short frame may run none, and the last step may have
    // made objects.
    world->StartPending();
    world->RunUpdate();
    scheduler.RunFrame();
    tweens->Update();
    Ticked.Raise();
    world->RunLateUpdate();
    physics->Interpolate(time.physicsInterpolation);
    if (ui) ui->LayOut();
    if (drawing) Rendering.Raise();
    physics->EndRender();
    // Unscaled, so sound goes on while the time scale is 0.
    if (audio) audio->Update(time.unscaledDeltaTime);
    scheduler.RunEndOfFrame();
    world->EndFrame();
    scheduler.Collect();
}

void Engine::RunFor(double seconds, double frameSeconds) {
    // The tiny margin absorbs rounding: sixty additions of 1/60 may end just under 1.0 and would
    // otherwise buy a 61st frame. `frameSeconds` must be above zero, or t stands still.
    for (double t = 0.0; t + 1e-9 < seconds && !quitRequested; t += frameSeconds) RunFrame(frameSeconds);
}

void Engine::SetFocus(bool value) {
    if (focused == value) return;
    focused = value;
    // Keys and fingers held when the focus left will never see their release.
    if (!focused) input->QueueReleaseAll();
    FocusChanged.Raise(value);
}

// Preferences are saved whenever the app may not come back: sent away, or quitting.

void Engine::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    // Raised before the save, so what listeners store in the preferences is written too.
    Paused.Raise(value);
    if (value && preferences) (void)preferences->Save();
}

void Engine::SetScreen(const Screen& value) {
    if (screen == value) return;
    screen = value;
    renderer->SetTargetSize(screen.width, screen.height);
    ScreenChanged.Raise(screen);
}

void Engine::Render() {
    // Drawn as the frame would be: bodies between their last two steps.
    physics->Interpolate(time.physicsInterpolation);
    if (ui) ui->LayOut();
    Rendering.Raise();
    physics->EndRender();
}

void Engine::Quit() {
    if (quitRequested) return;
    // Set before the signal, so a listener that calls Quit again returns at once.
    quitRequested = true;
    Quitting.Raise();
    if (preferences) (void)preferences->Save();
}

}  // namespace engine
