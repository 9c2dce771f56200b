#pragma once

// Private to src/engine/physics: the records the physics world keeps for bodies, colliders and joints.
// Only the physics folder's .cpp files include this (and they alone include the simulation library).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/handle.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Joint;
class b2Contact;
struct b2AABB;
struct b2FixtureProxy;

namespace engine {

class Object;

namespace physics_detail {

struct BodyRecord;

struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    std::uint64_t generation =
        0;                       ///< Unique per registration: tells a re-enabled collider from its old self.
    BodyRecord* body = nullptr;  ///< nullptr while its rigidbody is out of the simulation.
    std::vector<b2Fixture*> fixtures;
    Mat3 toBody{1.f};
    std::uint64_t version = ~std::uint64_t{0};  ///< The object's TransformVersion the shapes were made at.
    int layer = 0;
    std::string problem;  ///< The last problem logged for its shape.
    /// Its shapes, place, body or filter may have changed since the trigger pairs were last gathered.
    bool pairsDirty = false;
    /// Whether a component that may hear OnTriggerStay sits where its contacts are told, as found when
    /// the world's ComponentsAdded was `hearsVersion` (~0: not known). A component added may hear them;
    /// one destroyed, or whose class turns out to leave the hook to the base, is skipped when told.
    bool hearsStays = false;
    std::uint64_t hearsVersion = ~std::uint64_t{0};
    /// No Rigidbody was on the collider's object or above it when the world's HierarchyVersion plus
    /// ComponentsAdded was this (~0: not known): until either grows, its owner is its object's static body.
    std::uint64_t staticStamp = ~std::uint64_t{0};
};

struct BodyRecord {
    b2Body* body = nullptr;
    Object* object = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< nullptr: the static body of one object's colliders.
    std::vector<ColliderRecord*> colliders;
    std::uint64_t serial = 0;
    std::uint64_t version =
        ~std::uint64_t{0};       ///< The object's TransformVersion when last in step with the body.
    Vec2 position{0.f};          ///< Pose last shared with the object (after the last step or teleport).
    float angle = 0.f;           ///< Radians, the body's own (may exceed a turn).
    Vec2 previousPosition{0.f};  ///< Pose before the last step, for drawing in between.
    float previousAngle = 0.f;
    bool drawn = false;  ///< Interpolate() moved the object; EndRender() puts it back.
    Vec2 drawnPosition{0.f};
    float drawnRotation = 0.f;  ///< Degrees, as the object reported it.
    std::optional<Vec2> moveTarget;
    std::optional<float> moveAngleTarget;  ///< Radians.
    bool restoreVelocity = false;
    Vec2 savedVelocity{0.f};
    float savedAngularVelocity = 0.f;
    /// The simulation's pose of the body when the trigger pairs were last gathered (moving bodies only).
    std::optional<Vec2> pairsPosition;
    float pairsAngle = 0.f;
    /// Put to sleep by the world, not by the simulation: a kinematic body that may not sleep, standing
    /// still with nothing it could meet (see RestStillBodies). Woken before it could matter, it plays
    /// as if it had stayed awake, and it does not count as sleeping.
    bool resting = false;
    /// While resting: the bounds of its broad-phase boxes (nullopt: it has none), which stay put.
    std::optional<Rect> restBounds;
};

/// The bodies and colliders the world keeps of one object.
struct WatchedObject {
    std::vector<BodyRecord*> bodies;
    std::vector<ColliderRecord*> colliders;
};

struct JointRecord {
    HingeJoint* joint = nullptr;
    b2Joint* b2 = nullptr;
    bool missingBodyLogged = false;
};

struct PairKey {
    std::uint64_t a = 0, b = 0;                                         ///< Serials, a < b.
    friend auto operator<=>(const PairKey&, const PairKey&) = default;  // NOLINT(modernize-use-nullptr)
};

struct PairState {
    ColliderRecord* a = nullptr;  ///< The lower serial.
    ColliderRecord* b = nullptr;
    std::uint64_t generationA = 0, generationB = 0;
    std::vector<ContactPoint> points;  ///< As `a` sees them: normals from b to a.
    Vec2 relativeVelocity{0.f};        ///< a minus b.
};

enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct ContactEvent {
    EventKind kind;
    Handle<Collider> a, b;
    std::uint64_t generationA = 0, generationB = 0;
    std::vector<ContactPoint> points;
    Vec2 relativeVelocity{0.f};
};

struct PreSolveData {
    int count = 0;
    std::array<Vec2, 2> points{};
    std::array<float, 2> separations{};
    Vec2 normal{0.f};                        ///< From fixture A to fixture B.
    std::array<Vec2, 2> relativeVelocity{};  ///< A minus B.
};

class Callbacks;

}  // namespace physics_detail

