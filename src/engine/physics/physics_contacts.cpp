/*
 * Turns what the simulation touches into enter, stay and exit hooks. During a step PreSolve drops
 * contacts at seams and notes the others' points and velocities; afterwards GatherContacts merges
 * contacts into one pair per two colliders, compares them with the previous pairs and queues
 * events, while GatherTriggers searches for trigger overlaps itself. DeliverContacts then empties
 * the queue into the components. Pairs that end because a collider or body is removed or switched
 * off take another way, through TakePairsOf and DeliverImmediate.
 */
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/physics/physics_impl.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

using namespace physics_detail;

namespace {

// The pointer is the one BuildFixtures stored in the fixture.
ColliderRecord* RecordOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderRecord*>(fixture->GetUserData().pointer);
}

Vec2 V(b2Vec2 v) {
    return {v.x, v.y};
}

/// The interval a shape covers along `axis`, skin included.
std::pair<float, float> Extent(const b2Fixture* fixture, int child, b2Vec2 axis) {
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    const b2Shape* shape = fixture->GetShape();
    float lo = 0.f, hi = 0.f;
    // Projects the vertices onto the axis and widens the result by the radius: a circle of radius
    // 0.5 centred at (5, 0) covers 4.5 to 5.5 along x. Needs at least one vertex.
    auto span = [&](const b2Vec2* v, int n, float radius) {
        lo = hi = b2Dot(b2Mul(xf, v[0]), axis);
        for (int i = 1; i < n; ++i) {
            float d = b2Dot(b2Mul(xf, v[i]), axis);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        lo -= radius;
        hi += radius;
    };
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            auto* c = static_cast<const b2CircleShape*>(shape);
            span(&c->m_p, 1, c->m_radius);
            break;
        }
        case b2Shape::e_polygon: {
            auto* p = static_cast<const b2PolygonShape*>(shape);
            span(p->m_vertices, p->m_count, p->m_radius);
            break;
        }
        case b2Shape::e_edge: {
            auto* e = static_cast<const b2EdgeShape*>(shape);
            b2Vec2 v[2] = {e->m_vertex1, e->m_vertex2};
            span(v, 2, e->m_radius);
            break;
        }
        case b2Shape::e_chain: {
            b2EdgeShape e;
            // Only the touched segment counts; the whole chain would overlap widely almost
            // anywhere and hide a seam.
            static_cast<const b2ChainShape*>(shape)->GetChildEdge(&e, child);
            b2Vec2 v[2] = {e.m_vertex1, e.m_vertex2};
            span(v, 2, e.m_radius);
            break;
        }
        default:
            break;
    }
    return {lo, hi};
}

const char* HookName(EventKind kind) {
    switch (kind) {
        case EventKind::TriggerEnter:
            return "OnTriggerEnter";
        case EventKind::TriggerStay:
            return "OnTriggerStay";
        case EventKind::TriggerExit:
            return "OnTriggerExit";
        case EventKind::CollisionEnter:
            return "OnCollisionEnter";
        case EventKind::CollisionStay:
            return "OnCollisionStay";
        case EventKind::CollisionExit:
            return "OnCollisionExit";
    }
    return "contact hook";
}

bool IsTrigger(EventKind kind) {
    return kind == EventKind::TriggerEnter || kind == EventKind::TriggerStay ||
           kind == EventKind::TriggerExit;
}

bool IsExit(EventKind kind) {
    return kind == EventKind::TriggerExit || kind == EventKind::CollisionExit;
}

// Colliders are held by handle and with their generations, as hooks may destroy or register them
// again before the event is delivered. Exits are made without points, since nothing touches any
// more.
ContactEvent MakeEvent(EventKind kind, const PairState& pair, bool withPoints) {
    ContactEvent event{kind, Handle<Collider>(pair.a->collider), Handle<Collider>(pair.b->collider),
                       pair.generationA, pair.generationB};
    if (withPoints) {
        event.points = pair.points;
        event.relativeVelocity = pair.relativeVelocity;
    }
    return event;
}

