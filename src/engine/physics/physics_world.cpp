#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/host/engine.h"
#include "engine/physics/physics_impl.h"
#include "engine/scene/object.h"

namespace engine {

namespace physics_detail {

/// The simulation's hooks: the contact filter (layers, exclusions, ignored pairs), PreSolve (the seam
/// cure and the contact data taken before the solve) and the notice of joints that went with a body.
class Callbacks final : public b2ContactFilter, public b2ContactListener, public b2DestructionListener {
public:
    explicit Callbacks(PhysicsWorld::Impl& impl) : impl(impl) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto* ra = reinterpret_cast<ColliderRecord*>(a->GetUserData().pointer);
        auto* rb = reinterpret_cast<ColliderRecord*>(b->GetUserData().pointer);
        return ra && rb && impl.ShouldTouch(*ra, *rb);
    }
    void PreSolve(b2Contact* contact, const b2Manifold*) override { impl.PreSolve(contact); }
    void SayGoodbye(b2Joint* joint) override { impl.JointGone(joint); }
    void SayGoodbye(b2Fixture*) override {}

private:
    PhysicsWorld::Impl& impl;
};

bool SamePose(Vec2 a, float degreesA, Vec2 b, float degreesB) {
    float tolerance = 1e-4f * std::max(1.f, std::max(std::abs(a.x), std::abs(a.y)));
    if (std::abs(a.x - b.x) > tolerance || std::abs(a.y - b.y) > tolerance) return false;
    float turn = std::remainder(degreesA - degreesB, 360.f);
    return std::abs(turn) <= 1e-3f;
}

Rigidbody* FindRigidbody(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (Rigidbody* rb = o->Get<Rigidbody>()) return rb;
    return nullptr;
}

namespace {
int Depth(const Object& object) {
    int depth = 0;
    for (const Object* o = object.Parent(); o; o = o->Parent()) ++depth;
    return depth;
}
}  // namespace

}  // namespace physics_detail

using namespace physics_detail;

// --- the facade --------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine, PhysicsSettings settings)
    : impl(std::make_unique<Impl>(engine, settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) {
    impl->Step(seconds);
}
void PhysicsWorld::DeliverContacts() {
    impl->DeliverContacts();
}
void PhysicsWorld::Interpolate(float alpha) {
    impl->Interpolate(alpha);
}
void PhysicsWorld::EndRender() {
    impl->EndRender();
}

const PhysicsSettings& PhysicsWorld::Settings() const {
    return impl->settings;
}

Vec2 PhysicsWorld::Gravity() const {
    return impl->settings.gravity;
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    impl->settings.gravity = gravity;
    impl->world->SetGravity(b2Vec2(gravity.x, gravity.y));
    for (auto& body : impl->bodies)
        if (body->body->GetType() == b2_dynamicBody) body->body->SetAwake(true);
}

void PhysicsWorld::SetSeamTolerance(float units) {
    impl->settings.seamTolerance = std::max(0.f, units);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto set = [&](int x, int y) {
        if (collide)
            impl->layerMatrix[static_cast<size_t>(x)] |= LayerBit(y);
        else
            impl->layerMatrix[static_cast<size_t>(x)] &= ~LayerBit(y);
    };
    set(a, b);
    set(b, a);
    impl->RefilterAll();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (impl->layerMatrix[static_cast<size_t>(a)] & LayerBit(b)) != 0;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (a.serial == 0) a.serial = impl->nextSerial++;
    if (b.serial == 0) b.serial = impl->nextSerial++;
    auto key = std::minmax(a.serial, b.serial);
    if (ignore)
        impl->ignored.insert(key);
    else
        impl->ignored.erase(key);
    if (a.record) impl->Refilter(*a.record);
    if (b.record) impl->Refilter(*b.record);
}

bool PhysicsWorld::IsCollisionIgnored(const Collider& a, const Collider& b) const {
    if (a.serial == 0 || b.serial == 0) return false;
    return impl->ignored.contains(std::minmax(a.serial, b.serial));
}

size_t PhysicsWorld::BodyCount() const {
    return impl->bodies.size();
}

Vec2 PhysicsWorld::KinematicStep(Vec2 position, Vec2 velocity, float seconds) {
    // b2Island::Solve's integration of positions, sum for sum.
    b2Vec2 c(position.x, position.y);
    b2Vec2 v(velocity.x, velocity.y);
    b2Vec2 translation = seconds * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
        float ratio = b2_maxTranslation / translation.Length();
        v *= ratio;
    }
    c += seconds * v;
    return {c.x, c.y};
}

