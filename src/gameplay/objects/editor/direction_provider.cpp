/*
 * Draws the marker of a local pivot and direction each late update, through the shared gizmo
 * functions.
 */
#include "gameplay/objects/editor/direction_provider.h"

#include "engine/scene/object.h"
#include "gameplay/objects/editor/gizmos.h"

namespace Lumiro::Objects {

void DirectionProvider::Draw() {
    const engine::Object& o = GetObject();
    const engine::Vec2 pivot = o.TransformPoint(settings.pivot);
    const engine::Vec2 end = o.TransformPoint(settings.directionEndPoint);
    // The length of the transformed local x axis sizes the marker: at scale 2 the square's edge is
    // 0.4 and the circle's radius 0.2. A different y scale has no effect on it.
    const float scale = glm::length(o.TransformVector({1.f, 0.f}));
    Gizmos::Square(GetWorld(), pivot, 0.2f * scale, Gizmos::Magenta);
    Gizmos::Line(GetWorld(), pivot, end, Gizmos::Red);
    Gizmos::Circle(GetWorld(), end, 0.1f * scale, Gizmos::Red);
}

}  // namespace Lumiro::Objects
