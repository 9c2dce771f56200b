#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "gameplay/level/map/level_map.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/rooms/walls/room_wall_view.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace Lumiro::LevelManagement {

/// How a level looks before themes dress it.
struct LevelMapBuildSettings {
    Room::RoomWallView::Settings wallLook;
    engine::Color backdropColor = engine::Color::Hex(0xbfe3f2ff);  ///< The inside of a room.
    bool buildWalls = true;  ///< Generate walls, gaps, masks and next rooms once everything is built.
};

/// What a type's build function works with while a level is built: the level's root, its rooms, and
/// the objects built so far by map id.
class LevelMapBuildContext {
public:
    LevelMapBuildContext(const LevelMap& map, engine::Object& levelRoot,
                         const LevelMapBuildSettings& settings);

    [[nodiscard]] const LevelMap& Map() const { return map; }
    [[nodiscard]] engine::Object& LevelRoot() const { return levelRoot; }
    [[nodiscard]] engine::World& GetWorld() const;
    [[nodiscard]] const LevelMapBuildSettings& Settings() const { return settings; }

    /// A point of the map in the world (the map's coordinates are the level root's local ones).
    [[nodiscard]] engine::Vec2 ToWorld(engine::Vec2 mapPoint) const;
    /// The room object built for LevelMap::rooms[index], or nullptr.
    [[nodiscard]] engine::Object* RoomObject(int index) const;
    /// The room object holding the world point, else the level root: where an object there belongs.
    [[nodiscard]] engine::Object& ParentFor(engine::Vec2 worldPoint) const;
    /// A new object for a map object, named after it, under `parent` (default: ParentFor its centre), at
    /// its centre and rotation, carrying its MapObjectInfo. Recorded as the object built for its id.
    engine::Object& CreateObject(const MapObject& object, engine::Object* parent = nullptr);
    /// Records `built` as the object made for a map object id (CreateObject does it).
    void Record(int mapObjectId, engine::Object& built);
    /// The object built for a map object id, or nullptr (objects that come later are not built yet: use
    /// AfterBuild to link to them).
    [[nodiscard]] engine::Object* Built(int mapObjectId) const;
    [[nodiscard]] engine::Object* Built(ObjectRef ref) const { return Built(ref.id); }
    /// Runs once every object of the map is built, before the walls are generated.
    void AfterBuild(std::function<void()> step) { afterBuild.push_back(std::move(step)); }

private:
    friend class LevelMapBuilder;
    const LevelMap& map;
    engine::Object& levelRoot;
    const LevelMapBuildSettings& settings;
    std::vector<engine::Handle<engine::Object>> rooms;
    std::map<int, engine::Handle<engine::Object>> built;
    std::vector<std::function<void()>> afterBuild;
};

/// Turns a LevelMap into scene objects under a level root: rooms first (in map order, so room ids follow
/// the map), then gates under the rooms they leave, then every other object under the room that holds
/// it, each through its type's build function (or the world template of its type's name, or a plain
/// object with its MapObjectInfo). Then the rooms build their walls and next rooms. Build inside a world
/// build scope (a template builder is one) so everything wakes together after injection.
class LevelMapBuilder {
public:
    /// The registry must outlive the builder.
    explicit LevelMapBuilder(const MapTypeRegistry& registry, LevelMapBuildSettings settings = {})
        : registry(registry), settings(std::move(settings)) {}

    void Build(const LevelMap& map, engine::Object& levelRoot) const;

    /// Registers a world template that builds this map; instantiate it through the level's container so
    /// everything is injected before it wakes. The registry must outlive the world.
    static void RegisterTemplate(engine::World& world, std::string templateName,
                                 std::shared_ptr<const LevelMap> map, const MapTypeRegistry& registry,
                                 LevelMapBuildSettings settings = {});

private:
    void BuildOne(LevelMapBuildContext& context, const MapObject& object) const;
    const MapTypeRegistry& registry;
    LevelMapBuildSettings settings;
};

}  // namespace Lumiro::LevelManagement
