/*
 * Answers lookups on a loaded map by scanning its vectors in order, and composes the message of a
 * refused map. The pointers and room indices handed out refer into the map itself, so they hold
 * only while its vectors stay unchanged.
 */
#include "gameplay/level/map/level_map.h"

#include <fmt/format.h>

namespace Lumiro::LevelManagement {

namespace {
std::string JoinProblems(const std::string& file, const std::vector<std::string>& problems) {
    std::string text = fmt::format("{}: the level map is refused ({} problem{}):", file, problems.size(),
                                   problems.size() == 1 ? "" : "s");
    for (const auto& p : problems) text += "\n  " + p;
    return text;
}
}  // namespace

engine::Vec2 MapObject::Center() const {
    // Without points the average below would divide by zero.
    if (points.empty()) return position;
    engine::Vec2 sum(0.f);
    for (auto p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

std::string MapObject::Describe() const {
    return fmt::format("object {} '{}'{}", id, name, type.empty() ? "" : " (" + type + ")");
}

// Searches rooms, then gates, then the remaining objects, and the first match wins. The map's own
// properties object is not searched.
const MapObject* LevelMap::FindObject(int id) const {
    for (const auto& r : rooms)
        if (r.object.id == id) return &r.object;
    for (const auto& g : gates)
        if (g.object.id == id) return &g.object;
    for (const auto& o : objects)
        if (o.id == id) return &o;
    return nullptr;
}

int LevelMap::RoomAt(engine::Vec2 point) const {
    for (size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].area.IsContainsPoint(point)) return static_cast<int>(i);
    return -1;
}

std::vector<const MapObject*> LevelMap::ObjectsOfType(std::string_view type) const {
    std::vector<const MapObject*> found;
    for (const auto& o : objects)
        if (o.type == type) found.push_back(&o);
    return found;
}

// The base class is initialised before the members, so JoinProblems reads both arguments before
// they are moved from.
LevelMapError::LevelMapError(std::string fileName, std::vector<std::string> list)
    : std::runtime_error(JoinProblems(fileName, list)),
      file(std::move(fileName)),
      problems(std::move(list)) {}

}  // namespace Lumiro::LevelManagement
