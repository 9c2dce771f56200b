#pragma once

#include "foundation/kit/singletons/singleton_registry.h"

namespace Brindle {

/// A component class T with one instance for the whole run of a world, kept across scene loads: the
/// first T created wins, later copies (the same object placed again in a scene loaded later) destroy
/// themselves. Found or made on first use. Derive as `class Flags : public PersistentSingleton<Flags>`.
///
/// The instance belongs to the world the component lives in; pass that world (a component's GetWorld()).
template <class T>
class PersistentSingleton : public engine::Component {
public:
    /// Moves the object to the top level (keeping its world placement) when it registers.
    bool AutoUnparentOnAwake = true;

    [[nodiscard]] static bool HasInstance(engine::World& world) { return TryGetInstance(world) != nullptr; }
    /// The instance, or nullptr; never makes one.
    [[nodiscard]] static T* TryGetInstance(engine::World& world) {
        return SingletonRegistry::Of(world).template Get<T>();
    }
    /// The instance; found among the loaded scenes or made when there is none.
    [[nodiscard]] static T& Instance(engine::World& world) { return SingletonRegistry::Instance<T>(world); }

protected:
    /// A derived class that overrides this must call it, or it never registers itself.
    void OnCreate() override { InitializeSingleton(); }

    virtual void InitializeSingleton() {
        auto& registry = SingletonRegistry::Of(GetWorld());
        engine::Object& object = GetObject();
        if (AutoUnparentOnAwake && object.Parent()) object.SetParent(nullptr, true);
        T* current = registry.template Get<T>();
        if (!current || current == this) {
            registry.template Set<T>(dynamic_cast<T*>(this));
            GetWorld().KeepAcrossScenes(object);
        } else {
            object.Destroy();
        }
    }
};

}  // namespace Brindle
