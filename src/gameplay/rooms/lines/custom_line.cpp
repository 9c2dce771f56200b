/*
 * Offers two local points in several forms: as a direction, as points and an edge carried through
 * the object's transform, and as path points for collider and strip makers. The other transformed
 * values build on the two transformed point methods, so they agree with one another.
 */
#include "gameplay/rooms/lines/custom_line.h"

#include "engine/render/debug_draw.h"
#include "engine/scene/object.h"

namespace Lumiro::Utilites {

using engine::Vec2;

Vec2 CustomLine::Direction() const {
    return engine::SafeNormalize(settings.endPoint - settings.startPoint);
}

Vec2 CustomLine::TransformedStartPoint() const {
    return GetObject().TransformPoint(settings.startPoint);
}

Vec2 CustomLine::TransformedEndPoint() const {
    return GetObject().TransformPoint(settings.endPoint);
}

Objects::Edge2D CustomLine::TransformedEdge() const {
    return {TransformedStartPoint(), TransformedEndPoint()};
}

// Measured between the transformed points, so the object's position cancels out while its
// rotation, and any uneven scale, still count.
Vec2 CustomLine::TransformedDirection() const {
    return engine::SafeNormalize(TransformedEndPoint() - TransformedStartPoint());
}

std::vector<engine::Vec3> CustomLine::GetPathPoints() const {
    return {engine::Vec3(settings.startPoint, 0.f), engine::Vec3(settings.endPoint, 0.f)};
}

void CustomLine::DrawGizmos() const {
    Vec2 s = TransformedStartPoint(), e = TransformedEndPoint();
    engine::DebugDraw::Line(s, e, engine::Color{0.f, 1.f, 1.f, 1.f});
    engine::DebugDraw::Circle(s, 0.2f, engine::Color{0.f, 1.f, 0.f, 1.f});
    engine::DebugDraw::Circle(e, 0.2f, engine::Color{1.f, 0.f, 0.f, 1.f});
}

}  // namespace Lumiro::Utilites
