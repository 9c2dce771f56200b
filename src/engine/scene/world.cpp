/*
 * Takes objects from construction to destruction and runs the frame's hooks over their components.
 * New objects collect in `built` while a BuildScope is open and are prepared and woken when the
 * outermost one closes; waking registers components in the registry and the walks and queues them
 * for Start. Destroy requests and scene loads are queued too, and EndFrame carries them out,
 * destruction first. A destroyed component leaves null slots behind, so the indexes stored in
 * other components stay right until CompactRegistry renumbers them.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/log.h"

namespace engine {

// The scenes receive a world that is still being constructed; that works because the Scene
// constructor only stores the reference.
World::World(Engine& owner)
    : engine(owner),
      active(std::make_unique<Scene>(*this, "")),
      persistent(std::make_unique<Scene>(*this, "KeptAcrossScenes")) {}

// Clearing in the destructor body lets the destroy hooks run while the members, `slots` among
// them, still exist.
World::~World() {
    Clear();
}

// --- building and waking -----------------------------------------------------------------------------

World::BuildScope::BuildScope(World& w) : world(w) {
    ++world.buildDepth;
}

World::BuildScope::~BuildScope() {
    // Only the outermost scope does the work. A template instantiated inside a scene builder drops
    // the depth from 2 to 1 here, and its objects wait for the scene's own scope.
    if (--world.buildDepth > 0) return;
    // The depth is already 0, so a hook below that instantiates something opens a new outermost
    // scope. Taking the list first keeps that scope from handling this one's objects or changing
    // the vector under the loops.
    auto made = std::move(world.built);
    world.built.clear();
    std::vector<Object*> roots;
    for (auto& h : made) {
        Object* o = h.Get();
        if (!o) continue;
        // An object whose parent is also new is reached through that parent, so hooks get just the
        // top of each new tree. A new child under an older parent counts as a top.
        bool parentAlsoNew =
            o->Parent() && std::any_of(made.begin(), made.end(), [&](const Handle<Object>& other) {
                return other.Get() == o->Parent();
            });
        if (!parentAlsoNew) roots.push_back(o);
    }
    for (Object* root : roots)
        for (auto& hook : world.prepareHooks) {
            try {
                // An exception is logged and the remaining hooks and roots still get their turn;
                // escaping from a destructor it would end the program.
                hook(*root);
            } catch (...) {
                Log::Exception(fmt::format("preparing {}", root->Name()));
            }
        }
    // The handles are read again because a prepare hook or an earlier wake may have destroyed an
    // object. Children are in this list themselves, which is why Wake need not descend.
    for (auto& h : made)
        if (Object* o = h.Get(); o && o->ActiveInHierarchy() && !o->IsDestroyed()) world.Wake(*o);
}

void World::OnObjectCreated(Object& object) {
    if (Building()) built.emplace_back(&object);
}

void World::OnComponentAdded(Component& component) {
    ++componentsAdded;
    Object& o = component.GetObject();
    if (Building()) {
        // The object's scope wakes it; an object made before the scope wakes its new component now.
        if (std::any_of(built.begin(), built.end(), [&](const Handle<Object>& h) { return h.Get() == &o; }))
            return;
    }
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    component.Call(Component::Hook::Create);
    Register(component);
    // OnCreate may have disabled the component, destroyed it or deactivated its object, so the
    // state is checked again before OnEnable.
    if (component.enabled && !component.pendingDestroy && o.ActiveInHierarchy()) {
        component.Call(Component::Hook::Enable);
        pendingStart.push_back(&component);
    }
}

/// Creates and enables the components of one object (not its children: RefreshActive walks those).
void World::Wake(Object& object) {
    // Loops by index and rereads the size because a hook may add components to this object, which
    // can reallocate the vector.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component* c = object.components[i].get();
        if (c->pendingDestroy) continue;
        if (!c->created) {
            c->Call(Component::Hook::Create);
            Register(*c);
        }
        // The separate flags let an object be woken more than once: a component that was created
        // earlier gets only OnEnable, and one that has started is not queued for Start again.
        if (c->enabled && !c->live && object.ActiveInHierarchy() && !c->pendingDestroy) {
            c->Call(Component::Hook::Enable);
            if (!c->started) pendingStart.push_back(c);
        }
    }
}

void World::AddPrepareHook(std::function<void(Object&)> hook) {
    prepareHooks.push_back(std::move(hook));
}

// --- templates ---------------------------------------------------------------------------------------

void World::RegisterTemplate(std::string name, TemplateBuilder builder) {
    templates[std::move(name)] = std::move(builder);
}

bool World::HasTemplate(std::string_view name) const {
    return templates.find(name) != templates.end();
}

Object& World::Instantiate(std::string_view templateName, const Placement& placement) {
    auto it = templates.find(templateName);
    if (it == templates.end())
        throw std::invalid_argument(fmt::format("no template named \"{}\"", templateName));
    // The name is checked before this point, so an unknown template leaves no half-made object.
    // The scope closes after the return expression, once position and rotation are set, so
    // OnCreate already sees the final placement.
    BuildScope scope(*this);
    std::string name(templateName);
    Object& root = placement.parent ? placement.parent->CreateChild(name) : active->CreateObject(name);
    it->second(root);
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
    return root;
}

// --- scenes ------------------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
    sceneBuilders[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return sceneBuilders.find(name) != sceneBuilders.end();
}

Task<> World::LoadSceneAsync(std::string name) {
    CompletionSource<> done;
    if (!HasScene(name)) {
        Log::Error("No scene named \"{}\" is registered", name);
        done.SetCanceled();
    } else {
        pendingLoads.push_back({std::move(name), done});
    }
    co_await done.Wait();
}

void World::LoadScene(std::string name) {
    if (!HasScene(name)) {
        Log::Error("No scene named \"{}\" is registered", name);
        return;
    }
    pendingLoads.push_back({std::move(name), CompletionSource<>{}});
}

void World::KeepAcrossScenes(Object& object) {
    Object* root = &object.Root();
    // Without this return, an object that is already kept would be detached and moved to the end
    // of the list.
    if (&root->GetScene() == persistent.get()) return;
    std::unique_ptr<Object> moved;
    root->DetachFromParent(moved);
    // The whole tree must point at the persistent scene, because PerformLoad frees the scene it
    // came from.
    moved->ForEachInTree([this](Object& o) { o.scene = persistent.get(); });
    persistent->roots.push_back(std::move(moved));
}

void World::AddLoadHook(LoadHookTime when, std::function<void()> hook) {
    // A queued load is enough to make a BeforeFirstScene hook run at once; an AfterFirstScene hook
    // waits until a load has been counted.
    bool passed = when == LoadHookTime::BeforeFirstScene ? scenesLoaded > 0 || IsLoading() : scenesLoaded > 0;
    if (passed) {
        RunHook(hook, "run-on-load hook");
        return;
    }
    (when == LoadHookTime::BeforeFirstScene ? beforeFirstScene : afterFirstScene).push_back(std::move(hook));
}

void World::RunHook(const std::function<void()>& hook, std::string_view what) {
    try {
        hook();
    } catch (...) {
        Log::Exception(what);
    }
}

void World::PerformLoad(const std::string& name) {
    // The list is emptied before its hooks run, so no hook can change the list being looped over
    // and a later load does not repeat them.
    if (scenesLoaded == 0)
        for (auto& hook : std::exchange(beforeFirstScene, {})) RunHook(hook, "run-on-load hook");
    SceneUnloading.Raise(*active);
    // Destroy the old scene's objects, hooks first, while everything can still see everything.
    for (auto& root : active->roots) DestroySubtreeHooks(*root);
    // The components reached above have null registry slots by now, so compaction does not touch
    // them and their memory can be freed after it.
    auto old = std::move(active);
    CompactRegistry();
    old.reset();
    // The new scene becomes active before its builder runs, so an Instantiate without a parent
    // inside the builder lands in it.
    active = std::make_unique<Scene>(*this, name);
    {
        // This block ends before SceneLoaded is raised, so listeners meet prepared and woken
        // objects. If the builder throws, what it made so far is still woken and the load still
        // counts.
        BuildScope scope(*this);
        try {
            sceneBuilders.at(name)(*active);
        } catch (...) {
            Log::Exception(fmt::format("building scene {}", name));
        }
    }
    SceneLoaded.Raise(*active);
    if (++scenesLoaded == 1)
        for (auto& hook : std::exchange(afterFirstScene, {})) RunHook(hook, "run-on-load hook");
}

void World::Register(Component& c) {
    c.registryIndex = static_cast<std::ptrdiff_t>(registry.size());
    registry.push_back(&c);
    unsigned unused = 0;
    if (auto it = unusedHooks.find(std::type_index(typeid(c))); it != unusedHooks.end()) unused = it->second;
    // The bit after the last walk stands for trigger stays. A mask of binary 1010 sets this flag
    // and keeps the component out of walk 1, while it still joins walks 0 and 2.
    c.ignoresTriggerStay = (unused & (1u << walks.size())) != 0;
    for (size_t w = 0; w < walks.size(); ++w) {
        if (unused & (1u << w)) continue;
        c.walkIndex[w] = static_cast<std::ptrdiff_t>(walks[w].size());
        walks[w].push_back(&c);
    }
}

// Nulls the slots instead of erasing them, so other components' indexes stay valid. An index of -1
// means the component is not in that list, which makes a second call harmless to the lists.
void World::Unregister(Component& c) {
    if (c.registryIndex >= 0) {
        registry[static_cast<size_t>(c.registryIndex)] = nullptr;
        ++registryHoles;
    }
    c.registryIndex = -1;
    for (size_t w = 0; w < walks.size(); ++w) {
        if (c.walkIndex[w] >= 0) {
            walks[w][static_cast<size_t>(c.walkIndex[w])] = nullptr;
            ++registryHoles;
        }
        c.walkIndex[w] = -1;
    }
    if (!c.started) std::erase(pendingStart, &c);
}

void World::LeaveWalk(Component& c, int walk) {
    auto w = static_cast<size_t>(walk);
    // Recorded by class, so components of this class registered later skip the walk from the
    // start; those already in it stay until they leave themselves.
    unusedHooks[std::type_index(typeid(c))] |= 1u << w;
    // Walk 3 has no list, so for it only the bit is recorded.
    if (w >= walks.size() || c.walkIndex[w] < 0) return;
    walks[w][static_cast<size_t>(c.walkIndex[w])] = nullptr;
    c.walkIndex[w] = -1;
    ++registryHoles;
}

// Closes the holes in order and renumbers: [A, null, C] becomes [A, C] and C's index goes from 2
// to 1. It must not run during RunWalk, whose count is taken beforehand. A component in the
// registry and three walks leaves 4 holes; with 800 registry slots EndFrame compacts from 165
// holes on.
void World::CompactRegistry() {
    if (registryHoles == 0) return;
    registryHoles = 0;
    std::erase(registry, nullptr);
    for (size_t i = 0; i < registry.size(); ++i) registry[i]->registryIndex = static_cast<std::ptrdiff_t>(i);
    for (size_t w = 0; w < walks.size(); ++w) {
        std::erase(walks[w], nullptr);
        for (size_t i = 0; i < walks[w].size(); ++i)
            walks[w][i]->walkIndex[w] = static_cast<std::ptrdiff_t>(i);
    }
}

// --- destruction -------------------------------------------------------------------------------------

void World::ScheduleDestroy(Object& object) {
    if (object.pendingDestroy) return;
    // Marking the whole tree makes a later request for a descendant return early, since it goes
    // with this object.
    object.ForEachInTree([](Object& o) { o.pendingDestroy = true; });
    destroyObjects.emplace_back(&object);
}

void World::ScheduleDestroy(Component& component) {
    if (component.pendingDestroy) return;
    component.pendingDestroy = true;
    destroyComponents.emplace_back(&component);
}

/// OnDisable, then OnDestroy, of every component below `object`, children first; ends their tokens so that
/// handles read empty and no routine or subscription of theirs runs again.
void World::DestroySubtreeHooks(Object& object) {
    object.ForEachInTree([](Object& o) { o.pendingDestroy = true; });
    for (size_t i = 0; i < object.children.size(); ++i) DestroySubtreeHooks(*object.children[i]);
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        c.pendingDestroy = true;
        if (c.live) c.Call(Component::Hook::Disable);
    }
    // A second loop, so that the components of this object are disabled before the first OnDestroy
    // among them runs.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (c.created && !c.destroyed) c.Call(Component::Hook::Destroy);
        c.life.End();
        Unregister(c);
    }
    object.life.End();
}

void World::DestroyNow(Object& object) {
    // Hooks run while the object is still attached, so they can reach its parent; only then is
    // ownership taken and the memory freed.
    DestroySubtreeHooks(object);
    std::unique_ptr<Object> owned;
    object.DetachFromParent(owned);
    owned.reset();
}

void World::DestroyNow(Component& component) {
    if (component.live) component.Call(Component::Hook::Disable);
    if (component.created && !component.destroyed) component.Call(Component::Hook::Destroy);
    component.life.End();
    Unregister(component);
    auto& list = component.object->components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    // Erasing frees the component, so the reference must not be used after this.
    if (it != list.end()) list.erase(it);
}

void World::EndFrame() {
    // Destroying may destroy more (OnDestroy hooks); go until nothing is left.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        // Hooks may queue more while this batch runs, so the member list is emptied first and the
        // outer loop picks up the additions. Something destroyed earlier in the batch reads as
        // null through its handle.
        auto components = std::move(destroyComponents);
        destroyComponents.clear();
        for (auto& h : components)
            if (Component* c = h.Get()) DestroyNow(*c);
        auto objects = std::move(destroyObjects);
        destroyObjects.clear();
        for (auto& h : objects)
            if (Object* o = h.Get()) DestroyNow(*o);
    }
    // Walks skip the holes; closing them costs a pass over every component, worth it once they are many
    // (an effect destroyed a frame would otherwise cost a pass a frame).
    if (registryHoles > 64 + registry.size() / 8) CompactRegistry();
    if (!pendingLoads.empty()) {
        // Taken out first, so a load requested while this one is performed stays queued for the
        // next EndFrame.
        auto loads = std::move(pendingLoads);
        pendingLoads.clear();
        // Only the last request of a frame is loaded; earlier ones complete with it.
        PerformLoad(loads.back().name);
        for (auto& load : loads) load.done.SetResult();
    }
}

void World::Clear() {
    for (auto* scene : {active.get(), persistent.get()}) {
        if (!scene) continue;
        for (auto& root : scene->roots) DestroySubtreeHooks(*root);
        scene->roots.clear();
    }
    registry.clear();
    for (auto& walk : walks) walk.clear();
    pendingStart.clear();
    destroyObjects.clear();
    destroyComponents.clear();
    movedObjects.clear();
    drawMovedObjects.clear();
}

// --- the frame ---------------------------------------------------------------------------------------

void World::StartPending() {
    // Start may create further components; looping until the queue is empty starts those in the
    // same call.
    while (!pendingStart.empty()) {
        auto starting = std::move(pendingStart);
        pendingStart.clear();
        for (Component* c : starting)
            if (c && c->live && !c->started) c->Call(Component::Hook::Start);
    }
}

void World::RunWalk(int walk) {
    const std::vector<Component*>& list = walks[static_cast<size_t>(walk)];
    // Relies on the enum listing the three hooks in walk order: walk 2 gives PhysicsStep + 2, the
    // late update.
    auto hook = static_cast<Component::Hook>(static_cast<int>(Component::Hook::PhysicsStep) + walk);
    // Components made during the walk wait for the next one.
    size_t count = list.size();
    // Indexing is needed because a hook may register components and reallocate the list. Null
    // slots are skipped, as are components that are disabled or have not had Start.
    for (size_t i = 0; i < count; ++i)
        if (Component* c = list[i]; c && c->live && c->started) c->Call(hook);
}

void World::RunPhysicsStep() {
    RunWalk(0);
}

void World::RunUpdate() {
    RunWalk(1);
}

void World::RunLateUpdate() {
    RunWalk(2);
}

std::vector<Handle<Object>> World::TakeMovedObjects() {
    std::vector<Handle<Object>> moved = std::move(movedObjects);
    movedObjects.clear();
    for (const Handle<Object>& h : moved)
        if (Object* o = h.Get()) o->queuedAsMoved = false;
    return moved;
}

void World::TakeDrawMovedObjects(std::vector<Handle<Object>>& into) {
    into.clear();
    // The swap hands the caller's emptied buffer back to the world, so both vectors keep their
    // capacity from frame to frame.
    std::swap(into, drawMovedObjects);
    for (const Handle<Object>& h : into)
        if (Object* o = h.Get()) o->queuedAsDrawMoved = false;
}

Object* World::FindObject(std::string_view path) const {
    for (Scene* s : {active.get(), persistent.get()}) {
        Object* o = s->Find(path);
        if (o && o->ActiveInHierarchy()) return o;
    }
    return nullptr;
}

size_t World::ObjectCount() const {
    size_t n = 0;
    for (Scene* s : {active.get(), persistent.get()})
        for (auto& root : s->roots) root->ForEachInTree([&](Object&) { ++n; });
    return n;
}

size_t World::ComponentCount() const {
    // The registry's size would include the null slots, so only the filled ones are counted;
    // components that were never created are not in it.
    return static_cast<size_t>(
        std::count_if(registry.begin(), registry.end(), [](Component* c) { return c != nullptr; }));
}

}  // namespace engine