class PhysicsWorld::Impl {
public:
    using BodyRecord = physics_detail::BodyRecord;
    using ColliderRecord = physics_detail::ColliderRecord;
    using JointRecord = physics_detail::JointRecord;
    using PairKey = physics_detail::PairKey;
    using PairState = physics_detail::PairState;

    Impl(Engine& engine, PhysicsSettings settings);
    ~Impl();
    /// A new, empty simulation with the world's settings and callbacks.
    void MakeSimulation();
    /// Replaces the simulation with a new one when it holds no body and has held one.
    void RenewIfEmpty();

    // --- the step (physics_world.cpp) ---------------------------------------------------------------
    void Step(float seconds);
    void Interpolate(float alpha);
    void EndRender();
    /// Brings bodies and shapes up to their objects' transforms (teleports, scale, parents, layers).
    /// Skipped while interpolated poses are drawn.
    void SyncTransforms();
    void SyncBody(BodyRecord& body);
    void SyncCollider(ColliderRecord& record);
    /// The body has a MovePosition or MoveRotation target for the next step.
    void QueueMove(BodyRecord& body);
    void ApplyMoves(float seconds);
    /// World bounds of a collider's shapes, without the contact skin; empty when it has none.
    std::optional<Rect> FixtureBounds(const ColliderRecord& record) const;
    void WriteBack();
    void Teleport(BodyRecord& body, Vec2 position, float degrees);
    /// See Rigidbody::PlaceAsStepped.
    void PlaceAsStepped(BodyRecord& body, Vec2 position, float radians);
    /// The enabled bodies that are not static, parents first (cached until bodies or parents change).
    const std::vector<BodyRecord*>& MovingBodiesByDepth();
    void MovingBodiesChanged() { movingStale = true; }
    /// A kinematic body that may not sleep and stood still through the last step, with no contact, joint
    /// or dynamic body near, would be solved alone and to no effect at every step: it rests instead.
    void RestStillBodies();
    /// Before a step: wakes every resting body that was woken meanwhile, or that could meet a dynamic
    /// body or a joint in the step, so the simulation sees it as it would have without resting.
    void WakeRestingBodies();
    void Unrest(BodyRecord& body);
    void WakeAround(const Rect& bounds);
    void WakeAround(const std::optional<Rect>& bounds) {
        if (bounds) WakeAround(*bounds);
    }

    // --- bodies, colliders and joints (physics_bodies.cpp) ------------------------------------------
    /// Keeps the object's records for SyncTransforms, which visits only the objects that moved.
    void Watch(BodyRecord& body);
    void Watch(ColliderRecord& record);
    void Unwatch(BodyRecord& body);
    void Unwatch(ColliderRecord& record);
    /// The trigger pairs of this collider are looked for again at the next gathering.
    void MarkPairsDirty(ColliderRecord& record);
    void MarkPairsDirty(BodyRecord& body) {
        for (ColliderRecord* c : body.colliders) MarkPairsDirty(*c);
    }
    void AddRigidbody(Rigidbody& rb);
    void RemoveRigidbody(Rigidbody& rb, bool deliver = true);
    void ApplyBodySettings(BodyRecord& body);
    void ApplyMass(BodyRecord& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider, bool deliver = true);
    void ForgetCollider(Collider& collider);  ///< On destruction: drops its ignored pairs.
    void RebuildCollider(Collider& collider);
    void UpdateMaterial(Collider& collider);
    void Refilter(ColliderRecord& record);
    void RefilterAll();
    BodyRecord* ResolveBody(Collider& collider, bool& waiting);
    BodyRecord& StaticBodyFor(Object& object);
    void AttachTo(ColliderRecord& record, BodyRecord* body);
    void BuildFixtures(ColliderRecord& record);
    void DestroyFixtures(ColliderRecord& record);
    Mat3 ToBody(const ColliderRecord& record) const;
    void ReleaseBodyIfEmpty(BodyRecord* body);
    void ReattachSubtree(Object& root);
    void AddJoint(HingeJoint& joint);
    void RemoveJoint(HingeJoint& joint);
    void TryCreateJoint(JointRecord& record);
    void DestroyJoint(JointRecord& record);
    void DestroyJointsOf(b2Body* body);
    void CreateJoints();
    void JointGone(b2Joint* joint);

