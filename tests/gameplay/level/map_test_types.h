/*
 * Gives map tests a registry with the standard types plus a lever and a door, and the raw text of
 * one map. The lever is a point that refers to a door; the door is a rectangle with number and
 * colour fields.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/level/map/standard_map_types.h"

namespace Lumiro::LevelManagement::testing_maps {

/// Two object types of the kind other parts of the game register: a lever that names a door.
struct LeverSettings {
    ObjectRef target;
    bool startsOn = false;
};
struct DoorSettings {
    float speed = 1.f;
    int steps = 2;
    engine::Color tint = engine::Color::White;
};

inline MapTypeRegistry MakeRegistry() {
    MapTypeRegistry registry;
    RegisterStandardMapTypes(registry);
    registry.Register<LeverSettings>("Lever")
        .Shapes(MapShape::Point)
        .Reference("target", &LeverSettings::target, "Door")
        .Field("startsOn", &LeverSettings::startsOn);
    registry.Register<DoorSettings>("Door")
        .Shapes(MapShape::Rectangle)
        .Field("speed", &DoorSettings::speed)
        .Field("steps", &DoorSettings::steps)
        .Field("tint", &DoorSettings::tint);
    return registry;
}

inline const std::string FixturePath = std::string(LUMIRO_SOURCE_DIR) + "/assets/levels/test_rooms.tmx";

// A file that can't be opened gives an empty string, not an exception, so a wrong path shows only
// in what the caller does with the text.
inline std::string ReadFixture() {
    std::ifstream in(FixturePath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Lumiro::LevelManagement::testing_maps
