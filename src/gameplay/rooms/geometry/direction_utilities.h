#pragma once

#include "engine/core/math.h"
#include "gameplay/rooms/geometry/direction.h"

namespace engine {
class Object;
}

namespace Lumiro::Utilites::DirectionUtilities {

using Objects::Direction;

/// Left and Right.
[[nodiscard]] bool IsHorizontalAxis(Direction direction);
[[nodiscard]] Direction InvertDirection(Direction direction);
/// Left to Up, Up to Right, Right to Down, Down to Left.
[[nodiscard]] Direction RotateClockwise(Direction direction);
/// The unit vector: Left (-1, 0), Right (1, 0), Up (0, 1), Down (0, -1).
[[nodiscard]] engine::Vec2 GetDirection(Direction direction);
/// The direction with the largest dot product; ties keep the earlier of Left, Right, Up, Down, and the
/// zero vector gives Left.
[[nodiscard]] Direction SnapVectorToDirection(engine::Vec2 vector);
/// The object's right axis for Right (negated for Left), its up axis for Up (negated for Down).
[[nodiscard]] engine::Vec2 GetTransformDirection(Direction direction, const engine::Object& transform);

}  // namespace Lumiro::Utilites::DirectionUtilities