/// Whether a component that may hear OnTriggerStay sits where the collider's contacts are told; found
/// again only once a component was added somewhere (`version`: the world's ComponentsAdded) or the
/// collider went to another body.
bool HearsStays(ColliderRecord& record, std::uint64_t version) {
    if (record.hearsVersion == version) return record.hearsStays;
    auto hears = [](const Object& o) {
        for (const auto& c : o.Components())
            if (!c->IgnoresTriggerStay()) return true;
        return false;
    };
    const Object& own = record.collider->GetObject();
    const Object* bodyObject = record.body && record.body->rigidbody ? record.body->object : nullptr;
    // A rigidbody's object hears the contacts of colliders below it, as in DeliverToSide; when it
    // is the collider's own object it was already asked.
    record.hearsStays = hears(own) || (bodyObject && bodyObject != &own && hears(*bodyObject));
    record.hearsVersion = version;
    return record.hearsStays;
}

// The smaller serial comes first, so serials 7 and 3 give {3, 7} in either order and a pair has
// one key.
PairKey KeyOf(const ColliderRecord& a, const ColliderRecord& b) {
    return a.serial < b.serial ? PairKey{a.serial, b.serial} : PairKey{b.serial, a.serial};
}

// Finds or makes the pair, with `a` always the collider of the smaller serial, whichever order the
// arguments have. Callers that store directed values must compare with `pair.a` and flip them if
// needed.
PairState& Insert(std::map<PairKey, PairState>& pairs, ColliderRecord& a, ColliderRecord& b) {
    PairState& state = pairs[KeyOf(a, b)];
    ColliderRecord* first = a.serial < b.serial ? &a : &b;
    ColliderRecord* second = first == &a ? &b : &a;
    state.a = first;
    state.b = second;
    state.generationA = first->generation;
    state.generationB = second->generation;
    return state;
}

}  // namespace

// Two colliders may meet if the layer matrix allows it, neither excludes the other's layer and the
// pair is not ignored. Only the row of the first layer is read, so the answer is independent of
// the order only while the matrix is symmetric.
bool PhysicsWorld::Impl::ShouldTouch(const ColliderRecord& a, const ColliderRecord& b) const {
    if (!a.collider || !b.collider) return false;
    int layerA = a.collider->GetObject().Layer(), layerB = b.collider->GetObject().Layer();
    if ((layerMatrix[static_cast<size_t>(layerA)] & LayerBit(layerB)) == 0) return false;
    if ((a.collider->settings.excludedLayers & LayerBit(layerB)) != 0) return false;
    if ((b.collider->settings.excludedLayers & LayerBit(layerA)) != 0) return false;
    // Ignored pairs are looked up with the smaller serial first.
    return ignored.empty() || !ignored.contains(std::minmax(a.serial, b.serial));
}

// Called by Box2D for a touching contact before it is solved, so the velocities noted here are
// those of the impact, not those left after the bounce.
void PhysicsWorld::Impl::PreSolve(b2Contact* contact) {
    const b2Manifold* manifold = contact->GetManifold();
    if (manifold->pointCount == 0) return;
    b2WorldManifold world;
    contact->GetWorldManifold(&world);
    // Seams: a box running over abutting boxes meets the next box's corner, which pushes it back or up.
    // Such a contact overlaps the other shape only by a sliver along its tangent; ignoring it lets the
    // shapes that really carry the body do the work, while walls met face-on overlap widely and hold.
    b2Vec2 tangent(-world.normal.y, world.normal.x);
    auto a = Extent(contact->GetFixtureA(), contact->GetChildIndexA(), tangent);
    auto b = Extent(contact->GetFixtureB(), contact->GetChildIndexB(), tangent);
    // The overlap of the two intervals: 0 to 1 against 0.999 to 2 gives 0.001, a corner barely
    // caught, which is dropped if the tolerance is larger.
    if (std::min(a.second, b.second) - std::max(a.first, b.first) < settings.seamTolerance) {
        // Lasts for this step only, as Box2D enables the contact again at its next update.
        // GatherContacts skips disabled contacts, so a seam also raises no events.
        contact->SetEnabled(false);
        return;
    }
    PreSolveData data;
    data.count = manifold->pointCount;
    data.normal = V(world.normal);
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    for (int i = 0; i < data.count; ++i) {
        auto at = static_cast<size_t>(i);
        data.points[at] = V(world.points[i]);
        data.separations[at] = world.separations[i];
        // Velocity of A as seen from B at the contact point, so the spin of both bodies is
        // included.
        data.relativeVelocity[at] = V(bodyA->GetLinearVelocityFromWorldPoint(world.points[i]) -
                                      bodyB->GetLinearVelocityFromWorldPoint(world.points[i]));
    }
    preSolve[contact] = data;
}

