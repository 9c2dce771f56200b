/*
 * Registers the map types Level, Room, Gate, Start and Finish, and turns a loaded room or gate
 * into scene objects. Each builder finds its parsed MapRoom or MapGate by object id, creates a
 * scene object, records it in the build context under that id and then adds components. A gate
 * asks the context for the object of the room it starts in and becomes its child, so rooms have to
 * be built before gates for that nesting to happen. The gate builder ends in AddGateVolume, which
 * adds the trigger that moves the cat.
 */
#include "gameplay/level/map/standard_map_types.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_object_info.h"
#include "gameplay/rooms/activation/passages_triggers_controller.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/gates/passage_info.h"
#include "gameplay/rooms/gates/player_position_transition_activator.h"
#include "gameplay/rooms/gates/room_gate_character_mover.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/lines/custom_line.h"
#include "gameplay/rooms/walls/room_constructor.h"
#include "gameplay/rooms/walls/room_mask_generator.h"
#include "gameplay/rooms/walls/room_wall_view.h"

namespace Lumiro::LevelManagement {

using engine::Vec2;

// The quoted names are the property names a map file must use, matched by exact text. Renaming one
// turns that property in existing maps into an unknown one, which the loader reports as a problem.
void RegisterStandardMapTypes(MapTypeRegistry& registry) {
    registry.Register<LevelMapSettings>(MapTypeRegistry::LevelTypeName)
        .Describe("The map's own properties (Map > Map Properties).")
        .Field("levelId", &LevelMapSettings::levelId, "unique text; keys the level's saved best time")
        .Field("maxNeighboringDistance", &LevelMapSettings::maxNeighboringDistance,
               "units; rooms closer than this across a side are neighbours the camera may look into")
        .Choice("difficulty", &LevelMapSettings::difficulty, {"Easy", "Medium", "Hard", "Impossible"})
        .Choice("theme", &LevelMapSettings::theme,
                {"Laboratory", "City", "Shaft", "Factory", "Prison", "Ruins"})
        .Field("isGuideLevel", &LevelMapSettings::isGuideLevel, "the guided first level");

    // The role, not the name "Room", is what makes the loader sort an object into the map's rooms.
    // The shape mask admits polygons and rectangles; the four-corner and convexity checks come
    // later, in the loader.
    registry.Register<RoomMapSettings>("Room", MapObjectRole::Room)
        .Shapes(MapShape::Polygon | MapShape::Rectangle)
        .Describe("A room: four corners, walls generated outside it.")
        .Field("isTube", &RoomMapSettings::isTube,
               "a narrow vertical room; the camera follows it up and down")
        .Field("gateInfluenceDistance", &RoomMapSettings::gateInfluenceDistance,
               "units; a gate opens a side of this room it meets closer than this")
        .Field("wallThickness", &RoomMapSettings::wallThickness, "units")
        .Field("wallOffset", &RoomMapSettings::wallOffset, "units; extra outward shift of the walls")
        .Build(BuildStandardRoom);

    registry.Register<GateMapSettings>("Gate", MapObjectRole::Gate)
        .Shapes(MapShape::Polyline)
        .Describe("A gate: a line from inside its room, through the wall, into the next room.")
        .Field("isNeedPhysicalPassage", &GateMapSettings::isNeedPhysicalPassage,
               "cut a gap in the walls it crosses")
        .Field("isAlwaysOpened", &GateMapSettings::isAlwaysOpened, "the gap never closes behind the cat")
        .Field("passageLength", &GateMapSettings::passageLength, "units; the gap's width along the wall")
        .Choice("kind", &GateMapSettings::kind, {"transition", "push"},
                "transition: the cat is carried along the line; push: pushed through while inside")
        .Field("moveSpeed", &GateMapSettings::moveSpeed,
               "units per second; how fast a push gate moves the cat")
        .Build(BuildStandardGate);

    // Start and Finish are registered without a Build call. The loader uses their roles to demand
    // one start and at least one finish, and to check that the finishes can be reached.
    registry.Register<StartMapSettings>("Start", MapObjectRole::Start)
        .Shapes(MapShape::Point)
        .Describe("Where the race starts: the cat and the rivals appear here.");
    registry.Register<FinishMapSettings>("Finish", MapObjectRole::Finish)
        .Shapes(MapShape::Rectangle)
        .Describe("A finish zone.");
}

void BuildStandardRoom(LevelMapBuildContext& context, const MapObject& object) {
    const auto& settings = object.Settings<RoomMapSettings>();
    const MapRoom* room = nullptr;
    for (const MapRoom& r : context.Map().rooms)
        if (r.object.id == object.id) room = &r;
    // Reached when the builder is called for an object that was not parsed as a room of this map;
    // without its ordered area there is nothing to build from.
    if (!room) throw std::logic_error("map " + object.Describe() + " is not one of the map's rooms");

    // The object sits at the area's centre and the corners are stored relative to it. A rectangle
    // from (10, 0) to (20, 6) has its centre at (15, 3), so its top left corner (10, 6) becomes
    // (-5, 3).
    Vec2 center = room->area.Center();
    engine::Object& o = context.LevelRoot().CreateChild(
        object.name.empty() ? "Room " + std::to_string(object.id) : object.name);
    o.SetLocalPosition(center);
    o.Add<MapObjectInfo>(object);
    context.Record(object.id, o);

    auto& area = o.Add<Objects::QuadrangleArea2DProvider>(
        std::array<Vec2, 4>{room->area.Point0() - center, room->area.Point1() - center,
                            room->area.Point2() - center, room->area.Point3() - center});
    auto& info = o.Add<Room::RoomInfo>();
    auto& constructor = o.Add<Room::RoomConstructor>(Room::RoomConstructor::Settings{
        settings.gateInfluenceDistance, settings.wallThickness, settings.wallOffset});
    auto& camera = o.Add<Room::RoomCameraData>(Room::RoomCameraData::Settings{settings.isTube});
    // The three parts are handed to the room info before CreateWallObjects runs, and the wall view
    // is added after it. Keep this order when adding components.
    info.SetAreaProvider(&area);
    info.SetRoomConstructor(&constructor);
    info.SetRoomCameraData(&camera);
    o.Add<Room::PassagesTriggersController>();
    constructor.CreateWallObjects();
    o.Add<Room::RoomWallView>(context.Settings().wallLook);

    // The backdrop is a child object of its own, so its renderer and mask generator stay apart
    // from the room's components. The generator is given the renderer it works with.
    engine::Object& backdrop = o.CreateChild("Backdrop");
    auto& fill = backdrop.Add<engine::MeshRenderer>();
    fill.SetColor(context.Settings().backdropColor);
    fill.SetSortingLayer("Background");
    backdrop.Add<Room::RoomMaskGenerator>(&fill);
}

void BuildStandardGate(LevelMapBuildContext& context, const MapObject& object) {
    const auto& settings = object.Settings<GateMapSettings>();
    const MapGate* gate = nullptr;
    for (const MapGate& g : context.Map().gates)
        if (g.object.id == object.id) gate = &g;
    if (!gate) throw std::logic_error("map " + object.Describe() + " is not one of the map's gates");

    // A null room object puts the gate directly under the level root. The position below is set in
    // world space, so the gate lands on the same spot under either parent.
    engine::Object* room = context.RoomObject(gate->fromRoom);
    engine::Object& o =
        (room ? *room : context.LevelRoot())
            .CreateChild(object.name.empty() ? "Gate " + std::to_string(object.id) : object.name);
    o.SetPosition(context.ToWorld(gate->start));
    o.Add<MapObjectInfo>(object);
    context.Record(object.id, o);
    // The line is kept relative to the gate's own position. A gate from (9, 1) to (12, 1) gets a
    // line from (0, 0) to (3, 0).
    auto& line = o.Add<Utilites::CustomLine>(Vec2(0.f), gate->end - gate->start);
    o.Add<Objects::Gates::PassageInfo>(Objects::Gates::PassageInfo::Settings{
        settings.isNeedPhysicalPassage, settings.isAlwaysOpened, settings.passageLength});
    AddGateVolume(o, line, settings);
}

void AddGateVolume(engine::Object& gate, Utilites::CustomLine& line, const GateMapSettings& settings) {
    // The volume is a child turned along the line, so its box lies along the line whatever its slope:
    // local x runs from the line's start towards its end.
    Vec2 along = line.EndPoint() - line.StartPoint();
    float length = glm::length(along);
    // A line with both ends on one point has no direction to turn the volume to. Such a gate keeps
    // its line and passage info but gets no trigger.
    if (length <= 0.f) return;
    engine::Object& volume = gate.CreateChild("Gate volume");
    volume.SetLocalPosition(line.StartPoint());
    // SetRotation is given the gate's own rotation plus the line's angle in degrees, so a turned
    // gate turns its volume too. A line towards (3, 3) adds 45 degrees.
    volume.SetRotation(gate.Rotation() + std::atan2(along.y, along.x) * engine::Rad2Deg);
    // The cat may be anywhere across the opening to be taken.
    float across = std::max(settings.passageLength, GateVolumeRunUp);
    // This is a full width, twice the distance off the line at which the cat is still taken. The
    // default passage of 1.6 gives 1.8, so 0.9 to either side.
    float threshold = settings.passageLength + 2.f * GateThresholdSlack;
    if (settings.kind == "push") {
        // Pushed only while inside: the volume reaches from a little before the start to the line's
        // end, beyond the opening.
        float from = -GateVolumeRunUp / 2.f;
        volume.Add<engine::BoxCollider>(Vec2(length - from, across),
                                        engine::ColliderSettings{{(length + from) / 2.f, 0.f}, true});
        auto& mover = volume.Add<Objects::Gates::RoomGateCharacterMover>(
            Objects::Gates::RoomGateCharacterMover::Settings{threshold, settings.moveSpeed});
        mover.SetCustomLine(&line);
    } else {
        // Carried from the start: the volume sits around it, so the cat enters it on the near side.
        volume.Add<engine::BoxCollider>(Vec2(GateVolumeRunUp, across),
                                        engine::ColliderSettings{{0.f, 0.f}, true});
        auto& activator = volume.Add<Objects::Gates::PlayerPositionTransitionActivator>(
            Objects::Gates::PlayerPositionTransitionActivator::Settings{threshold});
        activator.SetCustomLine(&line);
    }
}

}  // namespace Lumiro::LevelManagement
