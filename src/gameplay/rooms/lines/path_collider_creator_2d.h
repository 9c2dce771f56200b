#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class EdgeCollider;
class Object;
class PolygonCollider;
}  // namespace engine

namespace Lumiro::Utilites {

class IPathPointsProvider;

/// Makes a collider from its object's path (an IPathPointsProvider on the same object): an open edge
/// collider along it, or a closed polygon through it. At start, and again on Create().
class PathColliderCreator2D final : public engine::Component {
public:
    struct Settings {
        bool useEdgeCollider = true;         ///< false: a closed polygon collider.
        bool setColliderParent = false;      ///< Put the collider on colliderParentObject instead.
        bool createTriggerCollider = false;  ///< Make it a trigger (otherwise its flag is left as it is).
    };

    PathColliderCreator2D() = default;
    explicit PathColliderCreator2D(Settings settings, engine::Object* colliderParentObject = nullptr);

    /// Finds the path and makes or refreshes the collider; logs an error without a path.
    void Create();

    /// The holder's collider of that kind (added when it has none), refreshed from the path.
    engine::EdgeCollider& EnsureEdgeCollider(engine::Object& targetObject);
    engine::PolygonCollider& EnsurePolygonCollider(engine::Object& targetObject);
    /// The collider's points become the path's, in order; a trigger when createTriggerCollider.
    void UpdateEdgeCollider(engine::EdgeCollider& edgeCollider);
    void UpdatePolygonCollider(engine::PolygonCollider& polygonCollider);

protected:
    void OnStart() override { Create(); }

private:
    [[nodiscard]] std::vector<engine::Vec2> PathPoints() const;

    Settings settings;
    engine::Handle<engine::Object> colliderParentObject;
    const IPathPointsProvider* pathPointsProvider = nullptr;  ///< On this object; found by Create.
};

}  // namespace Lumiro::Utilites