// Calls `f` for the proxies whose broad-phase boxes meet `box`. Those boxes are enlarged, so a hit
// is only a candidate and the caller must test the shapes. A collider with several fixtures or
// chain segments can come up more than once.
void PhysicsWorld::Impl::QueryProxies(const b2AABB& box,
                                      const std::function<void(b2FixtureProxy*)>& f) const {
    const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
    struct Visitor {
        const b2BroadPhase& broadPhase;
        const std::function<void(b2FixtureProxy*)>& f;
        bool QueryCallback(int32 proxyId) {
            f(static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId)));
            // True lets the query go on; false would end it at the first hit.
            return true;
        }
    } visitor{broadPhase, f};
    broadPhase.Query(&visitor, box);
}

// Must run after the step: it reads the impulses the solver left and the data PreSolve noted.
// Compares the touching pairs with those of the last call, queues the events and keeps the new set
// for next time.
void PhysicsWorld::Impl::GatherContacts() {
    // Collisions: the simulation's touching contacts, one pair per two colliders.
    std::map<PairKey, PairState> collisions;
    for (b2Contact* c = world->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        ColliderRecord* ra = RecordOf(fa);
        ColliderRecord* rb = RecordOf(fb);
        if (!ra || !rb || ra == rb || !ra->collider || !rb->collider) continue;
        // Contacts between different fixtures of the same two colliders land in the same pair and
        // add their points to it.
        PairState& pair = Insert(collisions, *ra, *rb);
        bool aFirst = pair.a == ra;
        PreSolveData data;
        if (auto it = preSolve.find(c); it != preSolve.end()) {
            data = it->second;
        } else {
            // Resting contacts of sleeping bodies were not updated this step.
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            data.count = c->GetManifold()->pointCount;
            data.normal = V(wm.normal);
            for (int i = 0; i < data.count; ++i) {
                data.points[static_cast<size_t>(i)] = V(wm.points[i]);
                data.separations[static_cast<size_t>(i)] = wm.separations[i];
            }
        }
        const b2Manifold* manifold = c->GetManifold();
        for (int i = 0; i < data.count; ++i) {
            auto at = static_cast<size_t>(i);
            ContactPoint point;
            point.point = data.points[at];
            // Box2D's normal points from A to B. Stored points are seen from `pair.a`, with the
            // normal pointing towards it: for a box falling onto a floor at 5 units per second,
            // with the box as first collider, the normal is (0, 1) and the relative velocity (0,
            // -5).
            point.normal = aFirst ? -data.normal : data.normal;
            point.separation = data.separations[at];
            point.relativeVelocity = aFirst ? data.relativeVelocity[at] : -data.relativeVelocity[at];
            // Impulses exist only after solving, so they come from the contact's present manifold,
            // which may hold fewer points than PreSolve noted.
            point.normalImpulse = i < manifold->pointCount ? manifold->points[i].normalImpulse : 0.f;
            // The pair as a whole takes the velocity of its first point.
            if (pair.points.empty()) pair.relativeVelocity = point.relativeVelocity;
            pair.points.push_back(point);
        }
    }

    std::vector<ContactEvent> exits, enters, stays;
    GatherTriggers(exits, enters, stays);
    for (const auto& [key, pair] : collisionPairs)
        if (!collisions.contains(key)) exits.push_back(MakeEvent(EventKind::CollisionExit, pair, false));
    for (const auto& [key, pair] : collisions)
        if (collisionPairs.contains(key))
            stays.push_back(MakeEvent(EventKind::CollisionStay, pair, true));
        else
            enters.push_back(MakeEvent(EventKind::CollisionEnter, pair, true));
    // Replaced only now, because the exits above are made from the old pairs.
    collisionPairs = std::move(collisions);
    // Exits go out before enters and enters before stays; within each list the trigger events
    // precede the collision events.
    for (auto* list : {&exits, &enters, &stays})
        for (auto& e : *list) events.push_back(std::move(e));
}

