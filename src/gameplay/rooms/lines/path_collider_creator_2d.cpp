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
    const IPathPointsProvider* provider = GetObject().Get<IPathPointsProvider>();
    if (!provider) {
        engine::Log::Error("IPathPointsProvider not found! Collider cannot be created.");
        return;
    }
    engine::Object& holder =
        settings.setColliderParent && colliderParentObject ? *colliderParentObject : GetObject();
    std::vector<engine::Vec2> points;
    for (engine::Vec3 p : provider->GetPathPoints()) points.emplace_back(p.x, p.y);
    engine::Collider* collider = nullptr;
    if (settings.useEdgeCollider) {
        auto* edge = holder.Get<engine::EdgeCollider>();
        if (!edge)
            edge = &holder.Add<engine::EdgeCollider>(points);
        else
            edge->SetPoints(points);
        collider = edge;
    } else {
        auto* polygon = holder.Get<engine::PolygonCollider>();
        if (!polygon)
            polygon = &holder.Add<engine::PolygonCollider>(points);
        else
            polygon->SetPoints(points);
        collider = polygon;
    }
    if (settings.createTriggerCollider) collider->SetTrigger(true);
}

}  // namespace Lumiro::Utilites
