/*
 * Builds or refreshes a collider from the points of a path provider on the same object. Create
 * finds the provider and picks the holder, then one of the Ensure methods gets or adds the
 * collider and hands it to the matching Update method. The provider pointer found by Create is
 * shared state: until it is set, PathPoints returns an empty list.
 */
#include "gameplay/rooms/lines/path_collider_creator_2d.h"

#include "engine/core/log.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/lines/path_points_provider.h"

namespace Lumiro::Utilites {

PathColliderCreator2D::PathColliderCreator2D(Settings s, engine::Object* parent)
    : settings(s), colliderParentObject(parent) {}

void PathColliderCreator2D::Create() {
    pathPointsProvider = GetObject().Get<IPathPointsProvider>();
    if (!pathPointsProvider) {
        engine::Log::Error("IPathPointsProvider not found! Collider cannot be created.");
        return;
    }
    // Falls back to this component's own object when the parent is not wanted, was not given or is
    // gone.
    engine::Object& holder =
        settings.setColliderParent && colliderParentObject ? *colliderParentObject : GetObject();
    if (settings.useEdgeCollider)
        EnsureEdgeCollider(holder);
    else
        EnsurePolygonCollider(holder);
}

// Drops z and keeps the order. The points stay in the provider's local frame, even when another
// object holds the collider.
std::vector<engine::Vec2> PathColliderCreator2D::PathPoints() const {
    std::vector<engine::Vec2> points;
    if (pathPointsProvider)
        for (engine::Vec3 p : pathPointsProvider->GetPathPoints()) points.emplace_back(p.x, p.y);
    return points;
}

engine::EdgeCollider& PathColliderCreator2D::EnsureEdgeCollider(engine::Object& targetObject) {
    auto* edge = targetObject.Get<engine::EdgeCollider>();
    if (!edge) edge = &targetObject.Add<engine::EdgeCollider>(PathPoints());
    // Runs for a new collider as well as a found one, because the trigger flag is set there.
    UpdateEdgeCollider(*edge);
    return *edge;
}

engine::PolygonCollider& PathColliderCreator2D::EnsurePolygonCollider(engine::Object& targetObject) {
    auto* polygon = targetObject.Get<engine::PolygonCollider>();
    if (!polygon) polygon = &targetObject.Add<engine::PolygonCollider>(PathPoints());
    UpdatePolygonCollider(*polygon);
    return *polygon;
}

void PathColliderCreator2D::UpdateEdgeCollider(engine::EdgeCollider& edgeCollider) {
    edgeCollider.SetPoints(PathPoints());
    if (settings.createTriggerCollider) edgeCollider.SetTrigger(true);
}

void PathColliderCreator2D::UpdatePolygonCollider(engine::PolygonCollider& polygonCollider) {
    polygonCollider.SetPoints(PathPoints());
    if (settings.createTriggerCollider) polygonCollider.SetTrigger(true);
}

}  // namespace Lumiro::Utilites
