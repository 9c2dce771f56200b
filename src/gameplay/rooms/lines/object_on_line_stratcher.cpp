/*
 * Fits an object to a line by setting its position, rotation and x scale from the line's
 * transformed edge. This happens at start and on request, so a line that moves later needs another
 * PlaceAnimation() call.
 */
#include "gameplay/rooms/lines/object_on_line_stratcher.h"

#include <cmath>

#include "engine/scene/object.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro::Utilites {

ObjectOnLineStratcher::ObjectOnLineStratcher(CustomLine* line, engine::Object* animation, float width)
    : customLine(line), animationTransform(animation), originalWidth(width) {}

void ObjectOnLineStratcher::PlaceAnimation() {
    CustomLine* line = customLine.Get();
    engine::Object* animation = animationTransform.Get();
    if (!line || !animation) return;
    Objects::Edge2D edge = line->TransformedEdge();
    engine::Vec2 d = edge.Direction();
    animation->SetPosition(engine::Vec3(edge.Center(), 0.f));
    animation->SetRotation(std::atan2(d.y, d.x) * engine::Rad2Deg);
    engine::Vec2 scale = animation->LocalScale();
    float x = edge.Length() / originalWidth;
    animation->SetLocalScale(engine::Vec2(scale.x < 0.f ? -x : x, scale.y));
}

}  // namespace Lumiro::Utilites
