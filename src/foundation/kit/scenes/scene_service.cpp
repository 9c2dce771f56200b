/*
 * Changes scenes in a fixed order: an empty scene and the release of unused art, the transition
 * copy, the music, the wanted scene, then the transition's exit. LoadScene starts this on the
 * scheduler and returns at once, while LoadSceneAsync can be awaited and passes a load failure on
 * to its caller.
 */
#include "foundation/kit/scenes/scene_service.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/kit/scenes/scene_transition.h"

namespace Brindle {

SceneService::SceneService(engine::Engine& engine) : SceneService(engine, Settings{}) {}

SceneService::SceneService(engine::Engine& engine, Settings settings, std::string name)
    : Service(std::move(name)), engine(engine), settings(std::move(settings)) {}

void SceneService::LoadScene(std::shared_ptr<const SceneData> sceneData) {
    // Built before the pointer is moved into the task, after which sceneData is null.
    std::string what = "loading scene " + (sceneData ? sceneData->Name() : std::string("(none)"));
    engine.GetScheduler().Start(LoadSceneAsync(std::move(sceneData), true), what);
}

engine::Task<> SceneService::LoadSceneAsync(std::shared_ptr<const SceneData> sceneData, bool unload) {
    if (!sceneData) throw std::invalid_argument("LoadSceneAsync needs a scene description");
    engine::World& world = engine.GetWorld();
    // The reference stays valid across the waits because the coroutine holds its own sceneData
    // pointer.
    const std::string& name = sceneData->Name();
    engine::Log::Info("<color=#00FFFF>Begin loading scene: [{}]...</color>", name);

    if (unload) {
        // With the empty scene in place first, the previous scene no longer holds its art when
        // ReleaseUnused runs.
        engine::Task<> empty = world.LoadSceneAsync(settings.emptySceneName);
        co_await empty;
        co_await engine::NextFrame();  // the load is seen as done on the frame after it
        engine::Log::Info("<color=#FFFF00>Empty scene loaded. Now unloading previous scene...</color>");
        co_await engine::NextFrame();
        // Art goes here; sound clips leave the audio cache by themselves once nothing holds them.
        engine.GetRenderer().Art().ReleaseUnused();
    }

    engine::Handle<SceneTransition> transition;
    engine::Handle<engine::Object> copyObject;
    if (!sceneData->Transition().empty()) {
        engine::Object& copy = world.Instantiate(sceneData->Transition());
        // Kept at once: the world loads a scene at the end of the frame that asks for it, before the
        // copy's first frame.
        world.KeepAcrossScenes(copy);
        copyObject = copy;
        transition = copy.GetInChildren<SceneTransition>();
        if (SceneTransition* t = transition.Get()) {
            // Started as a routine and not awaited, so the entering plays while the scene loads.
            t->StartRoutine(t->Enter(), "scene transition enter");
        } else {
            engine::Log::Error("Template \"{}\" has no SceneTransition: loading without one",
                               sceneData->Transition());
            // With no transition found, its handle stays empty and the exit step below is skipped.
            copy.Destroy();
        }
    }

    if (sceneData->Music() && settings.musicService) settings.musicService->PlayMainMusic(sceneData->Music());

    std::exception_ptr failure;
    try {
        engine::Task<> load = world.LoadSceneAsync(name);
        co_await load;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The copy was kept across scenes, so no scene load would clear it away; it is removed
        // before the failure is passed on.
        if (engine::Object* copy = copyObject.Get()) copy->Destroy();
        std::rethrow_exception(failure);
    }
    co_await engine::NextFrame();

    // Both handles are read again after the waits, since the copy may have gone meanwhile. It is
    // destroyed only once Exit has finished.
    if (SceneTransition* t = transition.Get()) {
        engine::Task<> exit = t->Exit();
        co_await exit;
        if (engine::Object* copy = copyObject.Get()) copy->Destroy();
    }
    engine::Log::Info("<color=#00FFFF>Scene: [{}] loaded.</color>", name);
    co_await engine::NextFrame();
}

}  // namespace Brindle