float PhysicsWorld::ContinuousAngle(float current, float degrees) {
    float target = degrees * Deg2Rad;
    return current + std::remainder(target - current, 2.f * Pi);
}

// --- the world ---------------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(Engine& e, PhysicsSettings s) : engine(e), settings(s) {
    layerMatrix.fill(AllLayers);
    callbacks = std::make_unique<Callbacks>(*this);
    MakeSimulation();
}

void PhysicsWorld::Impl::MakeSimulation() {
    if (world) world->SetDestructionListener(nullptr);
    world = std::make_unique<b2World>(b2Vec2(settings.gravity.x, settings.gravity.y));
    world->SetContactFilter(callbacks.get());
    world->SetContactListener(callbacks.get());
    world->SetDestructionListener(callbacks.get());
    world->SetAllowSleeping(settings.allowSleeping);
    // Forces are cleared after a step only when one was applied (see Step).
    world->SetAutoClearForces(false);
    forcesApplied = false;
    b2BodyDef groundDef;
    ground = world->CreateBody(&groundDef);
    used = false;
}

void PhysicsWorld::Impl::RenewIfEmpty() {
    // The simulation's broad phase and allocators keep the shape of everything it ever held, and the
    // order of its contacts follows them: a world that starts empty again starts afresh, so that the
    // same scene built twice plays out the same.
    if (used && bodies.empty() && !stepping) MakeSimulation();
}

PhysicsWorld::Impl::~Impl() {
    // Components still registered (an engine torn down out of order) must not reach back in here.
    for (auto& c : colliders)
        if (c->collider) {
            c->collider->record = nullptr;
            c->collider->world = nullptr;
        }
    for (auto& b : bodies)
        if (b->rigidbody) {
            b->rigidbody->record = nullptr;
            b->rigidbody->world = nullptr;
        }
    for (auto& j : joints)
        if (j->joint) {
            j->joint->record = nullptr;
            j->joint->world = nullptr;
        }
    world->SetDestructionListener(nullptr);
    world.reset();
}

void PhysicsWorld::Impl::Step(float seconds) {
    if (seconds <= 0.f) return;
    if (drawing) EndRender();  // a host that never called it: the step must start from simulated poses
    lastStep = seconds;
    SyncTransforms();
    ApplyMoves(seconds);
    CreateJoints();
    preSolve.clear();
    WakeRestingBodies();
    stepping = true;
    world->Step(seconds, settings.velocityIterations, settings.positionIterations);
    // The simulation would clear every body's force after each step, walking all of them; a body's
    // force is only ever set by AddForce and AddTorque, so until one of those runs there is none.
    if (forcesApplied) {
        world->ClearForces();
        forcesApplied = false;
    }
    stepping = false;
    for (BodyRecord* body : restoring) {
        body->body->SetLinearVelocity(b2Vec2(body->savedVelocity.x, body->savedVelocity.y));
        body->body->SetAngularVelocity(body->savedAngularVelocity);
        body->restoreVelocity = false;
    }
    restoring.clear();
    WriteBack();
    RestStillBodies();
    GatherContacts();
}

