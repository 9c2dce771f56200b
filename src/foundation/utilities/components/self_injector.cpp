/*
 * Looks up an injection context when the object starts and injects the object from it.
 */
#include "foundation/utilities/components/self_injector.h"

#include "engine/inject/scene_context.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "foundation/utilities/hierarchy/injector.h"

namespace Lumiro::Utilites {

void SelfInjector::OnStart() {
    engine::World& world = GetWorld();
    engine::SceneContext* context = engine::SceneContext::Find(world.ActiveScene());
    // Tried only when the active scene has no context; one found there but not yet built ends the
    // attempt.
    if (!context) context = engine::SceneContext::Find(world.PersistentScene());
    if (!context || !context->IsBuilt()) return;
    Injector(context->GetContainer()).InjectInto(GetObject());
}

}  // namespace Lumiro::Utilites
