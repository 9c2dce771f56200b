/*
 * Injects each new root the world prepares, from the container nearest to it. The world's prepare
 * hook calls Prepare, which takes a container from ContainerFor, building the application's and
 * the scene's on the way if needed, and hands it the root. Teardown runs from the innermost
 * contexts outwards.
 */
#include "engine/inject/application_context.h"

#include "engine/host/engine.h"
#include "engine/inject/object_context.h"
#include "engine/inject/scene_context.h"

namespace engine {

ApplicationContext::ApplicationContext(Engine& e) : engine(e) {
    // The world keeps its prepare hooks: this one goes quiet when the context ends.
    engine.GetWorld().AddPrepareHook([this, alive = life.Watch()](Object& root) {
        if (alive.Alive()) Prepare(root);
    });
}

ApplicationContext::~ApplicationContext() {
    life.End();
    // The scenes' containers hang below this one: end them first.
    for (Scene* scene : {&engine.GetWorld().ActiveScene(), &engine.GetWorld().PersistentScene()}) {
        // Object containers go before the scene's, since a child container keeps a plain pointer
        // to its parent.
        SceneContext::EndObjectContexts(*scene);
        for (size_t i = 0; i < scene->RootCount(); ++i)
            for (SceneContext* context : scene->Root(i).GetAll<SceneContext>()) context->End();
    }
    End();
}

void ApplicationContext::Build() {
    BuildContainer(nullptr, "the application container", &engine.GetWorld(), engine.Ticked);
}

SceneContext* ApplicationContext::ContextOf(const Scene& scene) {
    // A scene with no context is searched again on each call.
    if (cachedScene != &scene || !cachedContext) {
        cachedScene = &scene;
        cachedContext = SceneContext::Find(scene);
    }
    return cachedContext.Get();
}

Container& ApplicationContext::ContainerFor(Object& object) {
    Build();
    // Starts at the parent: a context on the object itself is left to Container::Inject, which
    // builds it under the container returned here.
    for (Object* o = object.Parent(); o; o = o->Parent())
        if (auto* context = o->Get<ObjectContext>(); context && context->IsBuilt())
            return context->GetContainer();
    if (SceneContext* context = ContextOf(object.GetScene())) {
        if (!context->IsBuilt()) context->Build(&GetContainer());
        return context->GetContainer();
    }
    return GetContainer();
}

void ApplicationContext::Prepare(Object& root) {
    ContainerFor(root).Inject(root);
}

}  // namespace engine
