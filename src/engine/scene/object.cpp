#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Mat3 Compose(Vec2 position, float degrees, Vec2 scale) {
    float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
    // Columns: x axis, y axis, translation.
    return Mat3(Vec3(c * scale.x, s * scale.x, 0.f), Vec3(-s * scale.y, c * scale.y, 0.f),
                Vec3(position, 1.f));
}

/// The angle of a world matrix's x axis, in degrees.
float AxisDegrees(const Mat3& m, bool mirroredX) {
    // A mirrored x axis turns the apparent angle by half a turn; keep the one that composes back.
    return mirroredX ? std::atan2(-m[0][1], -m[0][0]) * Rad2Deg : std::atan2(m[0][1], m[0][0]) * Rad2Deg;
}

}  // namespace

Object::Object(Scene& owner, std::string objectName) : scene(&owner), name(std::move(objectName)) {}

Object::~Object() {
    // Children and components go first, while this object still reads as alive to them.
    children.clear();
    components.clear();
}

World& Object::GetWorld() const {
    return scene->GetWorld();
}
Engine& Object::GetEngine() const {
    return scene->GetEngine();
}

void Object::SetLayer(int value) {
    int clamped = std::clamp(value, 0, 31);
    if (clamped != layer) {
        if (transformWatches) QueueAsMoved();
        // Renderers are filed for culling by layer.
        if (!drawWatchers.empty()) QueueAsDrawMoved();
    }
    layer = clamped;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

void Object::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf;
    bool changed = now != activeInHierarchy;
    activeInHierarchy = now;
    World& w = GetWorld();
    if (changed && !now) {
        // Children first on the way down, so that a parent's OnDisable sees its children already off.
        for (Object* child : ChildrenSnapshot())
            if (child->parent == this) child->RefreshActive(false);
        for (size_t i = 0; i < components.size(); ++i) {
            Component& c = *components[i];
            if (c.live) c.Call(Component::Hook::Disable);
        }
        return;
    }
    if (changed && now) {
        if (!w.Building()) w.Wake(*this);
        for (Object* child : ChildrenSnapshot())
            if (child->parent == this) child->RefreshActive(true);
        return;
    }
    for (Object* child : ChildrenSnapshot())
        if (child->parent == this) child->RefreshActive(now);
}

/// The children as they are now: a hook run while walking them may move one elsewhere (a singleton
/// leaving its parent), which must neither skip nor repeat a sibling. Destruction is deferred, so the
/// pointers stay valid for the walk.
std::vector<Object*> Object::ChildrenSnapshot() const {
    std::vector<Object*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

void Object::Destroy() {
    GetWorld().ScheduleDestroy(*this);
}

void Object::DetachFromParent(std::unique_ptr<Object>& out) {
    auto& list = parent ? parent->children : scene->roots;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    out = std::move(*it);
    list.erase(it);
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(*this))
        throw std::invalid_argument("an object cannot become its own descendant");
    ++GetWorld().hierarchyVersion;
    Vec3 worldPosition = Position();
    float worldRotation = Rotation();
    Vec2 worldScale = LossyScale();
    std::unique_ptr<Object> self;
    DetachFromParent(self);
    parent = newParent;
    if (newParent) {
        scene = newParent->scene;
        newParent->children.push_back(std::move(self));
    } else {
        scene->roots.push_back(std::move(self));
    }
    // A subtree moved to another scene belongs to it.
    ForEachInTree([s = scene](Object& o) { o.scene = s; });
    if (keepWorldPosition) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vec2 parentScale = parent ? parent->LossyScale() : Vec2(1.f);
        SetLocalScale(Vec2(parentScale.x != 0.f ? worldScale.x / parentScale.x : 0.f,
                           parentScale.y != 0.f ? worldScale.y / parentScale.y : 0.f));
    }
    MarkTransformDirty();
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

Object& Object::CreateChild(std::string childName) {
    auto child = std::make_unique<Object>(*scene, std::move(childName));
    Object& ref = *child;
    ref.parent = this;
    ref.activeInHierarchy = activeInHierarchy;
    children.push_back(std::move(child));
    GetWorld().OnObjectCreated(ref);
    return ref;
}

int Object::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene->roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : scene->roots;
    std::unique_ptr<Object> self;
    DetachFromParent(self);
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

