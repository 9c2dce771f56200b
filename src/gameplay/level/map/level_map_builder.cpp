/*
 * Turns a loaded map into a tree of scene objects beneath a level root. Each Build makes one
 * context, which BuildOne and the types' build functions share: it collects the room objects by
 * index and the built objects by map id. Rooms have to come first, because ParentFor finds an
 * object's parent in that room list. Links between objects wait for the queued steps, when the ids
 * of later objects are recorded too.
 */
#include "gameplay/level/map/level_map_builder.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/level/map/map_object_info.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/walls/scene_rooms_constructor.h"

namespace Lumiro::LevelManagement {

LevelMapBuildContext::LevelMapBuildContext(const LevelMap& levelMap, engine::Object& root,
                                           const LevelMapBuildSettings& buildSettings)
    : map(levelMap), levelRoot(root), settings(buildSettings) {}

engine::World& LevelMapBuildContext::GetWorld() const {
    return levelRoot.GetWorld();
}

engine::Vec2 LevelMapBuildContext::ToWorld(engine::Vec2 mapPoint) const {
    return levelRoot.TransformPoint(mapPoint);
}

// Accepts the -1 that RoomAt gives for no room. An index past the rooms built so far also gives
// nullptr: while room 2 is being built the list holds two entries, so index 2 finds nothing and
// ParentFor falls back to the level root.
engine::Object* LevelMapBuildContext::RoomObject(int index) const {
    if (index < 0 || index >= static_cast<int>(rooms.size())) return nullptr;
    return rooms[static_cast<size_t>(index)].Get();
}

// RoomAt compares the point with areas in the map's coordinates, which is why the callers here
// pass Center() without ToWorld.
engine::Object& LevelMapBuildContext::ParentFor(engine::Vec2 worldPoint) const {
    if (engine::Object* room = RoomObject(map.RoomAt(worldPoint))) return *room;
    return levelRoot;
}

engine::Object& LevelMapBuildContext::CreateObject(const MapObject& object, engine::Object* parent) {
    engine::Object& holder = parent ? *parent : ParentFor(object.Center());
    engine::Object& o = holder.CreateChild(object.name.empty() ? object.type : object.name);
    o.SetPosition(ToWorld(object.Center()));
    o.SetRotation(levelRoot.Rotation() + object.rotation);
    o.Add<MapObjectInfo>(object);
    Record(object.id, o);
    return o;
}

// Recording an id again replaces the earlier object.
void LevelMapBuildContext::Record(int mapObjectId, engine::Object& object) {
    built[mapObjectId] = &object;
}

engine::Object* LevelMapBuildContext::Built(int mapObjectId) const {
    auto it = built.find(mapObjectId);
    return it == built.end() ? nullptr : it->second.Get();
}

void LevelMapBuilder::BuildOne(LevelMapBuildContext& context, const MapObject& object) const {
    const MapObjectType* type = registry.Find(object.type);
    // A build function takes over completely. It has to record what it makes, through CreateObject
    // or Record, or Built will not find the object.
    if (type && type->build) {
        type->build(context, object);
        return;
    }
    engine::World& world = context.GetWorld();
    if (!world.HasTemplate(object.type)) {
        context.CreateObject(object);
        return;
    }
    engine::Placement placement;
    placement.parent = &context.ParentFor(object.Center());
    placement.position = engine::Vec3(context.ToWorld(object.Center()), 0.f);
    placement.rotation = context.LevelRoot().Rotation() + object.rotation;
    engine::Object& o = world.Instantiate(object.type, placement);
    if (!object.name.empty()) o.SetName(object.name);
    o.Add<MapObjectInfo>(object);
    context.Record(object.id, o);
}

void LevelMapBuilder::Build(const LevelMap& map, engine::Object& levelRoot) const {
    engine::World::BuildScope scope(levelRoot.GetWorld());
    LevelMapBuildContext context(map, levelRoot, settings);
    for (const MapRoom& room : map.rooms) {
        // Every room adds an entry, a null one if its build recorded no new id, so that rooms[i]
        // keeps matching map.rooms[i], whose index RoomAt returns.
        size_t before = context.built.size();
        BuildOne(context, room.object);
        engine::Object* made = context.built.size() > before ? context.Built(room.object.id) : nullptr;
        context.rooms.emplace_back(made);
    }
    for (const MapGate& gate : map.gates) BuildOne(context, gate.object);
    for (const MapObject& object : map.objects) BuildOne(context, object);
    // Steps run in the order they were queued. A step must not call AfterBuild itself, since
    // growing the vector would invalidate this loop.
    for (auto& step : context.afterBuild) step();
    if (!settings.buildWalls) return;
    Room::SceneRoomsConstructor::ConstructAllRooms(levelRoot);
}

void LevelMapBuilder::RegisterTemplate(engine::World& world, std::string templateName,
                                       std::shared_ptr<const LevelMap> map, const MapTypeRegistry& registry,
                                       LevelMapBuildSettings settings) {
    // The template shares ownership of the map and keeps its own settings, but holds the registry
    // by reference only. Each instantiation builds afresh from the same map.
    world.RegisterTemplate(std::move(templateName), [map = std::move(map), &registry,
                                                     settings = std::move(settings)](engine::Object& root) {
        LevelMapBuilder(registry, settings).Build(*map, root);
    });
}

}  // namespace Lumiro::LevelManagement
