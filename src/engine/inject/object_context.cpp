/*
 * Builds one object's container from the installers found on that object, names it after the
 * object and ends it in OnDestroy.
 */
#include "engine/inject/object_context.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"

namespace engine {

void ObjectContext::Build(Container& parent) {
    std::vector<Installer*> more = GetObject().GetAll<Installer>();
    BuildContainer(&parent, fmt::format("the container of object \"{}\"", GetObject().Name()), &GetWorld(),
                   GetEngine().Ticked, more);
}

void ObjectContext::OnDestroy() {
    End();
}

}  // namespace engine