void PhysicsWorld::Impl::Teleport(BodyRecord& record, Vec2 position, float degrees) {
    b2Body* body = record.body;
    bool isStatic = body->GetType() == b2_staticBody;
    // A sleeping body does not notice a static one leaving or arriving: wake what is near either place.
    if (isStatic)
        for (ColliderRecord* c : record.colliders) WakeAround(FixtureBounds(*c));
    // Keep the body's angle continuous (a hinge reads angles across whole turns).
    float target = PhysicsWorld::ContinuousAngle(body->GetAngle(), degrees);
    body->SetTransform(b2Vec2(position.x, position.y), target);
    record.position = record.previousPosition = position;
    record.angle = record.previousAngle = target;
    MarkPairsDirty(record);
    if (isStatic)
        for (ColliderRecord* c : record.colliders) WakeAround(FixtureBounds(*c));
    else
        body->SetAwake(true);
}

void PhysicsWorld::Impl::PlaceAsStepped(BodyRecord& record, Vec2 position, float radians) {
    b2Body* body = record.body;
    body->SetTransform(b2Vec2(position.x, position.y), radians);
    // As WriteBack leaves a body that moved: its object there, nothing to interpolate from.
    Object& object = *record.object;
    object.SetPosition(position);
    record.position = record.previousPosition = position;
    record.angle = record.previousAngle = radians;
    record.version = object.TransformVersion();
    MarkPairsDirty(record);
    if (body->GetType() == b2_staticBody)
        for (ColliderRecord* c : record.colliders) WakeAround(FixtureBounds(*c));
    else
        body->SetAwake(true);
}

void PhysicsWorld::Impl::SyncTransforms() {
    if (drawing) return;
    // Only objects that moved (or changed layer) since the last sync can be out of step; they are taken
    // in the order of the full walk, bodies by creation, then colliders by registration.
    std::vector<Handle<Object>> moved = engine.GetWorld().TakeMovedObjects();
    if (moved.empty()) return;
    sleepers.clear();
    // Only the bodies that can move can sleep; a disabled one has no broad-phase box to be met by.
    // A resting body needs no waking: it is woken before any step in which it could meet something.
    for (BodyRecord* record : MovingBodiesByDepth())
        if (!record->body->IsAwake() && !record->resting) sleepers.push_back(record->body);
    sleepersKnown = true;
    struct Forget {
        bool& known;
        ~Forget() { known = false; }
    } forget{sleepersKnown};
    std::vector<BodyRecord*> movedBodies;
    std::vector<ColliderRecord*> movedColliders;
    for (const Handle<Object>& h : moved) {
        Object* object = h.Get();
        if (!object) continue;
        auto it = watched.find(object);
        if (it == watched.end()) continue;
        movedBodies.insert(movedBodies.end(), it->second.bodies.begin(), it->second.bodies.end());
        movedColliders.insert(movedColliders.end(), it->second.colliders.begin(), it->second.colliders.end());
    }
    std::sort(movedBodies.begin(), movedBodies.end(),
              [](const BodyRecord* a, const BodyRecord* b) { return a->serial < b->serial; });
    std::sort(movedColliders.begin(), movedColliders.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->generation < b->generation; });
    for (BodyRecord* body : movedBodies) SyncBody(*body);
    // Attaching a collider may release an emptied static body, never another collider.
    for (ColliderRecord* record : movedColliders) SyncCollider(*record);
}

void PhysicsWorld::Impl::SyncBody(BodyRecord& record) {
    if (drawing) return;
    Object& object = *record.object;
    std::uint64_t version = object.TransformVersion();
    if (version == record.version) return;
    Vec2 p = object.Position2();
    float degrees = object.Rotation();
    if (!SamePose(p, degrees, record.position, record.angle * Rad2Deg)) Teleport(record, p, degrees);
    record.version = object.TransformVersion();
}

void PhysicsWorld::Impl::QueueMove(BodyRecord& body) {
    if (std::find(moves.begin(), moves.end(), &body) == moves.end()) moves.push_back(&body);
}

