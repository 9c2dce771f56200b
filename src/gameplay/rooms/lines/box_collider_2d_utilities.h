#pragma once

#include "engine/physics/box_collider.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"

namespace Lumiro::Utilites::BoxCollider2DUtilities {

/// The box's four corners through its object's transform, in area order (top-left, top-right,
/// bottom-left, bottom-right of the box's own frame).
[[nodiscard]] Objects::QuadrangleArea2D GetArea(const engine::BoxCollider& collider);

}  // namespace Lumiro::Utilites::BoxCollider2DUtilities