void PhysicsWorld::Impl::GatherTriggers(std::vector<ContactEvent>& exits, std::vector<ContactEvent>& enters,
                                        std::vector<ContactEvent>& stays) {
    // Triggers are found here, since the simulation makes contacts only when one of the two is dynamic.
    // Two static colliders never meet: a trigger senses what moves by physics (a kinematic or dynamic
    // body), and walls, floors and props a level is full of would otherwise pair with every zone they
    // touch, each step, for as long as the level lasts. A pair can change only when one of its colliders
    // changed: a moving body that moved, a shape rebuilt, a body teleported, enabled or retyped, a
    // filter changed. The pairs of the others stand as they were.
    const std::uint64_t componentsAdded = engine.GetWorld().ComponentsAdded();
    if (allPairsDirty) {
        for (auto& c : colliders) MarkPairsDirty(*c);
        allPairsDirty = false;
    }
    for (BodyRecord* record : MovingBodiesByDepth()) {
        b2Vec2 p = record->body->GetPosition();
        float angle = record->body->GetAngle();
        // An exact comparison is enough: a body that did not move keeps the same values bit for
        // bit. A body seen for the first time has no stored position and is marked.
        if (record->pairsPosition && record->pairsPosition->x == p.x && record->pairsPosition->y == p.y &&
            record->pairsAngle == angle)
            continue;
        record->pairsPosition = Vec2(p.x, p.y);
        record->pairsAngle = angle;
        MarkPairsDirty(*record);
    }

    std::map<PairKey, PairState> dropped;  // the pairs of changed colliders, looked for again below
    if (!pairsDirty.empty())
        for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
            // Step past the node before it is extracted, since it then belongs to the other map.
            auto at = it++;
            if (at->second.a->pairsDirty || at->second.b->pairsDirty)
                dropped.insert(triggerPairs.extract(at));
        }

    // In registration order, as a full search would go.
    std::sort(pairsDirty.begin(), pairsDirty.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->generation < b->generation; });
    // A changed collider that fails this is not searched, so its dropped pairs are not found again
    // and become exits.
    auto live = [](const ColliderRecord& record) {
        return record.collider && !record.fixtures.empty() && record.fixtures.front()->GetBody()->IsEnabled();
    };
    std::map<PairKey, PairState> found;
    for (ColliderRecord* changed : pairsDirty) {
        if (!live(*changed)) continue;
        bool isTrigger = changed->collider->settings.isTrigger;
        b2Body* body = changed->fixtures.front()->GetBody();
        bool moving = body->GetType() != b2_staticBody;
        for (b2Fixture* f : changed->fixtures) {
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, body->GetTransform(), i);
                QueryProxies(box, [&](b2FixtureProxy* proxy) {
                    b2Fixture* g = proxy->fixture;
                    if (g->GetBody() == body) return;
                    // This enforces the rule that two static colliders never pair.
                    if (!moving && g->GetBody()->GetType() == b2_staticBody) return;
                    ColliderRecord* other = RecordOf(g);
                    // The pair may already be there through another fixture or segment, or because
                    // both colliders changed.
                    if (!other || !other->collider || found.contains(KeyOf(*changed, *other))) return;
                    if (isTrigger) {
                        // A changed trigger looks for everything it overlaps.
                        if (!ShouldTouch(*changed, *other)) return;
                        if (!b2TestOverlap(f->GetShape(), i, g->GetShape(), proxy->childIndex,
                                           body->GetTransform(), g->GetBody()->GetTransform()))
                            return;
                    } else {
                        // Anything else changed: the unchanged triggers over it (changed ones look
                        // themselves).
                        if (!other->collider->settings.isTrigger || other->pairsDirty) return;
                        if (!ShouldTouch(*other, *changed)) return;
                        if (!b2TestOverlap(g->GetShape(), proxy->childIndex, f->GetShape(), i,
                                           g->GetBody()->GetTransform(), body->GetTransform()))
                            return;
                    }
                    Insert(found, *changed, *other);
                });
            }
        }
    }
    // Cleared only after the whole search, since the search asks whether the other collider is
    // dirty too.
    for (ColliderRecord* changed : pairsDirty) changed->pairsDirty = false;
    pairsDirty.clear();

    // Exits, enters and stays, each in the order of the pairs, as a comparison of the whole sets gives.
    std::vector<PairKey> entered;
    // Pairs with a changed collider were all moved to `dropped`, so comparing the two maps is
    // enough: with 1-2 and 1-3 dropped and 1-3 and 1-4 found, 1-4 enters, 1-2 exits and 1-3 stays.
    for (auto& [key, pair] : found)
        if (!dropped.contains(key)) entered.push_back(key);
    for (const auto& [key, pair] : dropped)
        if (!found.contains(key)) exits.push_back(MakeEvent(EventKind::TriggerExit, pair, false));
    while (!found.empty()) triggerPairs.insert(found.extract(found.begin()));
    // `entered` was filled from a sorted map and `triggerPairs` has the same order, so a single
    // walk tells new pairs from old ones.
    auto next = entered.begin();
    for (const auto& [key, pair] : triggerPairs) {
        if (next != entered.end() && *next == key) {
            ++next;
            // Enters are queued regardless of listeners; stays, which recur at each call, are
            // queued only if a component on either side may hear them.
            enters.push_back(MakeEvent(EventKind::TriggerEnter, pair, true));
        } else if (HearsStays(*pair.a, componentsAdded) || HearsStays(*pair.b, componentsAdded)) {
            stays.push_back(MakeEvent(EventKind::TriggerStay, pair, true));
        }
    }
}

