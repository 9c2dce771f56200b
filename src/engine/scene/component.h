#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"

namespace engine {

class Object;
class Scene;
class World;
class Engine;
class Collider;
struct Collision;
struct Time;

/// A piece of behaviour on an object. The object owns it; others hold a Handle.
///
/// Hooks, in the order the engine calls them (each failure is caught, logged, and the frame goes on):
///  1. OnCreate      once, when the component first belongs to an object that is active in the hierarchy,
///                   after the object (or the scene or template it came with) has been built and injected;
///  2. OnEnable      each time it becomes enabled and active (right after OnCreate the first time);
///  3. OnStart       once, before its first physics step or frame update while enabled;
///  4. OnPhysicsStep each fixed step of Time::PhysicsStep (0.02 s) of game time, before the world steps;
///     contact hooks (OnTriggerEnter/Stay/Exit, OnCollisionEnter/Stay/Exit) after the world stepped;
///  5. OnUpdate      once a frame; OnLateUpdate after every OnUpdate, routine and tween of the frame;
///  6. OnDisable     each time it stops being enabled and active (also before destruction);
///  7. OnDestroy     once, at the end of the frame in which it or its object was destroyed, if it was
///  created.
/// Disabled components and components of inactive objects get no hooks but OnEnable.
///
/// Routines started with StartRoutine end with the component; so do signal subscriptions made with
/// Connect(*this, ...), tweens and delayed calls that it starts.
///
/// The frame walks only the components whose class overrides OnPhysicsStep, OnUpdate or OnLateUpdate: the
/// base versions do nothing but take the component (and every later one of its class) off that walk, so an
/// override never calls them.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    [[nodiscard]] Object& GetObject() const { return *object; }
    [[nodiscard]] Scene& GetScene() const;
    [[nodiscard]] World& GetWorld() const;
    [[nodiscard]] Engine& GetEngine() const;
    [[nodiscard]] const Time& GetTime() const;

    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, created, and its object active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    /// Destroys this component at the end of the frame.
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return pendingDestroy; }

    [[nodiscard]] LifeWatch Watch() const { return life.Watch(); }

    /// Starts a routine that ends with this component (and when StopRoutines is called).
    RoutineHandle StartRoutine(Task<> routine, std::string_view name = {});
    void StopRoutines();

    /// A readable name for logs: the object's name and the component's type.
    [[nodiscard]] std::string DebugName() const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Contact hooks, called by the physics world after a step. `other` is the collider touched.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// The base version takes the component's class off the stays, as for the frame's hooks.
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class Object;
    friend class World;

    enum class Hook { Create, Enable, Start, PhysicsStep, Update, LateUpdate, Disable, Destroy };
    void Call(Hook hook);
    /// The class leaves `hook` (PhysicsStep, Update or LateUpdate) to the base: no walk needs to visit it.
    void HookUnused(Hook hook);

public:
    /// Whether its class is known to leave OnTriggerStay to the base (contacts skip it then).
    [[nodiscard]] bool IgnoresTriggerStay() const { return ignoresTriggerStay; }

private:
    Object* object = nullptr;
    LifeToken life;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;  ///< Between OnEnable and OnDisable.
    bool pendingDestroy = false;
    bool destroyed = false;
    std::ptrdiff_t registryIndex = -1;  ///< Place in the world's registry while created.
    /// Place in the world's walks of OnPhysicsStep, OnUpdate and OnLateUpdate; -1 when not on one.
    std::ptrdiff_t walkIndex[3] = {-1, -1, -1};
    bool ignoresTriggerStay = false;
};

}  // namespace engine