void PhysicsWorld::Impl::ApplyMoves(float seconds) {
    // Only the bodies given a target since the last step: the static bodies of a level's colliders are
    // most of the simulation's.
    for (BodyRecord* ptr : moves) {
        BodyRecord& record = *ptr;
        if (!record.moveTarget && !record.moveAngleTarget) continue;
        b2Body* body = record.body;
        if (body->GetType() != b2_staticBody && body->IsEnabled()) {
            record.savedVelocity = Vec2(body->GetLinearVelocity().x, body->GetLinearVelocity().y);
            record.savedAngularVelocity = body->GetAngularVelocity();
            if (!record.restoreVelocity) restoring.push_back(&record);
            record.restoreVelocity = true;
            if (record.moveTarget) {
                b2Vec2 to(record.moveTarget->x, record.moveTarget->y);
                body->SetLinearVelocity((1.f / seconds) * (to - body->GetPosition()));
            }
            if (record.moveAngleTarget) {
                float delta = std::remainder(*record.moveAngleTarget - body->GetAngle(), 2.f * Pi);
                body->SetAngularVelocity(delta / seconds);
            }
            body->SetAwake(true);
        }
        record.moveTarget.reset();
        record.moveAngleTarget.reset();
    }
    moves.clear();
}

void PhysicsWorld::Impl::SyncCollider(ColliderRecord& record) {
    if (drawing) return;
    Collider* collider = record.collider;
    if (!collider) return;
    Object& object = collider->GetObject();
    if (object.Layer() != record.layer) {
        record.layer = object.Layer();
        Refilter(record);
    }
    std::uint64_t version = object.TransformVersion();
    if (version == record.version) return;
    record.version = version;
    // A collider that stays on its object's static body (a bobbing coin) needs no search of the
    // hierarchy for a Rigidbody while neither the hierarchy nor any object's components grew.
    // Both versions only grow, so their sum changes whenever either does.
    const World& scene = engine.GetWorld();
    const std::uint64_t stamp = scene.HierarchyVersion() + scene.ComponentsAdded();
    BodyRecord* owner = record.body;
    bool known = record.staticStamp == stamp && owner && !owner->rigidbody && owner->object == &object;
    if (!known) {
        bool waiting = false;
        owner = ResolveBody(*collider, waiting);
        record.staticStamp = owner && !owner->rigidbody ? stamp : ~std::uint64_t{0};
    }
    if (owner != record.body) {
        AttachTo(record, owner);
        return;
    }
    if (!record.body) return;
    Mat3 toBody = ToBody(record);
    // Rounding grows with the distance from the origin that the frames were computed at.
    Vec2 at = record.body->object->Position2();
    float far = 1e-5f * std::max({1.f, std::abs(at.x), std::abs(at.y)});
    bool same = true;
    for (int c = 0; c < 3 && same; ++c)
        for (int r = 0; r < 2 && same; ++r)
            same = std::abs(toBody[c][r] - record.toBody[c][r]) <= (c == 2 ? far : 1e-5f);
    if (!same) BuildFixtures(record);
}

std::optional<Rect> PhysicsWorld::Impl::FixtureBounds(const ColliderRecord& record) const {
    std::optional<Rect> bounds;
    for (b2Fixture* f : record.fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, i);
            // Without the skin that polygons and edges carry for resting contacts: the shape as given.
            float skin = f->GetShape()->GetType() == b2Shape::e_circle ? 0.f : f->GetShape()->m_radius;
            Rect r{{box.lowerBound.x + skin, box.lowerBound.y + skin},
                   {box.upperBound.x - skin, box.upperBound.y - skin}};
            if (!bounds) {
                bounds = r;
            } else {
                bounds->min = glm::min(bounds->min, r.min);
                bounds->max = glm::max(bounds->max, r.max);
            }
        }
    }
    return bounds;
}

const std::vector<PhysicsWorld::Impl::BodyRecord*>& PhysicsWorld::Impl::MovingBodiesByDepth() {
    std::uint64_t hierarchy = engine.GetWorld().HierarchyVersion();
    if (!movingStale && hierarchy == movingHierarchy) return moving;
    std::vector<std::pair<int, BodyRecord*>> found;
    for (auto& body : bodies)
        if (body->body->GetType() != b2_staticBody && body->body->IsEnabled())
            found.emplace_back(Depth(*body->object), body.get());
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    moving.clear();
    dynamic.clear();
    for (auto& m : found) {
        moving.push_back(m.second);
        if (m.second->body->GetType() == b2_dynamicBody) dynamic.push_back(m.second);
    }
    movingStale = false;
    movingHierarchy = hierarchy;
    return moving;
}

