#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/cast_cache.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

/// A node of a scene: a name, a tag, a layer, an active flag, a 2D transform, children and components.
/// Its parent (or its scene, for a root) owns it. Create objects with Scene::CreateObject or CreateChild;
/// destroy them with Destroy(), which takes effect at the end of the frame.
///
/// The transform is 2D with a depth: position (x, y, z), a rotation in degrees counter-clockwise, and a
/// scale that may be negative to mirror. World values combine the parents' transforms.
class Object final {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // --- identity -----------------------------------------------------------------------------------
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    [[nodiscard]] const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    [[nodiscard]] bool CompareTag(std::string_view t) const { return tag == t; }
    /// 0 to 31; physics and cameras filter by it.
    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int value);

    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Enables or disables the object and its subtree; runs OnEnable or OnDisable of their components.
    void SetActive(bool value);

    [[nodiscard]] Scene& GetScene() const { return *scene; }
    [[nodiscard]] World& GetWorld() const;
    [[nodiscard]] Engine& GetEngine() const;
    [[nodiscard]] LifeWatch Watch() const { return life.Watch(); }
    [[nodiscard]] Handle<Object> GetHandle() { return Handle<Object>(this); }

    /// Destroys the object, its children and components at the end of the frame.
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return pendingDestroy; }

    // --- tree ---------------------------------------------------------------------------------------
    [[nodiscard]] Object* Parent() const { return parent; }
    /// The topmost ancestor: a root of its scene (itself when it has no parent).
    [[nodiscard]] Object& Root() {
        Object* top = this;
        while (top->parent) top = top->parent;
        return *top;
    }
    /// Moves the object under `newParent` (nullptr: a root of its scene). With keepWorldPosition the
    /// world position, rotation and scale stay as they were; otherwise the local values do.
    void SetParent(Object* newParent, bool keepWorldPosition = true);
    Object& CreateChild(std::string childName);
    [[nodiscard]] size_t ChildCount() const { return children.size(); }
    [[nodiscard]] Object& Child(size_t index) const { return *children.at(index); }
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// A descendant by a path of names separated by '/', or nullptr.
    [[nodiscard]] Object* Find(std::string_view path) const;
    /// Whether `other` is this object or one of its ancestors.
    [[nodiscard]] bool IsChildOf(const Object& other) const;
    /// Calls f(Object&) for this object and every descendant, parents before children.
    template <class F>
    void ForEachInTree(F&& f);

    // --- transform ----------------------------------------------------------------------------------
    [[nodiscard]] Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p);
    void SetLocalPosition(Vec2 p) { SetLocalPosition(Vec3(p, localPosition.z)); }
    [[nodiscard]] float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    [[nodiscard]] Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 s);
    void SetLocalScale(float s) { SetLocalScale(Vec2(s)); }

    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 p);
    void SetPosition(Vec2 p) { SetPosition(Vec3(p, Position().z)); }
    [[nodiscard]] Vec2 Position2() const { return Vec2(Position()); }
    [[nodiscard]] float Rotation() const;
    /// The world rotation it would have at local rotation `localDegrees`, its place and scale as they are,
    /// by the same sums as Rotation (for what holds an object still while its angle runs on).
    [[nodiscard]] float RotationAt(float localDegrees) const;
    void SetRotation(float degrees);
    /// The world scale, read off the world matrix (exact without skew).
    [[nodiscard]] Vec2 LossyScale() const;

    /// Local to world for x and y, as an affine 3x3 matrix.
    [[nodiscard]] const Mat3& LocalToWorld() const;
    [[nodiscard]] Mat3 WorldToLocal() const;
    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const;
    [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const;
    /// Rotation and scale only.
    [[nodiscard]] Vec2 TransformVector(Vec2 local) const;
    /// Rotation only; keeps the length.
    [[nodiscard]] Vec2 TransformDirection(Vec2 local) const;
    [[nodiscard]] Vec2 Right() const { return TransformDirection({1.f, 0.f}); }
    [[nodiscard]] Vec2 Up() const { return TransformDirection({0.f, 1.f}); }
    /// Grows whenever the world transform of this object changes (its own or a parent's).
    [[nodiscard]] std::uint64_t TransformVersion() const;
    /// Watchers of the transform (the physics world, once for each body or collider it keeps of this
    /// object): while any watches, a change of the world transform or of the layer queues the object on its
    /// world once (World::TakeMovedObjects), so they need to look only at what moved.
    void AddTransformWatch();
    void RemoveTransformWatch();
    /// Components whose drawing follows the transform (the renderers the renderer keeps of this object):
    /// while any watches, a change of the world transform queues the object on its world once
    /// (World::TakeDrawMovedObjects), so culling need look only at what moved.
    void AddDrawWatch(Component& watcher);
    void RemoveDrawWatch(Component& watcher);
    [[nodiscard]] std::span<Component* const> DrawWatchers() const { return drawWatchers; }

    // --- components ---------------------------------------------------------------------------------
    /// Adds a component built from `args`. On a live, active object it is created and enabled at once.
    template <class T, class... A>
    T& Add(A&&... args);
    template <class T>
    [[nodiscard]] T* Get() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const;
    /// This object first, then its descendants depth first. Inactive ones only with includeInactive.
    template <class T>
    [[nodiscard]] T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors.
    template <class T>
    [[nodiscard]] T* GetInParent() const;
    [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const { return components; }

private:
    friend class Scene;
    friend class World;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> component);
    /// `c` as a T, or nullptr: dynamic_cast, with the verdict for its class remembered by the world.
    template <class T>
    [[nodiscard]] T* As(Component& c) const;
    [[nodiscard]] CastCache& Casts() const;
    void RefreshActive(bool parentActive);
    [[nodiscard]] std::vector<Object*> ChildrenSnapshot() const;
    void MarkTransformDirty();
    void QueueAsMoved();
    void QueueAsDrawMoved();
    void DetachFromParent(std::unique_ptr<Object>& out);

    Scene* scene;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool pendingDestroy = false;

    Vec3 localPosition{0.f};
    float localRotation = 0.f;
    Vec2 localScale{1.f};
    mutable Mat3 world{1.f};
    mutable float worldZ = 0.f;
    mutable bool worldDirty = true;
    mutable std::uint64_t worldVersion = 0;
    std::uint32_t transformWatches = 0;
    bool queuedAsMoved = false;  ///< In the world's queue of moved watched objects.
    std::vector<Component*> drawWatchers;
    bool queuedAsDrawMoved = false;  ///< In the world's queue of moved drawn objects.

    LifeToken life;
};