// Removes the record's pairs from both maps and returns their exit events. Must run before the
// record is freed, because pairs point to it and the next comparison would read it; the caller
// delivers the events when its own changes are complete.
std::vector<ContactEvent> PhysicsWorld::Impl::TakePairsOf(ColliderRecord& record) {
    std::vector<ContactEvent> out;
    auto take = [&](std::map<PairKey, PairState>& pairs, EventKind kind) {
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->second.a == &record || it->second.b == &record) {
                out.push_back(MakeEvent(kind, it->second, false));
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
    };
    take(triggerPairs, EventKind::TriggerExit);
    take(collisionPairs, EventKind::CollisionExit);
    return out;
}

// Tells exits at once instead of queueing them, and leaves out components or objects being
// destroyed. Collisions carry the colliders and bodies but no points or velocity.
void PhysicsWorld::Impl::DeliverImmediate(const std::vector<ContactEvent>& exits) {
    for (const ContactEvent& e : exits) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        if (IsTrigger(e.kind)) {
            DeliverToSide(e.kind, *a, *b, nullptr, true);
            DeliverToSide(e.kind, *b, *a, nullptr, true);
        } else {
            Collision forA{b, b->AttachedRigidbody(), a, a->AttachedRigidbody()};
            DeliverToSide(e.kind, *a, *b, &forA, true);
            Collision forB{a, a->AttachedRigidbody(), b, b->AttachedRigidbody()};
            DeliverToSide(e.kind, *b, *a, &forB, true);
        }
    }
}

void PhysicsWorld::Impl::DeliverContacts() {
    if (events.empty()) return;
    // The queue is emptied before any hook runs, so events that hooks cause are added to a fresh
    // list and do not disturb this loop.
    auto batch = std::move(events);
    events.clear();
    for (const ContactEvent& e : batch) Deliver(e);
}

