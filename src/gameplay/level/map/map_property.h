#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace Lumiro::LevelManagement {

/// A reference from one map object to another by the other's object id; 0 is none.
struct ObjectRef {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

/// The kinds of custom property a map object's settings can hold, as the map editor writes them.
enum class PropertyKind : std::uint8_t { Bool, Int, Float, String, Color, Object };

using PropertyValue = std::variant<bool, int, float, std::string, engine::Color, ObjectRef>;

[[nodiscard]] const char* PropertyKindName(PropertyKind kind);
/// The text a designer would type for the value ("1.5", "true", "#ff336699"...).
[[nodiscard]] std::string PropertyValueText(const PropertyValue& value);

/// The shapes an object can have in the map editor, as bit flags.
enum class MapShape : std::uint8_t {
    Point = 1,
    Rectangle = 2,
    Ellipse = 4,
    Polygon = 8,
    Polyline = 16,
};
inline constexpr std::uint8_t AnyShape = 0x1f;
[[nodiscard]] constexpr std::uint8_t operator|(MapShape a, MapShape b) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr std::uint8_t operator|(std::uint8_t a, MapShape b) {
    return static_cast<std::uint8_t>(a | static_cast<std::uint8_t>(b));
}
[[nodiscard]] const char* MapShapeName(MapShape shape);
/// "a point or a rectangle".
[[nodiscard]] std::string MapShapesText(std::uint8_t shapes);

}  // namespace Lumiro::LevelManagement
