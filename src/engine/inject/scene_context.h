#pragma once

#include "engine/inject/context.h"
#include "engine/scene/component.h"

namespace engine {

/// The injection context of one scene: a component on one of the scene's root objects. When the scene
/// is built, before any of its objects wakes, the application context builds this context's container
/// (a child of the application's) from its installers (those added to it, then installer components on
/// its object) and injects every object of the scene from it. Objects built later in the scene
/// (templates, spawns) are injected from it too. Its container ends with it, when the scene unloads.
class SceneContext final : public Component, public Context {
public:
    /// The context of `scene` (the first on one of its root objects), or nullptr.
    static SceneContext* Find(const Scene& scene);
    /// Builds the container under `parent`; done by the application context, once.
    void Build(Container* parent);
    /// Ends the object contexts of `scene`, innermost first (their containers hang below the scene's).
    static void EndObjectContexts(const Scene& scene);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace engine
