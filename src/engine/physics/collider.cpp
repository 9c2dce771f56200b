/*
 * Ties a collider component to the physics world and answers questions about it. Enabling
 * registers it, and the world's internals then work through `record`, which most methods test
 * before relying on simulation data. Setters store their value first, so it also holds for a later
 * registration, then pass it on if the collider is registered. Bounds and point queries sync moved
 * transforms before reading fixtures, while contact queries read the pairs kept by the world and
 * do not sync.
 */
#include "engine/physics/collider.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

#include "engine/host/engine.h"
#include "engine/physics/physics_impl.h"
#include "engine/scene/object.h"

namespace engine {

using namespace physics_detail;

Object& Collision::GetObject() const {
    return rigidbody ? rigidbody->GetObject() : collider->GetObject();
}

Collider::~Collider() {
    if (record && world) world->Internal().RemoveCollider(*this, false);
}

void Collider::OnEnable() {
    world = &GetEngine().GetPhysics();
    world->Internal().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world) world->Internal().RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (world) world->Internal().ForgetCollider(*this);
}

void Collider::ShapeChanged() {
    if (record && world) world->Internal().RebuildCollider(*this);
}

void Collider::SetTrigger(bool value) {
    if (settings.isTrigger == value) return;
    settings.isTrigger = value;
    ShapeChanged();
}

void Collider::SetOffset(Vec2 value) {
    settings.offset = value;
    ShapeChanged();
}

// Friction and bounciness only update the material of the existing shapes, whereas a trigger or
// offset change rebuilds them.
void Collider::SetFriction(float value) {
    settings.friction = value;
    if (record && world) world->Internal().UpdateMaterial(*this);
}

void Collider::SetBounciness(float value) {
    settings.bounciness = value;
    if (record && world) world->Internal().UpdateMaterial(*this);
}

void Collider::SetExcludedLayers(LayerMask value) {
    settings.excludedLayers = value;
    if (record && world) world->Internal().Refilter(*record);
}

// While registered, the answer is the body the collider is actually attached to; otherwise the
// rigidbody is looked up from the object.
Rigidbody* Collider::AttachedRigidbody() const {
    if (record && record->body) return record->body->rigidbody;
    return FindRigidbody(GetObject());
}

bool Collider::InSimulation() const {
    return record && !record->fixtures.empty() && record->fixtures.front()->GetBody()->IsEnabled();
}

Rect Collider::Bounds() const {
    Synced();
    std::optional<Rect> bounds = record ? world->Internal().FixtureBounds(*record) : std::nullopt;
    if (!bounds || !InSimulation()) {
        Vec2 p = GetObject().Position2();
        return {p, p};
    }
    return *bounds;
}

void Collider::Synced() const {
    // Shapes follow their objects at each step; a question asked since a move must see the move.
    if (!record || !world) return;
    auto& impl = world->Internal();
    if (record->body) impl.SyncBody(*record->body);
    // `record` is tested again because SyncBody ran in between; the body goes first so that the
    // collider is synced against its current state.
    if (record) impl.SyncCollider(*record);
}

bool Collider::OverlapPoint(Vec2 point) const {
    Synced();
    if (!InSimulation()) return false;
    // One fixture containing the point is enough. Box2D chain shapes have no interior and report
    // false for every point.
    for (b2Fixture* f : record->fixtures)
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

// Measures from the point to each fixture child with Box2D's distance routine and keeps the
// nearest result, in world space. Outside the simulation it falls back to the object's position.
Vec2 Collider::ClosestPoint(Vec2 point) const {
    Synced();
    if (!InSimulation()) return GetObject().Position2();
    if (OverlapPoint(point)) return point;
    b2Vec2 p(point.x, point.y);
    float best = std::numeric_limits<float>::max();
    Vec2 closest = point;
    for (b2Fixture* f : record->fixtures) {
        const b2Shape* shape = f->GetShape();
        // A chain has one child per edge, so each segment is measured separately; the other shapes
        // have a single child.
        for (int i = 0; i < shape->GetChildCount(); ++i) {
            b2DistanceInput input;
            input.proxyA.Set(shape, i);
            // The skin of polygons and edges is a simulation detail; circles keep their radius.
            if (shape->GetType() != b2Shape::e_circle) input.proxyA.m_radius = 0.f;
            // The query point is a one-vertex shape without radius, already in world space, hence
            // the identity transform below.
            input.proxyB.Set(&p, 1, 0.f);
            input.transformA = f->GetBody()->GetTransform();
            input.transformB.SetIdentity();
            input.useRadii = true;
            b2SimplexCache cache;
            // b2Distance reads the cache as a starting guess, so a zero count is needed to make it
            // start afresh.
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            if (output.distance < best) {
                best = output.distance;
                closest = Vec2(output.pointA.x, output.pointA.y);
            }
        }
    }
    return closest;
}

bool Collider::IsTouching(const Collider& other) const {
    if (!record || !other.record || !world) return false;
    const auto& impl = world->Internal();
    // Pairs are keyed with the lower serial first, so the order of asking does not matter: serials
    // 7 and 3 give {3, 7} either way.
    PairKey key = serial < other.serial ? PairKey{serial, other.serial} : PairKey{other.serial, serial};
    return impl.collisionPairs.contains(key) || impl.triggerPairs.contains(key);
}

std::vector<ContactPoint> Collider::GetContacts() const {
    std::vector<ContactPoint> out;
    if (!record || !world) return out;
    for (const auto& [key, pair] : world->Internal().collisionPairs) {
        if (pair.a != record && pair.b != record) continue;
        // Each point is copied, so the changes below leave the world's stored pair intact.
        for (ContactPoint p : pair.points) {
            p.other = pair.a == record ? pair.b->collider : pair.a->collider;
            // Stored points are seen from `a`; for `b` both vectors turn round, so a normal of (0,
            // 1) becomes (0, -1).
            if (pair.b == record) {
                p.normal = -p.normal;
                p.relativeVelocity = -p.relativeVelocity;
            }
            out.push_back(p);
        }
    }
    return out;
}

// Lists trigger partners first, then collision partners, without removing duplicates.
std::vector<Collider*> Collider::GetTouching() const {
    std::vector<Collider*> out;
    if (!record || !world) return out;
    for (const auto* pairs : {&world->Internal().triggerPairs, &world->Internal().collisionPairs})
        for (const auto& [key, pair] : *pairs) {
            if (pair.a == record) out.push_back(pair.b->collider);
            if (pair.b == record) out.push_back(pair.a->collider);
        }
    return out;
}

}  // namespace engine
