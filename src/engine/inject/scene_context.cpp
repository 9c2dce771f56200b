#include "engine/inject/scene_context.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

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

void SceneContext::OnDestroy() {
    EndContainer();
}

}  // namespace engine
