/*
 * Makes one injection per call: the return after the context branch keeps the container held here
 * from also injecting the outer object.
 */
#include "foundation/utilities/hierarchy/injector.h"

#include "engine/inject/container.h"
#include "engine/inject/object_context.h"
#include "engine/scene/object.h"

namespace Lumiro::Utilites {

void Injector::InjectInto(engine::Object& gameObject) {
    if (auto* context = gameObject.GetInChildren<engine::ObjectContext>()) {
        diContainer.Inject(context->GetObject());
        return;
    }
    diContainer.Inject(gameObject);
}

}  // namespace Lumiro::Utilites
