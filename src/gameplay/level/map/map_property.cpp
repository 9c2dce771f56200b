/*
 * Converts property kinds, property values and shapes into text. The functions that name a single
 * kind or shape return string literals, so callers have nothing to free, and MapShapesText
 * combines such names for a set of flags.
 */
#include "gameplay/level/map/map_property.h"

#include <fmt/format.h>
#include <cmath>

#include <vector>

namespace Lumiro::LevelManagement {

const char* PropertyKindName(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::Bool:
            return "bool";
        case PropertyKind::Int:
            return "int";
        case PropertyKind::Float:
            return "float";
        case PropertyKind::String:
            return "string";
        case PropertyKind::Color:
            return "color";
        case PropertyKind::Object:
            return "object";
    }
    // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
    // when a new kind has no name here.
    return "?";
}

std::string PropertyValueText(const PropertyValue& value) {
    struct Visitor {
        // Without this overload a bool would promote to int, and true would print as 1.
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const engine::Color& c) const {
            // Clamping keeps a channel within two hex digits: 1.5 becomes 255, while 0.5 gives
            // 127.5, which rounds to 128 and prints as 80.
            auto byte = [](float v) {
                return static_cast<unsigned>(std::lround(engine::Clamp01(v) * 255.f));
            };
            // Alpha is written first, so opaque red is #ffff0000.
            return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(c.a), byte(c.r), byte(c.g), byte(c.b));
        }
        std::string operator()(ObjectRef r) const { return std::to_string(r.id); }
    };
    return std::visit(Visitor{}, value);
}

const char* MapShapeName(MapShape shape) {
    switch (shape) {
        case MapShape::Point:
            return "point";
        case MapShape::Rectangle:
            return "rectangle";
        case MapShape::Ellipse:
            return "ellipse";
        case MapShape::Polygon:
            return "polygon";
        case MapShape::Polyline:
            return "polyline";
    }
    return "?";
}

std::string MapShapesText(std::uint8_t shapes) {
    std::vector<std::string> names;
    // Names follow this fixed order, and bits that belong to no shape are ignored.
    for (MapShape s :
         {MapShape::Point, MapShape::Rectangle, MapShape::Ellipse, MapShape::Polygon, MapShape::Polyline})
        if (shapes & static_cast<std::uint8_t>(s)) names.emplace_back(std::string("a ") + MapShapeName(s));
    if (names.empty()) return "no shape";
    std::string text = names[0];
    // Only the last name is joined with "or": flags 1, 2 and 8 give "a point, a rectangle or a
    // polygon".
    for (size_t i = 1; i < names.size(); ++i) text += (i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

}  // namespace Lumiro::LevelManagement
