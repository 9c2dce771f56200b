/*
 * Runs a component's lifecycle hooks and keeps the flags that record how far it has got. Call is
 * the single gate here: it updates the flag, runs the virtual hook and logs what that throws.
 * SetEnabled goes through it, while the base frame hooks do the reverse and tell the world that
 * the component needs no such visits. Lookups, routines and destruction are passed on to the
 * object, scheduler and world.
 */
#include "engine/scene/component.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// The names must stay in the order of Component::Hook, whose value is the index: Hook::Update is 4
// and gives "OnUpdate".
const char* HookName(int hook) {
    static const char* names[] = {"OnCreate", "OnEnable",     "OnStart",   "OnPhysicsStep",
                                  "OnUpdate", "OnLateUpdate", "OnDisable", "OnDestroy"};
    return names[hook];
}
}  // namespace

Scene& Component::GetScene() const {
    return object->GetScene();
}
World& Component::GetWorld() const {
    return object->GetWorld();
}
Engine& Component::GetEngine() const {
    return object->GetEngine();
}
const Time& Component::GetTime() const {
    return GetEngine().GetTime();
}

// Already false inside OnDisable, since Call clears the flag before running the hook.
bool Component::IsActiveAndEnabled() const {
    return live;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before creation only the wish is stored; once destruction is pending, no hook runs from
    // here.
    if (!created || pendingDestroy) return;
    if (value && object->ActiveInHierarchy() && !live)
        Call(Hook::Enable);
    else if (!value && live)
        Call(Hook::Disable);
}

void Component::Destroy() {
    GetWorld().ScheduleDestroy(*this);
}

RoutineHandle Component::StartRoutine(Task<> routine, std::string_view name) {
    std::string label = name.empty() ? DebugName() : fmt::format("{} ({})", name, DebugName());
    return GetEngine().GetScheduler().Start(*this, std::move(routine), label);
}

void Component::StopRoutines() {
    GetEngine().GetScheduler().StopOwnedBy(Watch());
}

std::string Component::DebugName() const {
    // typeid of *this names the derived class; "?" stands in until the component is attached to an
    // object.
    return fmt::format("{}/{}", object ? object->Name() : std::string("?"), Demangle(typeid(*this).name()));
}

void Component::OnPhysicsStep() {
    HookUnused(Hook::PhysicsStep);
}
void Component::OnUpdate() {
    HookUnused(Hook::Update);
}
void Component::OnLateUpdate() {
    HookUnused(Hook::LateUpdate);
}

void Component::OnTriggerStay(Collider& /*other*/) {
    if (ignoresTriggerStay) return;
    // Set even without an object, so later calls return early.
    ignoresTriggerStay = true;
    if (object) GetWorld().LeaveWalk(*this, 3);
}

void Component::HookUnused(Hook hook) {
    // Maps PhysicsStep, Update and LateUpdate (3, 4, 5) to walks 0, 1 and 2.
    if (object) GetWorld().LeaveWalk(*this, static_cast<int>(hook) - static_cast<int>(Hook::PhysicsStep));
}

void Component::Call(Hook hook) {
    // Flags change before the hook runs, so a hook that calls back sees the new state:
    // SetEnabled(false) inside OnEnable finds live true and runs OnDisable at once. They also stay
    // changed if the hook throws.
    switch (hook) {
        case Hook::Create:
            created = true;
            break;
        case Hook::Enable:
            live = true;
            break;
        case Hook::Start:
            started = true;
            break;
        case Hook::Disable:
            live = false;
            break;
        case Hook::Destroy:
            destroyed = true;
            break;
        default:
            break;
    }
    try {
        switch (hook) {
            case Hook::Create:
                OnCreate();
                break;
            case Hook::Enable:
                OnEnable();
                break;
            case Hook::Start:
                OnStart();
                break;
            case Hook::PhysicsStep:
                OnPhysicsStep();
                break;
            case Hook::Update:
                OnUpdate();
                break;
            case Hook::LateUpdate:
                OnLateUpdate();
                break;
            case Hook::Disable:
                OnDisable();
                break;
            case Hook::Destroy:
                OnDestroy();
                break;
        }
    } catch (...) {
        Log::Exception(fmt::format("{} of {}", HookName(static_cast<int>(hook)), DebugName()));
    }
}

}  // namespace engine
