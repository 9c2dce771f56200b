#pragma once

#include "engine/inject/context.h"
#include "engine/scene/component.h"

namespace engine {

/// An injection context of its own for one object and its subtree (a character, a level, a room): a
/// component on the object, usually put there by its template. When a container injects the object,
/// this context builds a child container of that one from its installers (those added to it, then
/// installer components on its object) and injects the object and its subtree from it. Its container
/// ends with it, when the object is destroyed.
class ObjectContext final : public Component, public Context {
public:
    /// Builds the container under `parent`; done by the injecting container, once.
    void Build(Container& parent);

protected:
    void OnDestroy() override;
};

}  // namespace engine
