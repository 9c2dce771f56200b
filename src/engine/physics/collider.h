#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics_detail {
struct ColliderRecord;
}

class Rigidbody;
class PhysicsWorld;

/// Settings shared by every collider.
struct ColliderSettings {
    Vec2 offset{0.f};        ///< Centre of the shape in the object's local space (scaled with it).
    bool isTrigger = false;  ///< A trigger senses overlaps and pushes nothing.
    float friction = 0.4f;   ///< 0 is ice; pairs mix as the square root of the product.
    float bounciness = 0.f;  ///< 0 to 1; pairs take the larger.
    LayerMask excludedLayers = NoLayers;  ///< Layers this collider never touches, on top of the matrix.
};

/// One convex piece, circle or polyline of a collider, in its body's frame (units).
struct ColliderShape {
    enum class Kind { Box, Polygon, Circle, Chain };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  ///< Polygon: 3 to 8 convex vertices. Chain: 2 or more points in order.
    Vec2 center{0.f};          ///< Box and circle.
    Vec2 halfExtents{0.f};     ///< Box (axis-aligned in the body's frame).
    float radius = 0.f;        ///< Circle.
};

/// The base of the 2D colliders. A collider follows its object's transform (position, rotation and
/// scale, mirrored or not). It belongs to the nearest Rigidbody on its object or above it; without one
/// it is static and moves when its object is moved. Layer: its object's.
///
/// Its object's components (and, when the rigidbody sits on another object, that object's components)
/// receive OnTriggerEnter/Stay/Exit and OnCollisionEnter/Stay/Exit for it.
class Collider : public Component {
public:
    explicit Collider(ColliderSettings settings = {}) : settings(settings) {}
    ~Collider() override;

    [[nodiscard]] const ColliderSettings& Settings() const { return settings; }
    [[nodiscard]] bool IsTrigger() const { return settings.isTrigger; }
    void SetTrigger(bool value);
    [[nodiscard]] Vec2 Offset() const { return settings.offset; }
    void SetOffset(Vec2 value);
    [[nodiscard]] float Friction() const { return settings.friction; }
    void SetFriction(float value);
    [[nodiscard]] float Bounciness() const { return settings.bounciness; }
    void SetBounciness(float value);
    [[nodiscard]] LayerMask ExcludedLayers() const { return settings.excludedLayers; }
    void SetExcludedLayers(LayerMask value);

    /// The rigidbody this collider moves with, or nullptr when it is static.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;
    /// Whether it takes part in the simulation now (enabled, active, with a valid shape and body).
    [[nodiscard]] bool InSimulation() const;
    /// World axis-aligned bounds of its shapes; a zero-size rectangle at the object's position when it is
    /// not in the simulation.
    [[nodiscard]] Rect Bounds() const;
    /// The point of the collider nearest to `point` (the point itself when inside).
    [[nodiscard]] Vec2 ClosestPoint(Vec2 point) const;
    [[nodiscard]] bool OverlapPoint(Vec2 point) const;
    /// Whether the two are in collision contact or overlap as triggers after the last step.
    [[nodiscard]] bool IsTouching(const Collider& other) const;
    /// The collision contact points of this collider after the last step, normals towards this collider.
    [[nodiscard]] std::vector<ContactPoint> GetContacts() const;
    [[nodiscard]] std::vector<Collider*> GetTouching() const;

    /// Appends this collider's shapes, in the frame that `localToBody` maps its object's local space into.
    /// Returns false when there is nothing to simulate; `problem` then says why (empty for a shape merely
    /// scaled to nothing). `problem` may also carry a warning when it returns true.
    virtual bool BuildShapes(const Mat3& localToBody, std::vector<ColliderShape>& out,
                             std::string& problem) const = 0;

    /// Registration serial (stable for the collider's life; orders contacts and query results).
    [[nodiscard]] std::uint64_t Serial() const { return serial; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Subclasses call this when their geometry changes; the shapes are rebuilt at once.
    void ShapeChanged();

private:
    void Synced() const;

    friend class PhysicsWorld;
    friend class PhysicsWorld::Impl;
    ColliderSettings settings;
    std::uint64_t serial = 0;
    PhysicsWorld* world = nullptr;  ///< Set while registered with the physics world.
    physics_detail::ColliderRecord* record = nullptr;
};

}  // namespace engine
