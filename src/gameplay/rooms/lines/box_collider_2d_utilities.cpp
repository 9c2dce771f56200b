/*
 * Carries a box's corners through the object's transform one by one, so a rotated box yields its
 * turned shape rather than an upright box drawn around it.
 */
#include "gameplay/rooms/lines/box_collider_2d_utilities.h"

#include "engine/scene/object.h"

namespace Lumiro::Utilites::BoxCollider2DUtilities {

using engine::Vec2;

Objects::QuadrangleArea2D GetArea(const engine::BoxCollider& collider) {
    Vec2 lo = collider.Offset() - collider.Size() / 2.f;
    Vec2 hi = collider.Offset() + collider.Size() / 2.f;
    const engine::Object& o = collider.GetObject();
    return {o.TransformPoint({lo.x, hi.y}), o.TransformPoint({hi.x, hi.y}), o.TransformPoint({lo.x, lo.y}),
            o.TransformPoint({hi.x, lo.y})};
}

}  // namespace Lumiro::Utilites::BoxCollider2DUtilities
