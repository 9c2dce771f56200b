#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/math.h"
#include "gameplay/level/map/map_property.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"

namespace Lumiro::LevelManagement {

/// One object of a map, in world units (100 map pixels to the unit, y up, the map's bottom-left corner
/// at the origin), with its settings parsed into its type's struct.
struct MapObject {
    int id = 0;
    std::string name;
    std::string type;
    std::string layer;
    MapShape shape = MapShape::Point;
    /// The editor's anchor: a point's place, a rectangle's or ellipse's top-left corner before rotation,
    /// the origin of a polygon's or polyline's points.
    engine::Vec2 position{0.f};
    float rotation = 0.f;    ///< Degrees counter-clockwise (the editor's clockwise rotation, negated).
    engine::Vec2 size{0.f};  ///< Rectangles and ellipses.
    /// World points: a rectangle's four corners (top-left, top-right, bottom-right, bottom-left), a
    /// polygon's or polyline's points in order, a point's single point.
    std::vector<engine::Vec2> points;
    /// Every field of the type, given or defaulted, by name.
    std::map<std::string, PropertyValue, std::less<>> properties;

    /// The middle: a rectangle's or ellipse's centre, the average of a polygon's points, a point itself.
    [[nodiscard]] engine::Vec2 Center() const;
    /// "object 12 'spikes' (Spikes)" for messages.
    [[nodiscard]] std::string Describe() const;

    /// The parsed settings; std::logic_error when T is not the type's settings struct.
    template <class T>
    [[nodiscard]] const T& Settings() const {
        if (!settings || settingsType != std::type_index(typeid(T)))
            throw std::logic_error("map " + Describe() + " has no settings of the asked type");
        return *static_cast<const T*>(settings.get());
    }
    std::shared_ptr<const void> settings;
    std::type_index settingsType = typeid(void);
};

/// A room: its object and its corners in area order (top-left, top-right, bottom-left, bottom-right).
struct MapRoom {
    MapObject object;
    Objects::QuadrangleArea2D area;
};

/// A gate: a line from inside one room to inside the next.
struct MapGate {
    MapObject object;
    engine::Vec2 start{0.f};
    engine::Vec2 end{0.f};
    int fromRoom = -1;  ///< Index into LevelMap::rooms: the first room holding the start.
    int toRoom = -1;    ///< The first room holding the end, other than fromRoom when another holds it.
};

/// A loaded map: plain data, independent of any scene, turned into objects by LevelMapBuilder.
struct LevelMap {
    std::string file;
    engine::Vec2 size{0.f};  ///< World units.
    MapObject level;         ///< The map's own properties, parsed as the "Level" type.
    std::vector<MapRoom> rooms;
    std::vector<MapGate> gates;
    std::vector<MapObject> objects;  ///< Everything else, the start and the finishes included, in map order.
    std::vector<std::string> warnings;  ///< What loads but is probably a mistake (rooms that overlap...).

    [[nodiscard]] const MapObject* FindObject(int id) const;
    /// The first room (in map order) whose area holds the point; -1 for none.
    [[nodiscard]] int RoomAt(engine::Vec2 point) const;
    [[nodiscard]] std::vector<const MapObject*> ObjectsOfType(std::string_view type) const;
};

/// A map the loader refuses. Each problem names the file and the object (id and name), and the fix.
class LevelMapError : public std::runtime_error {
public:
    LevelMapError(std::string file, std::vector<std::string> problems);
    [[nodiscard]] const std::vector<std::string>& Problems() const { return problems; }
    [[nodiscard]] const std::string& File() const { return file; }

private:
    std::string file;
    std::vector<std::string> problems;
};

}  // namespace Lumiro::LevelManagement
