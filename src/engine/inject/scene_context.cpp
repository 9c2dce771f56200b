/*
 * Finds the context on a scene's root objects, builds its container and takes it down in
 * OnDestroy. Object contexts must end before the scene's own, which is why OnDestroy calls
 * EndObjectContexts ahead of End.
 */
#include "engine/inject/scene_context.h"

#include "engine/host/engine.h"
#include "engine/inject/object_context.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

// Looks only at the roots themselves, not at their children; the first match in root order wins.
SceneContext* SceneContext::Find(const Scene& scene) {
    for (size_t i = 0; i < scene.RootCount(); ++i)
        if (auto* context = scene.Root(i).Get<SceneContext>()) return context;
    return nullptr;
}

void SceneContext::Build(Container* parent) {
    std::vector<Installer*> more = GetObject().GetAll<Installer>();
    BuildContainer(parent, fmt::format("the container of scene \"{}\"", GetScene().Name()), &GetWorld(),
                   GetEngine().Ticked, more);
}

void SceneContext::OnCreate() {
    if (!IsBuilt())
        Log::Error(
            "The scene context of \"{}\" was never built: make an ApplicationContext on the engine "
            "before building scenes",
            GetScene().Name());
}

void SceneContext::EndObjectContexts(const Scene& scene) {
    // The test reads i before lowering it, so the unsigned index ends cleanly at 0 and an empty
    // scene makes no pass.
    for (size_t i = scene.RootCount(); i-- > 0;) {
        auto contexts = scene.Root(i).GetAllInChildren<ObjectContext>(true);
        // Parents come before children in the list: end from the back.
        for (auto it = contexts.rbegin(); it != contexts.rend(); ++it) (*it)->End();
    }
}

void SceneContext::OnDestroy() {
    EndObjectContexts(GetScene());
    End();
}

}  // namespace engine
