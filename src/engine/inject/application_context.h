#pragma once

#include "engine/core/lifetime.h"
#include "engine/inject/context.h"
#include "engine/scene/handle.h"

namespace engine {

class Engine;
class Object;
class Scene;
class SceneContext;

/// The injection context of the whole run: its container is the parent of every scene's, and what it
/// binds (the level catalogue, say) lives across scene changes. Make one right after the engine, add its
/// installers, and end it before the engine (it ends the scene and object contexts below it first).
///
/// It also injects everything the world builds: every new root of a scene build or a template instance
/// is injected, before it wakes, from the nearest built ObjectContext above it, else from its scene's
/// SceneContext (built on the spot the first time), else from the application's container.
class ApplicationContext final : public Context {
public:
    explicit ApplicationContext(Engine& engine);
    ~ApplicationContext() override;

    /// Runs the installers (once). The first scene build does it if it was not done before.
    void Build();
    /// The container that serves `object` (see above).
    Container& ContainerFor(Object& object);

private:
    void Prepare(Object& root);
    SceneContext* ContextOf(const Scene& scene);

    Engine& engine;
    LifeToken life;
    const Scene* cachedScene = nullptr;
    Handle<SceneContext> cachedContext;
};

}  // namespace engine
