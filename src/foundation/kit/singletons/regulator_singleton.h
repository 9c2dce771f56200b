#pragma once

#include "engine/core/time.h"
#include "foundation/kit/singletons/singleton_registry.h"

namespace Brindle {

/// A component class T kept across scene loads where the newest instance wins: each new T destroys
/// every older one (at the end of the frame). Found or made on first use.
template <class T>
class RegulatorSingleton : public engine::Component {
public:
    [[nodiscard]] static bool HasInstance(engine::World& world) {
        return SingletonRegistry::Of(world).Get<T>() != nullptr;
    }
    [[nodiscard]] static T& Instance(engine::World& world) { return SingletonRegistry::Instance<T>(world); }

    /// Game seconds since the start at which this one registered; older ones give way to it.
    [[nodiscard]] double InitializationTime() const { return initializationTime; }

protected:
    void OnCreate() override { InitializeSingleton(); }

    virtual void InitializeSingleton() {
        initializationTime = GetTime().time;
        GetWorld().KeepAcrossScenes(GetObject());
        for (T* other : GetWorld().FindAll<T>())
            if (other->InitializationTime() < initializationTime) other->GetObject().Destroy();
        // An older instance destroyed above counts until the end of the frame; after that the next
        // Instance() finds the newest by search.
        auto& registry = SingletonRegistry::Of(GetWorld());
        if (!registry.Get<T>()) registry.Set<T>(dynamic_cast<T*>(this));
    }

private:
    double initializationTime = 0.0;
};

}  // namespace Brindle
