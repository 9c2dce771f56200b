/*
 * Mirrors rigidbodies, colliders and hinges into Box2D bodies, fixtures and joints, with one
 * record for each. A collider is attached to the body ResolveBody picks, either its rigidbody's or
 * a static body made for its object, and BuildFixtures then makes its shapes in that body's frame.
 * Records are owned by the world's lists while components, fixtures and other lists hold raw
 * pointers to them, so a removal clears those pointers before it erases the record. Changes also
 * mark trigger pairs dirty for the next contact search, and mass is applied again whenever
 * fixtures change.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_impl.h"
#include "engine/scene/object.h"

namespace engine {

using namespace physics_detail;

namespace {

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}

// Takes world coordinates into the frame of a body at `position`, turned by `degrees`, without
// scale. With position (3, 0) and 90 degrees the translation is (0, 3), and the world point (3,
// 1), one unit above the body, becomes (1, 0), one unit along its own x axis.
Mat3 InverseFrame(Vec2 position, float degrees) {
    float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
    // Transpose of the rotation, and the translation brought back through it.
    Vec2 t(-(c * position.x + s * position.y), -(-s * position.x + c * position.y));
    return Mat3(Vec3(c, -s, 0.f), Vec3(s, c, 0.f), Vec3(t, 1.f));
}

}  // namespace

// --- rigidbodies -------------------------------------------------------------------------------------

void PhysicsWorld::Impl::AddRigidbody(Rigidbody& rb) {
    if (rb.record) return;
    Object& object = rb.GetObject();
    RenewIfEmpty();
    used = true;
    auto record = std::make_unique<BodyRecord>();
    b2BodyDef def;
    def.type = ToB2(rb.settings.type);
    Vec2 p = object.Position2();
    def.position = B2(p);
    def.angle = object.Rotation() * Deg2Rad;
    if (rb.settings.type != BodyType::Static) {
        def.linearVelocity = B2(rb.velocity);
        def.angularVelocity = rb.angularVelocity * Deg2Rad;
    }
    def.enabled = rb.settings.simulated;
    record->body = world->CreateBody(&def);
    record->object = &object;
    record->rigidbody = &rb;
    record->serial = nextSerial++;
    record->position = record->previousPosition = p;
    record->angle = record->previousAngle = def.angle;
    record->version = object.TransformVersion();
    // Must be set before ReattachSubtree: ResolveBody reads it, and without it the colliders below
    // would still count as waiting for their body.
    rb.record = record.get();
    bodies.push_back(std::move(record));
    Watch(*rb.record);
    MovingBodiesChanged();
    ApplyBodySettings(*rb.record);
    ReattachSubtree(object);
    ApplyMass(*rb.record);
}

// Takes a rigidbody out of the simulation. With `deliver` false neither exit hooks run nor is the
// object's transform watch released, and the colliders are left without a body; with it, they are
// attached again only if the component itself is destroyed while its object lives on.
void PhysicsWorld::Impl::RemoveRigidbody(Rigidbody& rb, bool deliver) {
    BodyRecord* record = rb.record;
    if (!record) return;
    b2Body* body = record->body;
    // Velocities live in the Box2D body while it exists; they are copied back so that AddRigidbody
    // can start the next body with them.
    rb.velocity = Vec2(body->GetLinearVelocity().x, body->GetLinearVelocity().y);
    rb.angularVelocity = body->GetAngularVelocity() * Rad2Deg;
    std::vector<ContactEvent> exits;
    for (ColliderRecord* c : record->colliders) {
        // Pairs are taken while their records are still intact, because the exit events are built
        // from them.
        auto more = TakePairsOf(*c);
        exits.insert(exits.end(), more.begin(), more.end());
    }
    // DestroyBody would take the joints along with it; going through DestroyJoint first clears the
    // pointers in the joint records, which stay registered so that CreateJoints can pin them again
    // later.
    DestroyJointsOf(body);
    auto attached = record->colliders;
    for (ColliderRecord* c : attached) {
        DestroyFixtures(*c);
        c->body = nullptr;
    }
    record->colliders.clear();
    world->DestroyBody(body);
    rb.record = nullptr;
    quietUnwatch = !deliver;
    Unwatch(*record);
    quietUnwatch = false;
    MovingBodiesChanged();
    // These lists hold raw pointers to the record, so they must let go of it before the last erase
    // frees it.
    std::erase(moves, record);
    std::erase(restoring, record);
    std::erase(resting, record);
    std::erase_if(bodies, [&](const auto& b) { return b.get() == record; });
    // A rigidbody going away for good leaves its colliders static (or to a rigidbody further up).
    if (!deliver) return;
    Object& object = rb.GetObject();
    if (rb.IsDestroyed() && !object.IsDestroyed()) ReattachSubtree(object);
    // Comes last, when all lists agree again, since the hooks may themselves add or remove physics
    // components.
    DeliverImmediate(exits);
}

// Pushes all settings onto the existing body. Type and simulation are compared first, as changing
// them also affects contacts and trigger pairs; the plain values are simply written again.
void PhysicsWorld::Impl::ApplyBodySettings(BodyRecord& record) {
    if (!record.rigidbody) return;
    const Rigidbody::Settings& s = record.rigidbody->settings;
    b2Body* body = record.body;
    // Its type, sleeping or simulation may change: awake, as it would have been.
    Unrest(record);
    if (body->GetType() != ToB2(s.type)) {
        MovingBodiesChanged();
        MarkPairsDirty(record);
        body->SetType(ToB2(s.type));
        // Look for contacts at the start of the next step rather than at its end.
        body->SetTransform(body->GetPosition(), body->GetAngle());
    }
    body->SetGravityScale(s.gravityScale);
    body->SetLinearDamping(std::max(0.f, s.linearDamping));
    body->SetAngularDamping(std::max(0.f, s.angularDamping));
    body->SetFixedRotation(s.fixedRotation);
    body->SetBullet(s.continuous);
    body->SetSleepingAllowed(s.allowSleep);
    bool enabled = s.simulated;
    if (body->IsEnabled() != enabled) {
        MovingBodiesChanged();
        MarkPairsDirty(record);
        if (!enabled) {
            // Switching the body off ends its contacts, so the pairs are turned into exits
            // beforehand and told once the body is really off.
            std::vector<ContactEvent> exits;
            for (ColliderRecord* c : record.colliders) {
                auto more = TakePairsOf(*c);
                exits.insert(exits.end(), more.begin(), more.end());
            }
            body->SetEnabled(false);
            DeliverImmediate(exits);
        } else {
            body->SetEnabled(true);
        }
    }
    // Needed after the setters above: SetType and SetFixedRotation let Box2D recompute the mass
    // from the fixtures' density, which discards the configured one.
    ApplyMass(record);
}

// Gives a dynamic body its configured mass while keeping the centre and the distribution its
// fixtures imply. Inertia scales along with mass: fixtures that weigh 4 with inertia 2, set to
// mass 10, end with inertia 5. Other body types have no mass to set.
void PhysicsWorld::Impl::ApplyMass(BodyRecord& record) {
    if (!record.rigidbody || record.body->GetType() != b2_dynamicBody) return;
    b2Body* body = record.body;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // Mass is a divisor in the solver, so zero and negative settings are raised to a small
    // positive value.
    float mass = std::max(record.rigidbody->settings.mass, 1e-4f);
    if (data.mass > 0.f) {
        data.I *= mass / data.mass;
        data.mass = mass;
    } else {
        // No fixture weighs anything, as when all colliders are triggers; the body still needs
        // mass and inertia to answer to forces.
        data.mass = mass;
        data.center.SetZero();
        data.I = mass * 0.1f;
    }
    body->SetMassData(&data);
}

// --- colliders ---------------------------------------------------------------------------------------

void PhysicsWorld::Impl::AddCollider(Collider& collider) {
    if (collider.record) return;
    // The serial stays with the collider through disabling and enabling, so pair keys and ignored
    // pairs keep their meaning. The generation is new at each registration and lets Deliver
    // recognize events from an earlier one.
    if (collider.serial == 0) collider.serial = nextSerial++;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->serial = collider.serial;
    record->generation = nextGeneration++;
    record->layer = collider.GetObject().Layer();
    collider.record = record.get();
    colliders.push_back(std::move(record));
    Watch(*collider.record);
    bool waiting = false;
    BodyRecord* body = ResolveBody(collider, waiting);
    // With a rigidbody that is not registered yet `body` is null: the collider is recorded without
    // fixtures until AddRigidbody reattaches the subtree.
    AttachTo(*collider.record, body);
}

// Ends the collider's pairs, removes its fixtures and frees its record. A static body that loses
// its last collider this way goes too.
void PhysicsWorld::Impl::RemoveCollider(Collider& collider, bool deliver) {
    ColliderRecord* record = collider.record;
    if (!record) return;
    auto exits = TakePairsOf(*record);
    BodyRecord* body = record->body;
    DestroyFixtures(*record);
    if (body) {
        std::erase(body->colliders, record);
        ApplyMass(*body);
    }
    collider.record = nullptr;
    // Stays set through ReleaseBodyIfEmpty, which may unwatch the same object for its static body.
    quietUnwatch = !deliver;
    Unwatch(*record);
    // DestroyFixtures may just have put the record on the dirty list; the pointer must leave it
    // before the record is freed.
    if (record->pairsDirty) std::erase(pairsDirty, record);
    std::erase_if(colliders, [&](const auto& c) { return c.get() == record; });
    ReleaseBodyIfEmpty(body);
    quietUnwatch = false;
    if (deliver) DeliverImmediate(exits);
}

void PhysicsWorld::Impl::ForgetCollider(Collider& collider) {
    if (collider.serial == 0) return;
    std::erase_if(ignored,
                  [&](const auto& p) { return p.first == collider.serial || p.second == collider.serial; });
}

void PhysicsWorld::Impl::RebuildCollider(Collider& collider) {
    if (!collider.record) return;
    BuildFixtures(*collider.record);
}

// Changes friction and bounciness without rebuilding the shapes, so contacts and pairs survive.
void PhysicsWorld::Impl::UpdateMaterial(Collider& collider) {
    ColliderRecord* record = collider.record;
    if (!record) return;
    for (b2Fixture* f : record->fixtures) {
        f->SetFriction(std::max(0.f, collider.settings.friction));
        f->SetRestitution(std::clamp(collider.settings.bounciness, 0.f, 1.f));
    }
    if (!record->body) return;
    // Box2D stores the mixed friction and restitution in each contact when it is made; contacts
    // that already exist must be reset to pick up the new values.
    for (b2ContactEdge* e = record->body->body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        auto mine = [&](b2Fixture* f) {
            return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer) == record;
        };
        if (mine(c->GetFixtureA()) || mine(c->GetFixtureB())) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

// Handles both kinds of pairs: the dirty mark has GatherTriggers search again, while Box2D's own
// Refilter has existing contacts checked anew at the next step.
void PhysicsWorld::Impl::Refilter(ColliderRecord& record) {
    MarkPairsDirty(record);
    for (b2Fixture* f : record.fixtures) f->Refilter();
}

void PhysicsWorld::Impl::RefilterAll() {
    allPairsDirty = true;
    for (auto& c : colliders) Refilter(*c);
}

// Records on the same object share one entry and one transform watch; only the first adds the
// watch, and Forget releases it with the last.
void PhysicsWorld::Impl::Watch(BodyRecord& body) {
    auto [it, added] = watched.try_emplace(body.object);
    it->second.bodies.push_back(&body);
    if (added) body.object->AddTransformWatch();
}

void PhysicsWorld::Impl::Watch(ColliderRecord& record) {
    Object& object = record.collider->GetObject();
    auto [it, added] = watched.try_emplace(&object);
    it->second.colliders.push_back(&record);
    if (added) object.AddTransformWatch();
}

namespace {
template <class R>
void Forget(std::unordered_map<const Object*, WatchedObject>& watched, Object& object, R* record,
            bool quiet) {
    auto it = watched.find(&object);
    if (it == watched.end()) return;
    if constexpr (std::is_same_v<R, PhysicsWorld::Impl::BodyRecord>)
        std::erase(it->second.bodies, record);
    else
        std::erase(it->second.colliders, record);
    if (!it->second.bodies.empty() || !it->second.colliders.empty()) return;
    watched.erase(it);
    if (!quiet) object.RemoveTransformWatch();
}
}  // namespace

void PhysicsWorld::Impl::Unwatch(BodyRecord& body) {
    Forget(watched, *body.object, &body, quietUnwatch);
}

void PhysicsWorld::Impl::Unwatch(ColliderRecord& record) {
    if (record.collider) Forget(watched, record.collider->GetObject(), &record, quietUnwatch);
}

// The flag keeps a record from entering the list twice; GatherTriggers clears both together.
void PhysicsWorld::Impl::MarkPairsDirty(ColliderRecord& record) {
    if (record.pairsDirty) return;
    record.pairsDirty = true;
    pairsDirty.push_back(&record);
}

// Picks the body a collider belongs to. If a rigidbody is found but has no record, the result is
// null with `waiting` set, rather than a static body that would have to be replaced soon after.
PhysicsWorld::Impl::BodyRecord* PhysicsWorld::Impl::ResolveBody(Collider& collider, bool& waiting) {
    waiting = false;
    if (Rigidbody* rb = FindRigidbody(collider.GetObject())) {
        if (rb->record) return rb->record;
        waiting = true;
        return nullptr;
    }
    return &StaticBodyFor(collider.GetObject());
}

// Returns the static body of an object, made on first use and shared by its colliders. It has no
// rigidbody in its record, which is how ReleaseBodyIfEmpty knows that it may go when the last
// collider leaves.
PhysicsWorld::Impl::BodyRecord& PhysicsWorld::Impl::StaticBodyFor(Object& object) {
    if (auto it = staticBodies.find(&object); it != staticBodies.end()) return *it->second;
    RenewIfEmpty();
    used = true;
    auto record = std::make_unique<BodyRecord>();
    b2BodyDef def;
    def.type = b2_staticBody;
    Vec2 p = object.Position2();
    def.position = B2(p);
    def.angle = object.Rotation() * Deg2Rad;
    record->body = world->CreateBody(&def);
    record->object = &object;
    record->serial = nextSerial++;
    record->position = record->previousPosition = p;
    record->angle = record->previousAngle = def.angle;
    record->version = object.TransformVersion();
    BodyRecord& ref = *record;
    staticBodies[&object] = &ref;
    bodies.push_back(std::move(record));
    Watch(ref);
    return ref;
}

void PhysicsWorld::Impl::ReleaseBodyIfEmpty(BodyRecord* body) {
    if (!body || body->rigidbody || !body->colliders.empty()) return;
    DestroyJointsOf(body->body);
    world->DestroyBody(body->body);
    // Unwatch and the map erase both read the record, so they come before it is freed.
    Unwatch(*body);
    staticBodies.erase(body->object);
    std::erase_if(bodies, [&](const auto& b) { return b.get() == body; });
}

// Looks up the body again for registered colliders under `root`, after a rigidbody came or went.
// One that keeps its body and has fixtures is left alone; one without fixtures gets another try.
void PhysicsWorld::Impl::ReattachSubtree(Object& root) {
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderRecord& record = *colliders[i];
        if (!record.collider || !record.collider->GetObject().IsChildOf(root)) continue;
        bool waiting = false;
        BodyRecord* body = ResolveBody(*record.collider, waiting);
        if (body != record.body || record.fixtures.empty()) AttachTo(record, body);
    }
}

// Moves a collider to `body`, which may be null, and always rebuilds its fixtures, even when the
// body is the same.
void PhysicsWorld::Impl::AttachTo(ColliderRecord& record, BodyRecord* body) {
    BodyRecord* old = record.body;
    if (old != body) {
        DestroyFixtures(record);
        if (old) std::erase(old->colliders, &record);
        record.body = body;
        // Who hears stays depends on the body's object; a version that cannot match makes
        // HearsStays look again.
        record.hearsVersion = ~std::uint64_t{0};
        if (body) body->colliders.push_back(&record);
    }
    BuildFixtures(record);
    if (old && old != body) {
        // The old body has lost fixtures, so its mass is worked out again before it is released if
        // nothing else holds it.
        ApplyMass(*old);
        ReleaseBodyIfEmpty(old);
    }
}

// Maps the collider's local space into its body's frame. Box2D bodies have no scale, so the
// objects' scale remains in this matrix and is baked into the shapes. Requires that the record has
// a body.
Mat3 PhysicsWorld::Impl::ToBody(const ColliderRecord& record) const {
    const Object& own = record.collider->GetObject();
    const Object& bodyObject = *record.body->object;
    Mat3 m = InverseFrame(bodyObject.Position2(), bodyObject.Rotation()) * own.LocalToWorld();
    if (&own == &bodyObject && std::abs(m[0][1]) < 1e-4f && std::abs(m[1][0]) < 1e-4f) {
        // Exact for the body's own object: its scale, unrotated, so boxes keep exact normals.
        Vec2 s = own.LossyScale();
        m = Mat3(Vec3(s.x, 0.f, 0.f), Vec3(0.f, s.y, 0.f), Vec3(0.f, 0.f, 1.f));
    }
    return m;
}

void PhysicsWorld::Impl::DestroyFixtures(ColliderRecord& record) {
    if (record.fixtures.empty()) return;
    MarkPairsDirty(record);
    // Bounds come from the fixtures, so the neighbours must be woken before the loop destroys
    // them.
    b2Body* body = record.fixtures.front()->GetBody();
    // Whatever rests on these shapes must notice that they are gone.
    if (record.collider) WakeAround(FixtureBounds(record));
    for (b2Fixture* f : record.fixtures) body->DestroyFixture(f);
    record.fixtures.clear();
}

// Replaces the collider's fixtures with shapes made from its present transform and settings.
// Without a body it only removes the old ones.
void PhysicsWorld::Impl::BuildFixtures(ColliderRecord& record) {
    DestroyFixtures(record);
    Collider* collider = record.collider;
    if (!record.body || !collider) return;
    Object& object = collider->GetObject();
    record.toBody = ToBody(record);
    record.version = object.TransformVersion();
    std::vector<ColliderShape> shapes;
    std::string problem;
    bool usable = collider->BuildShapes(record.toBody, shapes, problem);
    // The last message is remembered, so a collider rebuilt again and again with the same problem
    // logs it once; a changed message is logged anew, and a cleared one lets it appear again.
    if (problem != record.problem) {
        record.problem = problem;
        if (!problem.empty()) {
            if (usable)
                Log::Warning("{}: {}", collider->DebugName(), problem);
            else
                Log::Error("{}: {}", collider->DebugName(), problem);
        }
    }
    b2Body* body = record.body->body;
    // DestroyFixtures marks only a record that had fixtures; this also covers the first build.
    MarkPairsDirty(record);
    if (usable) {
        const ColliderSettings& s = collider->settings;
        b2FixtureDef def;
        def.friction = std::max(0.f, s.friction);
        def.restitution = std::clamp(s.bounciness, 0.f, 1.f);
        def.isSensor = s.isTrigger;
        // Equal density makes each shape count by its area, and ApplyMass then scales the total.
        // Triggers add no weight.
        def.density = s.isTrigger ? 0.f : 1.f;
        // RecordOf in the contact code reads this pointer back; the record stays at its address
        // while the lists that own it grow.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
        for (const ColliderShape& shape : shapes) {
            switch (shape.kind) {
                case ColliderShape::Kind::Box: {
                    // CreateFixture clones the shape, so a local one is enough here and in the
                    // cases below.
                    b2PolygonShape polygon;
                    polygon.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, B2(shape.center), 0.f);
                    def.shape = &polygon;
                    record.fixtures.push_back(body->CreateFixture(&def));
                    break;
                }
                case ColliderShape::Kind::Polygon: {
                    b2Vec2 v[b2_maxPolygonVertices];
                    int n = static_cast<int>(std::min<size_t>(shape.points.size(), b2_maxPolygonVertices));
                    for (int i = 0; i < n; ++i) v[i] = B2(shape.points[static_cast<size_t>(i)]);
                    b2PolygonShape polygon;
                    polygon.Set(v, n);
                    def.shape = &polygon;
                    record.fixtures.push_back(body->CreateFixture(&def));
                    break;
                }
                case ColliderShape::Kind::Circle: {
                    b2CircleShape circle;
                    circle.m_p = B2(shape.center);
                    circle.m_radius = shape.radius;
                    def.shape = &circle;
                    record.fixtures.push_back(body->CreateFixture(&def));
                    break;
                }
                case ColliderShape::Kind::Chain: {
                    // A chain collides from its right side only: a second one, reversed, makes it solid both
                    // ways while keeping its inner vertices smooth.
                    std::vector<b2Vec2> v;
                    for (Vec2 p : shape.points) v.push_back(B2(p));
                    for (int pass = 0; pass < (s.isTrigger ? 1 : 2); ++pass) {
                        if (pass == 1) std::reverse(v.begin(), v.end());
                        size_t n = v.size();
                        // The neighbours beyond the ends continue the first and last segments
                        // straight, so an end behaves as on a flat line: points (0, 0) and (1, 0)
                        // give (-1, 0) before and (2, 0) after. This reads v[1], so a chain must
                        // have at least two points.
                        b2Vec2 before = v[0] + (v[0] - v[1]);
                        b2Vec2 after = v[n - 1] + (v[n - 1] - v[n - 2]);
                        b2ChainShape chain;
                        chain.CreateChain(v.data(), static_cast<int32>(n), before, after);
                        def.shape = &chain;
                        record.fixtures.push_back(body->CreateFixture(&def));
                    }
                    break;
                }
            }
        }
    }
    // Adding or destroying fixtures with density makes Box2D recompute the mass, so the configured
    // one is put back.
    if (record.body->rigidbody) ApplyMass(*record.body);
    if (body->GetType() != b2_staticBody && body->IsEnabled()) body->SetAwake(true);
    if (!record.fixtures.empty()) WakeAround(FixtureBounds(record));
}

// --- joints ------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::AddJoint(HingeJoint& joint) {
    if (joint.record) return;
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    joint.record = record.get();
    joints.push_back(std::move(record));
    TryCreateJoint(*joint.record);
}

void PhysicsWorld::Impl::RemoveJoint(HingeJoint& joint) {
    JointRecord* record = joint.record;
    if (!record) return;
    DestroyJoint(*record);
    joint.record = nullptr;
    std::erase_if(joints, [&](const auto& j) { return j.get() == record; });
}

// Makes the Box2D joint if both ends are ready, and otherwise returns with the record unchanged,
// so it can be called repeatedly. Wrong setups are logged once through `warned`; a body that is
// merely not registered yet is passed over silently.
void PhysicsWorld::Impl::TryCreateJoint(JointRecord& record) {
    if (record.b2 || !record.joint) return;
    HingeJoint& joint = *record.joint;
    Object& object = joint.GetObject();
    Rigidbody* own = object.Get<Rigidbody>();
    if (!own) {
        if (!joint.warned)
            Log::Error("{}: a hinge joint needs a Rigidbody on the same object", joint.DebugName());
        joint.warned = true;
        return;
    }
    Rigidbody* other = joint.settings.connectedBody.Get();
    if (other == own) {
        if (!joint.warned)
            Log::Error("{}: a hinge joint cannot connect its body to itself", joint.DebugName());
        joint.warned = true;
        return;
    }
    // A hinge that was given a body waits while that body is gone, instead of being pinned to the
    // ground.
    if (!own->record || (joint.connectsToBody && (!other || !other->record))) return;
    b2Body* bodyB = own->record->body;
    b2Body* bodyA = other ? other->record->body : ground;
    const HingeJoint::Settings& s = joint.settings;
    Vec2 anchor = object.TransformPoint(s.anchor);
    // The anchor is stored in the settings at the first pin, and `s` refers to those same
    // settings, so the next line reads the value just written. Later pins reuse it.
    if (!s.connectedAnchor)
        joint.settings.connectedAnchor = other ? other->GetObject().InverseTransformPoint(anchor) : anchor;
    Vec2 connected = other ? other->GetObject().TransformPoint(*s.connectedAnchor) : *s.connectedAnchor;
    // Box2D subtracts this from the bodies' angle difference: with this body at 90 degrees and the
    // other at 30, the reference is 60 and the joint angle starts at 0. Keeping it preserves the
    // zero and the limits when the joint is remade.
    if (!joint.referenceAngle) joint.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = bodyA->GetLocalPoint(B2(connected));
    def.localAnchorB = bodyB->GetLocalPoint(B2(anchor));
    def.referenceAngle = *joint.referenceAngle;
    def.collideConnected = s.enableCollision;
    def.enableMotor = s.useMotor;
    def.motorSpeed = s.motor.speed * Deg2Rad;
    def.maxMotorTorque = std::max(0.f, s.motor.maxTorque);
    def.enableLimit = s.useLimits;
    def.lowerAngle = std::min(s.limits.lower, s.limits.upper) * Deg2Rad;
    def.upperAngle = std::max(s.limits.lower, s.limits.upper) * Deg2Rad;
    record.b2 = world->CreateJoint(&def);
    bodyB->SetAwake(true);
}

void PhysicsWorld::Impl::DestroyJoint(JointRecord& record) {
    if (!record.b2) return;
    record.b2->GetBodyA()->SetAwake(true);
    record.b2->GetBodyB()->SetAwake(true);
    world->DestroyJoint(record.b2);
    record.b2 = nullptr;
}

// Only the joints go, not their records, so the loop stays valid and CreateJoints can make them
// again.
void PhysicsWorld::Impl::DestroyJointsOf(b2Body* body) {
    for (auto& j : joints)
        if (j->b2 && (j->b2->GetBodyA() == body || j->b2->GetBodyB() == body)) DestroyJoint(*j);
}

void PhysicsWorld::Impl::CreateJoints() {
    for (auto& j : joints)
        if (!j->b2 && j->joint && j->joint->IsActiveAndEnabled()) TryCreateJoint(*j);
}

// For a joint that Box2D has already destroyed: the pointer is only cleared, since DestroyJoint
// would use it.
void PhysicsWorld::Impl::JointGone(b2Joint* joint) {
    for (auto& j : joints)
        if (j->b2 == joint) j->b2 = nullptr;
}

}  // namespace engine