void PhysicsWorld::Impl::WriteBack() {
    // Parents first, so that a body below another keeps its own simulated pose.
    for (BodyRecord* record : MovingBodiesByDepth()) {
        b2Body* body = record->body;
        Vec2 p(body->GetPosition().x, body->GetPosition().y);
        float angle = body->GetAngle();
        record->previousPosition = record->position;
        record->previousAngle = record->angle;
        Object& object = *record->object;
        if (p != record->position) object.SetPosition(p);
        if (angle != record->angle) object.SetRotation(angle * Rad2Deg);
        record->position = p;
        record->angle = angle;
        record->version = object.TransformVersion();
    }
}

void PhysicsWorld::Impl::Interpolate(float alpha) {
    alpha = std::clamp(alpha, 0.f, 1.f);
    if (drawing) EndRender();
    drawing = true;
    for (BodyRecord* record : MovingBodiesByDepth()) {
        if (!record->rigidbody || !record->rigidbody->Interpolates()) continue;
        if (record->previousPosition == record->position && record->previousAngle == record->angle) continue;
        Object& object = *record->object;
        // Moved since the step (a respawn put it back): the next step teleports it, so draw it there.
        if (object.TransformVersion() != record->version) continue;
        Vec2 p = record->previousPosition + (record->position - record->previousPosition) * alpha;
        float angle = record->previousAngle + (record->angle - record->previousAngle) * alpha;
        object.SetPosition(p);
        if (record->previousAngle != record->angle) object.SetRotation(angle * Rad2Deg);
        record->drawn = true;
        record->drawnPosition = object.Position2();
        record->drawnRotation = object.Rotation();
    }
}

void PhysicsWorld::Impl::EndRender() {
    drawing = false;
    std::vector<BodyRecord*> drawn;
    for (BodyRecord* record : MovingBodiesByDepth())
        if (record->drawn) drawn.push_back(record);
    // Decide for all before moving any: putting a parent back moves its children.
    std::vector<bool> untouched;
    untouched.reserve(drawn.size());
    for (BodyRecord* record : drawn)
        untouched.push_back(SamePose(record->object->Position2(), record->object->Rotation(),
                                     record->drawnPosition, record->drawnRotation));
    for (size_t i = 0; i < drawn.size(); ++i) {
        BodyRecord& record = *drawn[i];
        record.drawn = false;
        if (!untouched[i]) continue;  // moved while drawn: the next step teleports it there
        Object& object = *record.object;
        object.SetPosition(record.position);
        if (record.previousAngle != record.angle) object.SetRotation(record.angle * Rad2Deg);
        record.version = object.TransformVersion();
    }
}

namespace {

/// The broad-phase entries of a fixture (Box2D keeps them to itself).
struct FixtureProxies : b2Fixture {
    static std::span<const b2FixtureProxy> Of(const b2Fixture& f) {
        return {f.*(&FixtureProxies::m_proxies), static_cast<size_t>(f.*(&FixtureProxies::m_proxyCount))};
    }
};

}  // namespace

