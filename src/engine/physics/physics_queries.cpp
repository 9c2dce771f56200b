/*
 * Answers overlap and ray queries against the simulation, giving back colliders or hits in a
 * repeatable order. Each query first brings the bodies up to their objects' transforms, so the
 * const methods here can still change the simulation. Overlap queries then take candidates from
 * the broad phase, filter them, test the exact shapes and sort by serial. Ray queries let Box2D
 * walk the ray, keep one hit per collider and sort by distance.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_impl.h"
#include "engine/scene/object.h"

namespace engine {

using namespace physics_detail;

namespace {

// The fixture's user data holds its record's address; a fixture with zero there yields nullptr,
// which callers must skip.
ColliderRecord* RecordOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderRecord*>(fixture->GetUserData().pointer);
}

// Broad-phase order depends on the tree's layout, so ordering by serial keeps results stable
// between calls.
std::vector<Collider*> Sorted(std::vector<ColliderRecord*> found) {
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (ColliderRecord* r : found) out.push_back(r->collider);
    return out;
}

std::vector<Collider*> Overlap(PhysicsWorld::Impl& impl, const b2Shape& shape, const b2Transform& xf,
                               const QueryFilter& filter) {
    impl.SyncTransforms();
    b2AABB box;
    // Child 0 is enough because the shapes passed in, a box or a circle, have a single child.
    shape.ComputeAABB(&box, xf, 0);
    std::vector<ColliderRecord*> found;
    impl.QueryProxies(box, [&](b2FixtureProxy* proxy) {
        ColliderRecord* record = RecordOf(proxy->fixture);
        if (!record || !impl.PassesQuery(*record, filter)) return;
        // A collider can own several fixtures, and a chain has one proxy per edge, so the same
        // record may come up repeatedly.
        if (std::find(found.begin(), found.end(), record) != found.end()) return;
        if (b2TestOverlap(&shape, 0, proxy->fixture->GetShape(), proxy->childIndex, xf,
                          proxy->fixture->GetBody()->GetTransform()))
            found.push_back(record);
    });
    return Sorted(std::move(found));
}

}  // namespace

// Reads the layer from the object itself, not from the copy in the record. A record without a
// collider never passes.
bool PhysicsWorld::Impl::PassesQuery(const ColliderRecord& record, const QueryFilter& filter) const {
    return record.collider && (filter.layers & LayerBit(record.collider->GetObject().Layer())) != 0 &&
           (filter.hitTriggers || !record.collider->IsTrigger());
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDegrees,
                                                QueryFilter filter) const {
    // Negative sizes count as positive: (-2, 4) gives half extents (1, 2). A zero on either axis
    // turns the query into a point test at the center.
    Vec2 half = glm::abs(size) * 0.5f;
    if (half.x <= 0.f || half.y <= 0.f) return OverlapPoint(center, filter);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    // Box2D gives polygons a small skin radius, which would also catch colliders just outside the
    // box.
    box.m_radius = 0.f;  // exactly the box asked for
    return Overlap(*impl, box, b2Transform(b2Vec2(center.x, center.y), b2Rot(angleDegrees * Deg2Rad)),
                   filter);
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, QueryFilter filter) const {
    if (radius <= 0.f) return OverlapPoint(center, filter);
    b2CircleShape circle;
    circle.m_radius = radius;
    return Overlap(*impl, circle, b2Transform(b2Vec2(center.x, center.y), b2Rot(0.f)), filter);
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point, QueryFilter filter) const {
    impl->SyncTransforms();
    b2Vec2 p(point.x, point.y);
    b2AABB box;
    box.lowerBound = box.upperBound = p;
    std::vector<ColliderRecord*> found;
    impl->QueryProxies(box, [&](b2FixtureProxy* proxy) {
        ColliderRecord* record = RecordOf(proxy->fixture);
        if (!record || !impl->PassesQuery(*record, filter)) return;
        if (std::find(found.begin(), found.end(), record) != found.end()) return;
        // Box2D's edge and chain shapes have no interior, so they never contain the point.
        if (proxy->fixture->TestPoint(p)) found.push_back(record);
    });
    return Sorted(std::move(found));
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 QueryFilter filter) const {
    std::vector<std::pair<RaycastHit, std::uint64_t>> hits;
    // Keeps the nearest hit per collider: with fixtures struck at 5 and then 3, the entry becomes
    // 3. An origin hit, at distance 0, is never replaced.
    auto add = [&](ColliderRecord* record, RaycastHit hit) {
        for (auto& [h, serial] : hits)
            if (serial == record->serial) {
                if (hit.distance < h.distance) h = hit;
                return;
            }
        hits.emplace_back(hit, record->serial);
    };
    impl->SyncTransforms();
    Vec2 unit = SafeNormalize(direction);
    if (impl->settings.queriesStartInColliders)
        for (Collider* c : OverlapPoint(origin, filter))
            add(c->record, RaycastHit{c, origin, -unit, 0.f, 0.f});
    // Box2D asserts on a ray of zero length, so a zero direction or distance leaves only the
    // colliders found at the origin.
    if (unit != Vec2(0.f) && distance > 0.f) {
        struct Ray final : b2RayCastCallback {
            const PhysicsWorld::Impl& impl;
            const QueryFilter& filter;
            float length;
            const std::function<void(ColliderRecord*, RaycastHit)>& add;
            Ray(const PhysicsWorld::Impl& i, const QueryFilter& f, float l,
                const std::function<void(ColliderRecord*, RaycastHit)>& a)
                : impl(i), filter(f), length(l), add(a) {}
            float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                ColliderRecord* record = RecordOf(fixture);
                // Returning -1 makes Box2D ignore this fixture and carry on as if it had not been
                // struck.
                if (!record || !impl.PassesQuery(*record, filter)) return -1.f;
                // The ray spans exactly `length`, so a fraction of 0.25 on a ray of 10 is a
                // distance of 2.5.
                add(record, RaycastHit{record->collider, Vec2(point.x, point.y), Vec2(normal.x, normal.y),
                                       fraction * length, fraction});
                // Returning 1 leaves the ray unclipped, so farther fixtures are still reported;
                // returning the fraction would cut it at this hit.
                return 1.f;
            }
        };
        // Ray keeps only a reference, so the function needs a name: a temporary converted from the
        // lambda would be gone before the cast.
        std::function<void(ColliderRecord*, RaycastHit)> adder = add;
        Ray ray(*impl, filter, distance, adder);
        Vec2 end = origin + unit * distance;
        impl->world->RayCast(&ray, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    }
    // Hits arrive in no particular order; equal distances, such as several colliders around the
    // origin, fall back to the serial.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        return a.first.distance != b.first.distance ? a.first.distance < b.first.distance
                                                    : a.second < b.second;
    });
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.first);
    return out;
}

// Gathers and sorts every hit to return the first, so it costs as much as RaycastAll; with no hit
// the result is a default RaycastHit.
RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) const {
    auto hits = RaycastAll(origin, direction, distance, filter);
    return hits.empty() ? RaycastHit{} : hits.front();
}

}  // namespace engine