template <class F>
void Object::ForEachInTree(F&& f) {
    f(*this);
    for (size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(f);
}

template <class T, class... A>
T& Object::Add(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
}

template <class T>
T* Object::As(Component& c) const {
    if constexpr (std::is_base_of_v<T, Component>) {
        return &c;
    } else {
        auto convert = [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; };
        if (!Casts().Converts(typeid(c), typeid(T), &c, convert)) return nullptr;
    }
    if constexpr (requires(Component * p) { static_cast<T*>(p); })
        return static_cast<T*>(&c);
    else
        return dynamic_cast<T*>(&c);
}

template <class T>
T* Object::Get() const {
    for (const auto& c : components)
        if (auto* t = As<T>(*c); t && !c->IsDestroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> found;
    for (const auto& c : components)
        if (auto* t = As<T>(*c); t && !c->IsDestroyed()) found.push_back(t);
    return found;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* t = Get<T>()) return t;
    for (const auto& child : children)
        if (T* t = child->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto visit = [&](const Object& o, auto& self) -> void {
        if (!includeInactive && !o.activeInHierarchy) return;
        for (T* t : o.GetAll<T>()) found.push_back(t);
        for (const auto& child : o.children) self(*child, self);
    };
    visit(*this, visit);
    return found;
}

template <class T>
T* Object::GetInParent() const {
    for (const Object* o = this; o; o = o->parent)
        if (T* t = o->Get<T>()) return t;
    return nullptr;
}

}  // namespace engine
