#pragma once

#include "foundation/kit/singletons/singleton_registry.h"

namespace Brindle {

/// A component class T reachable through one instance per scene: the last T created replaces the
/// instance, nothing is destroyed, and the instance goes with its scene. Found or made on first use.
/// Derive as `class RoomCamera : public Singleton<RoomCamera>`.
template <class T>
class Singleton : public engine::Component {
public:
    [[nodiscard]] static bool HasInstance(engine::World& world) { return TryGetInstance(world) != nullptr; }
    [[nodiscard]] static T* TryGetInstance(engine::World& world) {
        return SingletonRegistry::Of(world).template Get<T>();
    }
    [[nodiscard]] static T& Instance(engine::World& world) { return SingletonRegistry::Instance<T>(world); }

protected:
    /// A derived class that overrides this must call it, or it never registers itself.
    void OnCreate() override { InitializeSingleton(); }

    virtual void InitializeSingleton() {
        SingletonRegistry::Of(GetWorld()).template Set<T>(dynamic_cast<T*>(this));
    }
};

}  // namespace Brindle