void PhysicsWorld::Impl::Deliver(const ContactEvent& e) {
    auto current = [&]() {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) return false;
        // An enter or stay whose pair was ended since (a collider switched off by an earlier hook) is
        // dropped.
        if (IsExit(e.kind)) return true;
        // A collider switched off and on again by a hook has a new generation, say 8 where the
        // event has 5, so the old enter or stay no longer applies. Exits need only both colliders
        // to exist.
        return a->record && a->record->generation == e.generationA && b->record &&
               b->record->generation == e.generationB;
    };
    if (!current()) return;
    Collider& a = *e.a.Get();
    Collider& b = *e.b.Get();
    if (IsTrigger(e.kind)) {
        // A stay goes only to a side where someone may hear it (the gate's volume, not the wall in it).
        const std::uint64_t version = engine.GetWorld().ComponentsAdded();
        auto hears = [&](Collider& side) {
            return e.kind != EventKind::TriggerStay || !side.record || HearsStays(*side.record, version);
        };
        if (hears(a)) DeliverToSide(e.kind, a, b, nullptr, false);
        // The first side's hooks may have ended the pair or destroyed a collider, so it is checked
        // again before the second side is told.
        if (current() && hears(b)) DeliverToSide(e.kind, b, a, nullptr, false);
        return;
    }
    // Points are stored from the first collider's view, so this side takes them as they are; the
    // second gets normals and velocities reversed, so that each sees the normal pointing towards
    // itself.
    Collision forA{&b, b.AttachedRigidbody(), &a, a.AttachedRigidbody(), e.relativeVelocity, e.points};
    for (ContactPoint& p : forA.contacts) p.other = &b;
    DeliverToSide(e.kind, a, b, &forA, false);
    if (!current()) return;
    Collision forB{&a, a.AttachedRigidbody(), &b, b.AttachedRigidbody(), -e.relativeVelocity, e.points};
    for (ContactPoint& p : forB.contacts) {
        p.other = &a;
        p.normal = -p.normal;
        p.relativeVelocity = -p.relativeVelocity;
    }
    DeliverToSide(e.kind, b, a, &forB, false);
}

// Calls the hook on the components of the collider's object and then, if its rigidbody sits on
// another object, on those of that object too. `collision` may be null only for trigger kinds.
void PhysicsWorld::Impl::DeliverToSide(EventKind kind, Collider& self, Collider& other,
                                       const Collision* collision, bool skipDying) {
    Object& own = self.GetObject();
    Rigidbody* rb = self.AttachedRigidbody();
    Object* bodyObject = rb && &rb->GetObject() != &own ? &rb->GetObject() : nullptr;
    // A list of handles is taken first, because a hook may add or destroy components and so change
    // the lists being walked.
    std::vector<Handle<Component>> receivers;
    receivers.reserve(own.Components().size() + (bodyObject ? bodyObject->Components().size() : 0));
    for (const auto& c : own.Components()) receivers.emplace_back(c.get());
    if (bodyObject)
        for (const auto& c : bodyObject->Components()) receivers.emplace_back(c.get());
    Handle<Collider> otherHandle(other);
    for (const Handle<Component>& h : receivers) {
        Component* c = h.Get();
        // Checked before each call, since an earlier receiver may have disabled this component or
        // destroyed it or the other collider.
        if (!c || !c->IsActiveAndEnabled() || !otherHandle) continue;
        if (skipDying && (c->IsDestroyed() || c->GetObject().IsDestroyed())) continue;
        if (kind == EventKind::TriggerStay && c->IgnoresTriggerStay()) continue;
        try {
            switch (kind) {
                case EventKind::TriggerEnter:
                    c->OnTriggerEnter(other);
                    break;
                case EventKind::TriggerStay:
                    c->OnTriggerStay(other);
                    break;
                case EventKind::TriggerExit:
                    c->OnTriggerExit(other);
                    break;
                case EventKind::CollisionEnter:
                    c->OnCollisionEnter(*collision);
                    break;
                case EventKind::CollisionStay:
                    c->OnCollisionStay(*collision);
                    break;
                case EventKind::CollisionExit:
                    c->OnCollisionExit(*collision);
                    break;
            }
        } catch (...) {
            // An exception from one hook is logged with its name, and the remaining receivers
            // still get theirs.
            Log::Exception(fmt::format("{} of {}", HookName(kind), c->DebugName()));
        }
    }
}

}  // namespace engine