    // --- contacts (physics_contacts.cpp) ------------------------------------------------------------
    /// Brings the trigger pairs up to the step, adding their exits, enters and stays: those of unchanged
    /// colliders are kept, the others looked for again, from the changed trigger or from the changed
    /// collider a trigger may overlap.
    void GatherTriggers(std::vector<physics_detail::ContactEvent>& exits,
                        std::vector<physics_detail::ContactEvent>& enters,
                        std::vector<physics_detail::ContactEvent>& stays);
    bool ShouldTouch(const ColliderRecord& a, const ColliderRecord& b) const;
    void PreSolve(b2Contact* contact);
    void GatherContacts();
    void DeliverContacts();
    void Deliver(const physics_detail::ContactEvent& event);
    /// Ends every pair of `record` now, returning their exits for DeliverImmediate.
    std::vector<physics_detail::ContactEvent> TakePairsOf(ColliderRecord& record);
    void DeliverImmediate(const std::vector<physics_detail::ContactEvent>& exits);
    void DeliverToSide(physics_detail::EventKind kind, Collider& self, Collider& other,
                       const Collision* collision, bool skipDying);

    // --- queries (physics_queries.cpp) ---------------------------------------------------------------
    /// Calls `f` for every shape proxy whose (fattened) bounds overlap `box`.
    void QueryProxies(const b2AABB& box, const std::function<void(b2FixtureProxy*)>& f) const;
    bool PassesQuery(const ColliderRecord& record, const QueryFilter& filter) const;

    Engine& engine;
    PhysicsSettings settings;
    std::unique_ptr<b2World> world;
    std::unique_ptr<physics_detail::Callbacks> callbacks;
    b2Body* ground = nullptr;

    std::vector<std::unique_ptr<BodyRecord>> bodies;  ///< In creation order.
    std::unordered_map<const Object*, BodyRecord*> staticBodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;  ///< In registration order.
    std::vector<std::unique_ptr<JointRecord>> joints;
    std::array<LayerMask, 32> layerMatrix{};
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignored;
    std::map<PairKey, PairState> triggerPairs;
    std::vector<ColliderRecord*> pairsDirty;  ///< The colliders marked pairsDirty.
    bool allPairsDirty = true;                ///< Every pair is looked for again (filters changed).
    std::unordered_map<const Object*, physics_detail::WatchedObject> watched;
    bool quietUnwatch = false;  ///< Records go with their dying objects: leave the objects alone.
    std::vector<BodyRecord*> moving;
    std::vector<BodyRecord*> dynamic;  ///< Those of `moving` that are dynamic, made with it.
    std::vector<BodyRecord*> resting;  ///< Bodies put to rest; those woken since are dropped in time.
    std::vector<Rect> dynamicBoxes;    ///< The dynamic bodies' broad-phase boxes, for WakeRestingBodies.
    bool movingStale = true;
    std::uint64_t movingHierarchy = 0;   ///< The world's HierarchyVersion the cache was made at.
    std::vector<BodyRecord*> moves;      ///< Bodies with a move target, in the order they were given one.
    std::vector<BodyRecord*> restoring;  ///< Bodies whose velocity the last step's moves replaced.
    std::map<PairKey, PairState> collisionPairs;
    std::vector<physics_detail::ContactEvent> events;
    std::unordered_map<const b2Contact*, physics_detail::PreSolveData> preSolve;
    std::uint64_t nextSerial = 1;
    std::uint64_t nextGeneration = 1;
    float lastStep = 0.02f;
    bool stepping = false;
    bool forcesApplied = false;  ///< A force or torque was given since the simulation last cleared them.
    bool used = false;           ///< A body has been made in the current simulation.
    bool drawing = false;        ///< Between Interpolate() and EndRender().
    /// While SyncTransforms runs (nothing falls asleep meanwhile): the bodies that slept when it began,
    /// so a moved static body wakes its surroundings only when one of them is near.
    std::vector<b2Body*> sleepers;
    bool sleepersKnown = false;
};

namespace physics_detail {
/// Whether two poses are the same within rounding (positions in units, rotations in degrees).
bool SamePose(Vec2 a, float degreesA, Vec2 b, float degreesB);
/// The object under the nearest live Rigidbody at or above `object`, or nullptr.
Rigidbody* FindRigidbody(const Object& object);
}  // namespace physics_detail

}  // namespace engine
