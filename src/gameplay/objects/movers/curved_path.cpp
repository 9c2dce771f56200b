/*
 * Keeps a Bezier path in local space and converts to world space on each query, so the path
 * follows its object.
 */
#include "gameplay/objects/movers/curved_path.h"

#include "engine/scene/object.h"

namespace Lumiro::Objects::Path {

// The path is built from the settings member, because s has already been moved from; settings must
// stay declared before path.
CurvedPath::CurvedPath(Settings s)
    : settings(std::move(s)),
      path(engine::BezierPath::Through(settings.anchors, settings.closed, settings.smoothness)) {}

engine::Vec2 CurvedPath::WorldPointAt(float distance, engine::EndOfPath rule) const {
    return GetObject().TransformPoint(path.PointAtDistance(distance, rule));
}

engine::Vec2 CurvedPath::WorldNormalAt(float distance, engine::EndOfPath rule) const {
    // The object's transform may change the length, so it is normalised again; a vanishing normal
    // gives zero instead of a division by zero.
    engine::Vec2 n = GetObject().TransformDirection(path.NormalAtDistance(distance, rule));
    float length = glm::length(n);
    return length > 1e-5f ? n / length : engine::Vec2(0.f);
}

std::vector<engine::Vec3> CurvedPath::GetPathPoints() const {
    std::vector<engine::Vec3> points;
    // Samples stay in local space, 0.25 local units apart.
    for (engine::Vec2 p : path.EvenlySpaced(0.25f)) points.emplace_back(p, 0.f);
    return points;
}

}  // namespace Lumiro::Objects::Path
