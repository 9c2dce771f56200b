#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Lumiro::Objects {

/// The four ways through the plane of play. Left and Right form the horizontal axis.
enum class Direction : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

/// A direction value outside Left..Down reached an operation that only knows the four.
struct NotImplementedError : std::logic_error {
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

[[noreturn]] inline void ThrowUnknownDirection(Direction d, const char* where) {
    throw NotImplementedError(std::string(where) + ": direction " + std::to_string(static_cast<int>(d)) +
                              " is none of Left, Right, Up, Down");
}

[[nodiscard]] inline const char* DirectionName(Direction d) {
    switch (d) {
        case Direction::Left:
            return "Left";
        case Direction::Right:
            return "Right";
        case Direction::Up:
            return "Up";
        case Direction::Down:
            return "Down";
    }
    return "?";
}

}  // namespace Lumiro::Objects
