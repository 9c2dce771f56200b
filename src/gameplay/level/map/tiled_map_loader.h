#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "gameplay/level/map/level_map.h"
#include "gameplay/level/map/map_type_registry.h"

namespace Lumiro::LevelManagement {

/// Reads a level drawn in the Tiled map editor (a .tmx file, orthogonal, object layers): rooms are
/// four-cornered polygons (or rectangles) of type Room, gates two-point polylines of type Gate, and every
/// other object has a registered type whose custom properties are its settings. 100 map pixels make one
/// world unit; the map's y axis points down and the game's up, with the map's bottom-left corner at the
/// world origin.
///
/// The loader refuses, with every problem at once (LevelMapError, each line naming the file, the object's
/// id and name, and the fix): an unknown type or property, a value of the wrong kind or no number, a
/// reference to an object id that is not in the map (or of the wrong type), duplicate ids, a room that is
/// not four-cornered and convex, a gate that is not a two-point line from a room into a room, a missing or
/// second start, no finish, and a finish that the gates do not lead to from the start's room.
class TiledMapLoader {
public:
    static constexpr float PixelsPerUnit = 100.f;

    /// The registry must outlive the loader.
    explicit TiledMapLoader(const MapTypeRegistry& registry) : registry(registry) {}

    /// Reads and checks the file; logs the map's warnings.
    [[nodiscard]] LevelMap Load(const std::filesystem::path& file) const;
    /// Checks map text; `fileName` names it in the messages.
    [[nodiscard]] LevelMap Parse(std::string_view xml, const std::string& fileName) const;

private:
    const MapTypeRegistry& registry;
};

}  // namespace Lumiro::LevelManagement
