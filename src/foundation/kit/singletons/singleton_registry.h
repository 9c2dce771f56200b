#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace Brindle {

/// The instances of the singleton components of one world, by class. It lives in the world (World::Slot),
/// so a new engine starts with none. An entry reads as absent once its object has been destroyed.
class SingletonRegistry {
public:
    [[nodiscard]] static SingletonRegistry& Of(engine::World& world) {
        return world.Slot<SingletonRegistry>();
    }

    template <class T>
    [[nodiscard]] T* Get() const {
        auto it = instances.find(std::type_index(typeid(T)));
        if (it == instances.end()) return nullptr;
        return static_cast<T*>(it->second.Get());
    }
    /// Stores `instance` (or nothing, for nullptr) as the instance of T.
    template <class T>
    void Set(T* instance) {
        instances[std::type_index(typeid(T))] = engine::Handle<engine::Component>(instance);
    }

    /// The registered T; else the first live, active T in the loaded scenes, which is registered; else a
    /// new one (see FindOrCreate).
    template <class T>
    static T& Instance(engine::World& world) {
        auto& registry = Of(world);
        if (T* t = registry.Get<T>()) return *t;
        T& made = FindOrCreate<T>(world);
        if (T* t = registry.Get<T>()) return *t;  // its creation hook registered it
        registry.Set<T>(&made);
        return made;
    }

    /// The first live, active T in the loaded scenes; failing that, a new object named after T with
    /// " Auto-Generated" and a T on it, made in the active scene. Adding the component runs its creation
    /// hook at once (outside a build scope), which registers it.
    template <class T>
    static T& FindOrCreate(engine::World& world) {
        if (T* found = world.FindFirst<T>()) return *found;
        engine::Object& object = world.ActiveScene().CreateObject(engine::TypeName<T>() + " Auto-Generated");
        return object.Add<T>();
    }

private:
    std::unordered_map<std::type_index, engine::Handle<engine::Component>> instances;
};

}  // namespace Brindle
