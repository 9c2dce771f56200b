/*
 * Places two objects near the ends of a line and can turn them to face each other. It works from
 * the line's place at the time of the call, so later movement needs another UpdateTransforms().
 */
#include "gameplay/rooms/lines/transform_binder_to_line.h"

#include <cmath>

#include "engine/scene/object.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro::Utilites {

TransformBinderToLine::TransformBinderToLine(CustomLine* customLine, engine::Object* first,
                                             engine::Object* second, Settings s)
    : line(customLine), transform1(first), transform2(second), settings(s) {}

void TransformBinderToLine::UpdateTransforms() {
    engine::Vec2 s = line->TransformedStartPoint(), e = line->TransformedEndPoint();
    engine::Vec2 d = engine::SafeNormalize(e - s);
    transform1->SetPosition(engine::Vec3(s + d * settings.offsetTransform1, 0.f));
    transform2->SetPosition(engine::Vec3(e - d * settings.offsetTransform2, 0.f));
    if (!settings.lookAtEachOther) return;
    float angle = std::atan2(d.y, d.x) * engine::Rad2Deg;
    transform1->SetRotation(angle);
    transform2->SetRotation(angle + 180.f);
}

}  // namespace Lumiro::Utilites
