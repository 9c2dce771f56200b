#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/scene.h"
#include "engine/tasks/completion_source.h"

namespace engine {

/// Builds a scene's objects: a C++ function that creates roots in the scene it is given.
using SceneBuilder = std::function<void(Scene&)>;
/// Builds an instance of a stored template into the (empty) root object it is given.
using TemplateBuilder = std::function<void(Object& root)>;

/// Where and how an instance is made.
struct Placement {
    Object* parent = nullptr;        ///< nullptr: a root of the active scene.
    std::optional<Vec3> position;    ///< World position; unset keeps the template's.
    std::optional<float> rotation;   ///< World rotation in degrees.
    bool keepWorldPosition = false;  ///< With a parent and no position: the template's values are local.
};

/// The scenes of one engine and the life of their objects: scene loading, templates by name, the
/// registry of created components that the frame walks, and deferred destruction.
///
/// Everything new is built inactive, prepared, then woken: a scene builder or a template builder makes
/// the objects, every prepare hook (dependency injection) sees the new roots, and only then do the
/// components get OnCreate and OnEnable.
class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] Engine& GetEngine() const { return engine; }

    // --- scenes -------------------------------------------------------------------------------------
    void RegisterScene(std::string name, SceneBuilder builder);
    [[nodiscard]] bool HasScene(std::string_view name) const;
    /// The scene that gameplay runs in; an empty scene named "" before the first load.
    [[nodiscard]] Scene& ActiveScene() const { return *active; }
    /// Holds the objects kept across scene changes.
    [[nodiscard]] Scene& PersistentScene() const { return *persistent; }
    /// Replaces the active scene at the end of this frame: the old one's objects are destroyed, the new
    /// one is built, prepared and woken, then SceneLoaded is raised. The task completes after that.
    /// An unknown name logs an error and completes with TaskCanceled thrown at the awaiter.
    Task<> LoadSceneAsync(std::string name);
    void LoadScene(std::string name);
    [[nodiscard]] bool IsLoading() const { return !pendingLoads.empty(); }
    Signal<Scene&> SceneLoaded;
    Signal<Scene&> SceneUnloading;
    /// Moves a root object (or the root above it) into the persistent scene.
    void KeepAcrossScenes(Object& object);

    /// When a run-on-load hook runs: once, before the first scene is built, or once, after it has loaded.
    enum class LoadHookTime { BeforeFirstScene, AfterFirstScene };
    /// Registers a hook of the application's start (the publisher kit's start-up runs before the first
    /// scene; its features after it). A hook added after its time has passed runs at once.
    void AddLoadHook(LoadHookTime when, std::function<void()> hook);

    // --- templates ----------------------------------------------------------------------------------
    void RegisterTemplate(std::string name, TemplateBuilder builder);
    [[nodiscard]] bool HasTemplate(std::string_view name) const;
    /// Builds an instance of the named template. An unknown name throws std::invalid_argument.
    Object& Instantiate(std::string_view templateName, const Placement& placement = {});
    /// Runs on each new root after it is built and before it wakes.
    void AddPrepareHook(std::function<void(Object& root)> hook);

    /// Defers waking of everything built while it lives; when the outermost scope ends, the new roots
    /// are prepared and woken. Nesting is allowed.
    class BuildScope {
    public:
        explicit BuildScope(World& w);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world;
    };

    // --- queries ------------------------------------------------------------------------------------
    /// Live components of type T on active objects, in the active and the persistent scene.
    template <class T>
    [[nodiscard]] std::vector<T*> FindAll() const {
        auto found = active->FindAll<T>();
        auto kept = persistent->FindAll<T>();
        found.insert(found.end(), kept.begin(), kept.end());
        return found;
    }
    template <class T>
    [[nodiscard]] T* FindFirst() const {
        if (T* t = active->FindFirst<T>()) return t;
        return persistent->FindFirst<T>();
    }
    /// The first active root or descendant with that path in either scene.
    [[nodiscard]] Object* FindObject(std::string_view path) const;

    // --- the frame (called by Engine::RunFrame, in this order) ----------------------------------------
    void StartPending();
    void RunPhysicsStep();
    void RunUpdate();
    void RunLateUpdate();
    /// Destroys what Destroy() marked, then performs a pending scene load.
    void EndFrame();
    /// Destroys every object of every scene (engine shutdown).
    void Clear();

    /// The watched objects (Object::AddTransformWatch) moved or re-layered since the last call, in the order
    /// they first moved; destroyed ones read empty.
    [[nodiscard]] std::vector<Handle<Object>> TakeMovedObjects();
    /// The same for the objects whose drawing is watched (Object::AddDrawWatch). `into` is cleared first.
    void TakeDrawMovedObjects(std::vector<Handle<Object>>& into);
    /// Grows whenever an object changes parent.
    [[nodiscard]] std::uint64_t HierarchyVersion() const { return hierarchyVersion; }
    /// Grows whenever a component is added to an object (what an object's components can do is
    /// known again after it changes; destruction only takes away).
    [[nodiscard]] std::uint64_t ComponentsAdded() const { return componentsAdded; }

    [[nodiscard]] size_t ObjectCount() const;
    [[nodiscard]] size_t ComponentCount() const;

    // --- per-world state ------------------------------------------------------------------------------
    /// The one T of this world, default-made on first use and destroyed with the world (after its
    /// objects). For state that would otherwise be static: registries of singleton components, per-type
    /// caches. A fresh engine starts with none.
    template <class T>
    [[nodiscard]] T& Slot() {
        auto& slot = slots[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    friend class Object;
    friend class Component;
    friend class Scene;

    void OnObjectCreated(Object& object);
    void OnComponentAdded(Component& component);
    void Wake(Object& root);
    void ScheduleDestroy(Object& object);
    void ScheduleDestroy(Component& component);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    void DestroySubtreeHooks(Object& object);
    void PerformLoad(const std::string& name);
    static void RunHook(const std::function<void()>& hook, std::string_view what);
    void Register(Component& c);
    void Unregister(Component& c);
    void CompactRegistry();
    /// Takes `c` off walk `walk` (0 physics step, 1 update, 2 late update, 3 trigger stays), and its class
    /// with it.
    void LeaveWalk(Component& c, int walk);
    void RunWalk(int walk);
    bool Building() const { return buildDepth > 0; }

    Engine& engine;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders;
    std::map<std::string, TemplateBuilder, std::less<>> templates;
    std::vector<std::function<void(Object&)>> prepareHooks;

    std::vector<Component*> registry;  ///< Created components in creation order; null once destroyed.
    /// Of those, the ones each hook of the frame visits (physics step, update, late update), same order.
    std::array<std::vector<Component*>, 3> walks;
    /// Classes known to leave a hook to the base: a bit a walk.
    std::unordered_map<std::type_index, unsigned> unusedHooks;
    size_t registryHoles = 0;  ///< Slots of the registry and the walks emptied since the last compaction.
    std::vector<Component*> pendingStart;
    std::vector<Handle<Object>> destroyObjects;
    std::vector<Handle<Object>> movedObjects;
    std::vector<Handle<Object>> drawMovedObjects;
    CastCache casts;
    std::uint64_t hierarchyVersion = 0;
    std::uint64_t componentsAdded = 0;
    std::vector<Handle<Component>> destroyComponents;
    struct PendingLoad {
        std::string name;
        CompletionSource<> done;
    };
    std::vector<PendingLoad> pendingLoads;

    std::vector<std::function<void()>> beforeFirstScene, afterFirstScene;
    int scenesLoaded = 0;
    int buildDepth = 0;
    std::vector<Handle<Object>> built;  ///< Objects made inside the current build scope.

    std::unordered_map<std::type_index, std::shared_ptr<void>> slots;
};

}  // namespace engine