void PhysicsWorld::Impl::RestStillBodies() {
    // Held hazards far from play stand still for most of a race, and each awake body is an island of
    // its own that the simulation solves, times and synchronises at every step. A kinematic body is
    // moved only by its velocity or by being placed, and meets only dynamic bodies: one that kept its
    // pose through a whole step at rest has its broad-phase boxes settled, so while it stays still and
    // apart, sleeping leaves everything as it was. Bodies allowed to sleep are left to the simulation.
    const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
    for (BodyRecord* record : MovingBodiesByDepth()) {
        if (record->resting) continue;
        if (record->previousPosition != record->position || record->previousAngle != record->angle) continue;
        b2Body* body = record->body;
        if (body->GetType() != b2_kinematicBody || !body->IsAwake() || body->IsSleepingAllowed()) continue;
        const b2Vec2 v = body->GetLinearVelocity();
        if (v.x != 0.f || v.y != 0.f || body->GetAngularVelocity() != 0.f) continue;
        if (body->GetContactList() || body->GetJointList()) continue;
        std::optional<Rect> bounds;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            for (const b2FixtureProxy& proxy : FixtureProxies::Of(*f)) {
                const b2AABB& box = broadPhase.GetFatAABB(proxy.proxyId);
                Rect r{{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
                if (bounds) {
                    r.min = glm::min(bounds->min, r.min);
                    r.max = glm::max(bounds->max, r.max);
                }
                bounds = r;
            }
        body->SetAwake(false);
        record->resting = true;
        record->restBounds = bounds;
        resting.push_back(record);
    }
}

void PhysicsWorld::Impl::Unrest(BodyRecord& record) {
    if (!record.resting) return;
    record.resting = false;
    record.body->SetAwake(true);
}

void PhysicsWorld::Impl::WakeRestingBodies() {
    if (resting.empty()) return;
    // A contact is made where a dynamic body's broad-phase box meets another's: at the start of the
    // step for what was placed since the last one, at its end for what moved in it (those are in the
    // bodies' contact lists by now). A resting body near one wakes, whether they would meet or not.
    const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
    MovingBodiesByDepth();
    dynamicBoxes.clear();
    for (const BodyRecord* other : dynamic)
        for (const b2Fixture* f = other->body->GetFixtureList(); f; f = f->GetNext())
            for (const b2FixtureProxy& proxy : FixtureProxies::Of(*f)) {
                const b2AABB& box = broadPhase.GetFatAABB(proxy.proxyId);
                dynamicBoxes.push_back(
                    {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}});
            }
    auto near = [&](const Rect& bounds) {
        for (const Rect& box : dynamicBoxes)
            if (box.min.x <= bounds.max.x && bounds.min.x <= box.max.x && box.min.y <= bounds.max.y &&
                bounds.min.y <= box.max.y)
                return true;
        return false;
    };
    std::erase_if(resting, [&](BodyRecord* record) {
        if (!record->resting) return true;  // woken by hand or put to sleep by hand
        const b2Body& body = *record->body;
        if (body.IsAwake()) {
            record->resting = false;  // woken meanwhile: awake as it would have been
            return true;
        }
        if (!body.GetContactList() && !body.GetJointList() &&
            !(record->restBounds && near(*record->restBounds)))
            return false;
        Unrest(*record);
        return true;
    });
}

void PhysicsWorld::Impl::WakeAround(const Rect& bounds) {
    b2AABB box;
    box.lowerBound = b2Vec2(bounds.min.x - 0.05f, bounds.min.y - 0.05f);
    box.upperBound = b2Vec2(bounds.max.x + 0.05f, bounds.max.y + 0.05f);
    if (sleepersKnown) {
        // The query below wakes a sleeping body whose broad-phase box meets `box`; when none of the
        // sleepers' boxes does, it would wake nothing (coins bobbing far from anything asleep).
        const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
        bool near = false;
        for (const b2Body* b : sleepers) {
            if (b->IsAwake()) continue;
            for (const b2Fixture* f = b->GetFixtureList(); f && !near; f = f->GetNext())
                for (const b2FixtureProxy& proxy : FixtureProxies::Of(*f))
                    if (b2TestOverlap(broadPhase.GetFatAABB(proxy.proxyId), box)) {
                        near = true;
                        break;
                    }
            if (near) break;
        }
        if (!near) return;
    }
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            b2Body* body = fixture->GetBody();
            if (body->GetType() != b2_staticBody && !body->IsAwake()) body->SetAwake(true);
            return true;
        }
    } waker;
    world->QueryAABB(&waker, box);
}

}  // namespace engine
