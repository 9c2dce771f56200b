/*
 * Turns each catalogue entry into a world template that builds its level on demand. RegisterPack
 * loads and checks the maps up front, Register stores the entry and its map in the template's
 * callback, and Build runs each time that callback does. The loaded map is shared by all builds of
 * its level and only read. Build creates the objects first and then searches the finished tree to
 * wire LevelInfo, so its order matters.
 */
#include "gameplay/level/data/level_templates.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/inject/object_context.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/data/level_map_types.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/level/finish/finish_zone.h"
#include "gameplay/level/installers/level_info_essentials_installer.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_object_info.h"
#include "gameplay/level/map/tiled_map_loader.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/themes/level_dresser.h"

namespace Lumiro::LevelManagement {

namespace {

// Finds the built room that came from a given map object by comparing the id kept in
// MapObjectInfo. Id 0 stands for a reference that was not set and gives null at once; an id that
// matches no room also gives null.
Room::RoomInfo* RoomOfMapId(engine::Object& root, int mapId) {
    if (mapId == 0) return nullptr;
    for (Room::RoomInfo* room : root.GetAllInChildren<Room::RoomInfo>(true))
        if (auto* info = room->GetObject().Get<MapObjectInfo>(); info && info->Object().id == mapId)
            return room;
    return nullptr;
}

}  // namespace

void LevelTemplates::RegisterPack(engine::World& world, const LevelsPack& pack,
                                  const MapTypeRegistry& registry,
                                  const std::filesystem::path& levelsFolder) {
    TiledMapLoader loader(registry);
    auto one = [&](const std::shared_ptr<const LevelTemplate>& level) {
        // Loaded at registration, so a map that cannot be read stops the run here and not when the
        // level is first entered.
        auto map = std::make_shared<LevelMap>(loader.Load(levelsFolder / level->map));
        // Read as LevelMapProperties without checking the type first, so RegisterLevelMapTypes
        // must have been applied to this registry before.
        const auto& properties = map->level.Settings<LevelMapProperties>();
        if (properties.levelId != level->levelId)
            throw std::runtime_error(fmt::format(
                "{}: the map's levelId is \"{}\" but the catalogue lists it as \"{}\"; make them the same",
                level->map, properties.levelId, level->levelId));
        Register(world, level, std::move(map), registry);
    };
    // The guided level goes first, then the others in play order. A throw ends the loop, and
    // templates registered before it stay in the world.
    one(pack.GuideLevel().LevelInfoPointer());
    for (const auto& entry : pack.Levels()) one(entry.LevelInfoPointer());
}

void LevelTemplates::Register(engine::World& world, std::shared_ptr<const LevelTemplate> level,
                              std::shared_ptr<const LevelMap> map, const MapTypeRegistry& registry) {
    // The name is taken before `level` is moved into the callback below, after which the pointer
    // is empty.
    std::string name = level->TemplateName();
    world.RegisterTemplate(std::move(name),
                           [level = std::move(level), map = std::move(map), &registry](engine::Object& root) {
                               Build(root, level, *map, registry);
                           });
}

// Expects a fresh root. LevelInfo comes first because the installer is given a reference to it,
// then the map's objects, then the lookups that depend on them.
void LevelTemplates::Build(engine::Object& root, const std::shared_ptr<const LevelTemplate>& level,
                           const LevelMap& map, const MapTypeRegistry& registry) {
    root.SetName("Level " + level->levelId);
    auto& info = root.Add<LevelInfo>(level);
    root.Add<engine::ObjectContext>().AddInstaller<Installers::LevelInfoEssentialsInstaller>(info);

    LevelMapBuildSettings settings;
    settings.buildWalls = false;  // the level switch builds them
    LevelMapBuilder(registry, settings).Build(map, root);
    // Dressed in its theme at its first frame, once the switch has built the walls.
    LevelDresser::Settings look;
    look.theme = LevelThemeEnumName(level->levelThemeManager.LevelTheme());
    // The seed is derived from the level id alone, so changing an id also changes the seed its
    // dressing starts from.
    look.dressing.seed = LevelDresser::SeedOf(level->levelId);
    root.Add<LevelDresser>(std::move(look));

    // These searches see only what exists already, so they must stay after LevelMapBuilder has
    // filled the root.
    info.FindStartCheckpoint();
    info.SetCheckpoints(root.GetAllInChildren<Checkpoint>(true));
    info.SetFinishZones(root.GetAllInChildren<FinishZone>(true));

    for (const MapObject* start : map.ObjectsOfType("Start")) {
        // Goes from the start's centre to a room index, from there to the room's map id, and then
        // to the built room. A negative index means the point lies in no room and sets nothing;
        // with several starts, the last one inside a room decides.
        int index = map.RoomAt(start->Center());
        if (index >= 0) info.SetStartRoom(RoomOfMapId(root, map.rooms[static_cast<size_t>(index)].object.id));
    }
    // A map whose level settings are of another type skips this block, so its teaching rooms and
    // neighbour distance stay as LevelInfo has them.
    if (map.level.settingsType == std::type_index(typeid(LevelMapProperties))) {
        const auto& p = map.level.Settings<LevelMapProperties>();
        LevelInfo::TeachingRooms rooms;
        // Each reference is resolved separately, so a teaching room the map leaves unset becomes
        // null without affecting the others.
        rooms.jumpUnlockRoom = RoomOfMapId(root, p.jumpUnlockRoom.id);
        rooms.graffitiUnlockRoom = RoomOfMapId(root, p.graffitiUnlockRoom.id);
        rooms.pushBoxRoom = RoomOfMapId(root, p.pushBoxRoom.id);
        rooms.dangerObstacleRoom = RoomOfMapId(root, p.dangerObstacleRoom.id);
        rooms.breakingPlatformRoom = RoomOfMapId(root, p.breakingPlatformRoom.id);
        rooms.fallingObstacleRoom = RoomOfMapId(root, p.fallingObstacleRoom.id);
        rooms.explosiveBoxRoom = RoomOfMapId(root, p.explosiveBoxRoom.id);
        info.SetTeachingRooms(rooms);
        info.SetMaxNeighboringDistance(p.maxNeighboringDistance);
    }
}

}  // namespace Lumiro::LevelManagement
