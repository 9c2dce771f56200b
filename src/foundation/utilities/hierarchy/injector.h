#pragma once

namespace engine {
class Container;
class Object;
}  // namespace engine

namespace Lumiro::Utilites {

/// Injects objects made outside a container's factories (placed in a scene, or spawned by hand). The
/// container must outlive it.
class Injector {
public:
    explicit Injector(engine::Container& diContainer) : diContainer(diContainer) {}

    /// When the object or an active descendant carries an object context, injects only that context's
    /// object (the first found, from its own container built under this one). Otherwise injects every
    /// injectable component of the object and its subtree that has not been injected yet.
    void InjectInto(engine::Object& gameObject);

private:
    engine::Container& diContainer;
};

}  // namespace Lumiro::Utilites
