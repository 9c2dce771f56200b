/*
 * Converts the four directions to their opposites, quarter turns and vectors, and a vector back to
 * its closest direction. The functions that switch over the direction return from each case, so
 * only a value outside the four reaches ThrowUnknownDirection, which does not return.
 */
#include "gameplay/rooms/geometry/direction_utilities.h"

#include "engine/scene/object.h"

namespace Lumiro::Utilites::DirectionUtilities {

using engine::Vec2;

bool IsHorizontalAxis(Direction direction) {
    // Relies on Left being 0 and Right 1. The unsigned cast turns a negative value into a huge
    // one, so it counts as not horizontal instead of passing the test.
    return static_cast<std::uint32_t>(direction) < 2u;
}

Direction InvertDirection(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Up;
    }
    Objects::ThrowUnknownDirection(direction, "InvertDirection");
}

// Two turns give the same result as InvertDirection, and four lead back to the start.
Direction RotateClockwise(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return Direction::Up;
        case Direction::Right:
            return Direction::Down;
        case Direction::Up:
            return Direction::Right;
        case Direction::Down:
            return Direction::Left;
    }
    Objects::ThrowUnknownDirection(direction, "RotateClockwise");
}

Vec2 GetDirection(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return {-1.f, 0.f};
        case Direction::Right:
            return {1.f, 0.f};
        case Direction::Up:
            return {0.f, 1.f};
        case Direction::Down:
            return {0.f, -1.f};
    }
    Objects::ThrowUnknownDirection(direction, "GetDirection");
}

Direction SnapVectorToDirection(Vec2 vector) {
    Direction best = Direction::Left;
    float score = glm::dot(vector, Vec2(-1.f, 0.f));
    for (Direction d : {Direction::Right, Direction::Up, Direction::Down}) {
        float s = glm::dot(vector, GetDirection(d));
        // The strict comparison makes ties keep the earlier direction. For (1, 1), Left scores -1,
        // Right takes over with 1, and Up, also 1, does not replace it. The vector's length does
        // not affect the choice.
        if (s > score) {
            best = d;
            score = s;
        }
    }
    return best;
}

// Unlike GetDirection, the result follows the object's own axes, so it turns with the object.
Vec2 GetTransformDirection(Direction direction, const engine::Object& transform) {
    switch (direction) {
        case Direction::Left:
            return -transform.Right();
        case Direction::Right:
            return transform.Right();
        case Direction::Up:
            return transform.Up();
        case Direction::Down:
            return -transform.Up();
    }
    Objects::ThrowUnknownDirection(direction, "GetTransformDirection");
}

}  // namespace Lumiro::Utilites::DirectionUtilities