Object* Object::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& child : children) {
        if (child->name != head || child->pendingDestroy) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Object* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Object::IsChildOf(const Object& other) const {
    for (const Object* o = this; o; o = o->parent)
        if (o == &other) return true;
    return false;
}

// --- transform ---------------------------------------------------------------------------------------

CastCache& Object::Casts() const {
    return GetWorld().casts;
}

void Object::AddTransformWatch() {
    ++transformWatches;
    // A new watcher has seen nothing yet: it looks at the object at its next turn.
    QueueAsMoved();
}

void Object::RemoveTransformWatch() {
    if (transformWatches > 0) --transformWatches;
}

void Object::QueueAsMoved() {
    if (queuedAsMoved) return;
    queuedAsMoved = true;
    GetWorld().movedObjects.emplace_back(this);
}

void Object::AddDrawWatch(Component& watcher) {
    drawWatchers.push_back(&watcher);
    QueueAsDrawMoved();
}

void Object::RemoveDrawWatch(Component& watcher) {
    auto it = std::find(drawWatchers.begin(), drawWatchers.end(), &watcher);
    if (it != drawWatchers.end()) drawWatchers.erase(it);
}

void Object::QueueAsDrawMoved() {
    if (queuedAsDrawMoved) return;
    queuedAsDrawMoved = true;
    GetWorld().drawMovedObjects.emplace_back(this);
}

void Object::MarkTransformDirty() {
    if (transformWatches) QueueAsMoved();
    if (!drawWatchers.empty()) QueueAsDrawMoved();
    if (worldDirty) {
        // Children may have computed theirs since; they must hear about it too.
        for (auto& child : children) child->MarkTransformDirty();
        return;
    }
    worldDirty = true;
    for (auto& child : children) child->MarkTransformDirty();
}

void Object::SetLocalPosition(Vec3 p) {
    localPosition = p;
    MarkTransformDirty();
}

void Object::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkTransformDirty();
}

void Object::SetLocalScale(Vec2 s) {
    localScale = s;
    MarkTransformDirty();
}

const Mat3& Object::LocalToWorld() const {
    if (worldDirty) {
        Mat3 local = Compose(Vec2(localPosition), localRotation, localScale);
        world = parent ? parent->LocalToWorld() * local : local;
        worldZ = (parent ? parent->worldZ : 0.f) + localPosition.z;
        worldDirty = false;
        ++worldVersion;
    }
    return world;
}

std::uint64_t Object::TransformVersion() const {
    // A parent's change marks this object dirty, so its own version covers the chain.
    (void)LocalToWorld();
    return worldVersion;
}

Mat3 Object::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Object::Position() const {
    const Mat3& m = LocalToWorld();
    return {m[2][0], m[2][1], worldZ};
}

void Object::SetPosition(Vec3 p) {
    if (!parent) {
        SetLocalPosition(p);
        return;
    }
    Vec3 local = parent->WorldToLocal() * Vec3(p.x, p.y, 1.f);
    SetLocalPosition(Vec3(local.x, local.y, p.z - parent->Position().z));
}

float Object::Rotation() const {
    return AxisDegrees(LocalToWorld(), LossyScale().x < 0.f);
}

float Object::RotationAt(float localDegrees) const {
    Mat3 m = Compose(Vec2(localPosition), localDegrees, localScale);
    if (parent) m = parent->LocalToWorld() * m;
    // The mirroring does not depend on the rotation.
    return AxisDegrees(m, LossyScale().x < 0.f);
}

void Object::SetRotation(float degrees) {
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vec2 Object::LossyScale() const {
    const Mat3& m = LocalToWorld();
    float sx = std::sqrt(m[0][0] * m[0][0] + m[0][1] * m[0][1]);
    float sy = std::sqrt(m[1][0] * m[1][0] + m[1][1] * m[1][1]);
    // The sign of the determinant tells a mirror; give it to x, as mirrored sprites flip x.
    float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (det < 0.f) {
        // Keep y's sign as the product of the local signs up the chain when x is not mirrored.
        float signY = 1.f;
        for (const Object* o = this; o; o = o->parent) signY *= o->localScale.y < 0.f ? -1.f : 1.f;
        if (signY < 0.f)
            sy = -sy;
        else
            sx = -sx;
    }
    return {sx, sy};
}

Vec2 Object::TransformPoint(Vec2 local) const {
    return Vec2(LocalToWorld() * Vec3(local, 1.f));
}
Vec2 Object::InverseTransformPoint(Vec2 worldPoint) const {
    return Vec2(WorldToLocal() * Vec3(worldPoint, 1.f));
}
Vec2 Object::TransformVector(Vec2 local) const {
    return Vec2(LocalToWorld() * Vec3(local, 0.f));
}
Vec2 Object::TransformDirection(Vec2 local) const {
    return engine::Rotate(local, Rotation());
}

// --- components --------------------------------------------------------------------------------------

void Object::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.object = this;
    components.push_back(std::move(component));
    GetWorld().OnComponentAdded(ref);
}

}  // namespace engine
