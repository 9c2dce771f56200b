/*
 * Builds the moving objects of a level map: a shuttle on a straight line, a chain of followers on
 * a curve, a turning bar and a loose crate. Map points are turned into offsets from the root's
 * centre, and those offsets feed both the path component and the rails drawn behind it, so picture
 * and motion agree. Saws and spiked blocks share one builder, used directly by the shuttle and
 * through a world template by the chain. The register function at the end ties settings and build
 * functions to type names.
 */
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/character/view/horizontal_mover_touch_detector.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/objects/common/death_trigger.h"
#include "gameplay/objects/common/object_look.h"
#include "gameplay/objects/hazards/attach_player_to_object.h"
#include "gameplay/objects/map/map_build_helpers.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/objects/movers/curved_path.h"
#include "gameplay/objects/movers/horizontal_mover.h"
#include "gameplay/objects/movers/path_followers_mover.h"
#include "gameplay/objects/movers/reset_obstacle_position.h"
#include "gameplay/objects/movers/rotator.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro::Objects {

namespace {

using engine::Vec2;
using LevelManagement::LevelMapBuildContext;
using LevelManagement::MapObject;
using LevelManagement::MapShape;
using LevelManagement::MapTypeRegistry;

// One struct serves three kinds, so some members matter to just some of them. width is a
// platform's width but a saw's or block's full size, and height is used for a platform alone.
struct MoverMapSettings {
    std::string kind = "platform";
    float width = 2.f;
    float height = 0.4f;
    float speed = 2.f;
    bool inverseStartDirection = false;
    bool useDelayBetweenMoves = false;
    float delayBetweenMoves = 1.f;
    bool enablePlayerCollisionCheck = true;
    float rotationSpeed = 360.f;
    bool inverseRotationOnEdges = true;
};
// rotationSpeed here is how quickly a follower turns to its heading, not the spin of a saw blade;
// that spin is fixed in RegisterFollowerTemplate.
struct PathMoverMapSettings {
    std::string kind = "saw";
    bool closed = false;
    int numberOfFollowers = 5;
    std::string endOfPath = "loop";
    float sideOffset = 0.f;
    float speed = 3.f;
    float rotationSpeed = 5.f;
    float size = 0.8f;
    float zoneWidth = 30.f;
    float zoneHeight = 20.f;
};
// rotationSpeed is in degrees per second: at the default of 30 a full turn takes 12 seconds.
struct RotatingPlatformMapSettings {
    float length = 3.f;
    float rotationSpeed = 30.f;
    bool invertRotation = false;
};
struct CrateMapSettings {
    float mass = 2.f;
};

/// A saw blade (kind "saw") or a spiked block ("block"): lethal, moved by a kinematic body.
void AddLethalBody(engine::Object& o, const std::string& kind, float size, float spin) {
    MapBuild::AddKinematic(o);
    if (kind == "saw") {
        engine::ColliderSettings trigger;
        trigger.isTrigger = true;
        // A trigger, so the blade kills on touch instead of pushing. The radius stays inside the
        // art: 0.336 for a size of 0.8, where half the size is 0.4.
        o.Add<engine::CircleCollider>(size * 0.42f, trigger);
        auto& blade = Look::AddArt(o, "Blade", "objects/saw", {}, Look::FrontOrder);
        blade.GetObject().SetLocalScale(size);
        // The spin goes on the art child, so the body and its round collider don't turn. With a
        // spin of 0 there is no Rotator at all, and callers that look for one must allow for that.
        if (spin != 0.f)
            blade.GetObject().Add<Obstacles::Utilities::Rotator>(
                Obstacles::Utilities::Rotator::Settings{spin});
    } else {
        // The box is 85 percent of the size, 0.68 for 0.8, so brushing the tips of the spikes
        // doesn't kill.
        MapBuild::AddBox(o, Vec2(size * 0.85f), true);
        auto& art = Look::AddArt(o, "Art", "objects/spiked_block", {}, Look::FrontOrder);
        art.GetObject().SetLocalScale(size);
    }
    // Shared by both kinds, and relies on the trigger collider added above.
    o.Add<Obstacles::Utilities::DeathTrigger>();
}

/// The rail a mover runs along, drawn behind it.
void AddRail(engine::Object& parent, Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = glm::length(d);
    // Two points that coincide give no direction to turn to, so nothing is drawn.
    if (length < 1e-3f) return;
    // The extra 0.3 lets the rail stick out 0.15 past each end. A line from (-1, 0) to (1, 0)
    // gives a piece 2.3 long, centred on 0.
    auto& rail = Look::AddSlicedArt(parent, "Rail", "objects/rail", {length + 0.3f, 0.16f},
                                    (from + to) * 0.5f, Look::BackOrder);
    // atan2 returns radians and the rotation is in degrees, hence the factor of 180 / pi. A line
    // going straight up gives 90.
    rail.GetObject().SetLocalRotation(std::atan2(d.y, d.x) * 57.29578f);
}

// The root stays still and holds the line, the rail and the mover component; the child "Movable"
// is what travels. The component is added last, once its settings can point to the child and to a
// saw's Rotator.
void BuildMover(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<MoverMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 center = o.Position2();
    // The first and last points define the line, and points between them are ignored. With fewer
    // than two points the line runs one unit to either side of the centre.
    Vec2 a = object.points.size() >= 2 ? object.points.front() - center : Vec2(-1.f, 0.f);
    Vec2 b = object.points.size() >= 2 ? object.points.back() - center : Vec2(1.f, 0.f);
    // Adding the centre back restores the map point for ToWorld, and subtracting it again makes
    // the result an offset. If ToWorld leaves (3, 1) and (7, 1) unchanged and the centre is (5,
    // 1), the ends are (-2, 0) and (2, 0).
    a = context.ToWorld(a + center) - center;
    b = context.ToWorld(b + center) - center;
    // The offsets are measured along the world's axes, so a rotated root would turn the line a
    // second time.
    o.SetRotation(0.f);
    o.Add<Lumiro::Utilites::CustomLine>(a, b);
    AddRail(o, a, b);

    engine::Object& movable = o.CreateChild("Movable");
    Obstacles::HorizontalMover::Settings settings;
    settings.speed = s.speed;
    settings.inverseStartDirection = s.inverseStartDirection;
    settings.movableObject = &movable;
    settings.useDelayBetweenMoves = s.useDelayBetweenMoves;
    settings.delayBetweenMoves = s.delayBetweenMoves;
    settings.inverseRotationOnEdges = s.inverseRotationOnEdges;
    if (s.kind == "platform") {
        MapBuild::AddKinematic(movable);
        MapBuild::AddBox(movable, {s.width, s.height});
        movable.Add<Obstacles::Utilities::AttachPlayerToObject>();
        // Bumped from below by the cat, the platform turns back instead of pushing on.
        movable.Add<HorizontalMoverTouchDetector>();
        Look::AddSlicedArt(movable, "Art", "objects/platform", {s.width, s.height});
        settings.enablePlayerCollisionCheck = s.enablePlayerCollisionCheck;
        // Puts the detection box 0.05 below the platform's underside: at -0.25 for a height of
        // 0.4.
        settings.detectionBoxOffset = {0.f, -s.height * 0.5f - 0.05f};
    } else {
        AddLethalBody(movable, s.kind, s.width, s.rotationSpeed);
        // Finds the blade's Rotator in the art child. A block, or a saw with a rotationSpeed of 0,
        // has none, and settings.rotator then keeps its default.
        if (auto* rotator = movable.GetInChildren<Obstacles::Utilities::Rotator>())
            settings.rotator = rotator;
        // Set to false whatever the map says, because a saw or block kills on touch and shouldn't
        // back off from the cat.
        settings.enablePlayerCollisionCheck = false;
    }
    o.Add<Obstacles::HorizontalMover>(settings);
}

// The first registration under a name wins, so the name has to include everything that affects the
// build, here kind and size.
void RegisterFollowerTemplate(engine::World& world, const std::string& name, const std::string& kind,
                              float size) {
    if (world.HasTemplate(name)) return;
    // kind and size are captured by value because the function is kept by the world and outlives
    // these references. 300 is the spin of a saw's blade.
    world.RegisterTemplate(name,
                           [kind, size](engine::Object& root) { AddLethalBody(root, kind, size, 300.f); });
}

// Unknown text falls through to Loop, the same rule as the default setting "loop".
engine::EndOfPath EndOfPathOf(const std::string& rule) {
    if (rule == "reverse") return engine::EndOfPath::Reverse;
    if (rule == "stop") return engine::EndOfPath::Stop;
    return engine::EndOfPath::Loop;
}

// Puts the curve on a child and the followers' mover on the root. The followers themselves aren't
// made here; the mover gets the name of a template and a count.
void BuildPathMover(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<PathMoverMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    o.SetRotation(0.f);
    const Vec2 center = o.Position2();
    Path::CurvedPath::Settings pathSettings;
    // Anchors are offsets from the centre, which is why the rotation is cleared first.
    for (Vec2 p : object.points) pathSettings.anchors.push_back(context.ToWorld(p) - center);
    // A polygon is closed even when the closed setting is false.
    pathSettings.closed = s.closed || object.shape == MapShape::Polygon;
    engine::Object& pathObject = o.CreateChild("Path");
    pathObject.Add<Path::CurvedPath>(pathSettings);
    // The track, drawn as short rail pieces along the curve.
    const engine::BezierPath track = engine::BezierPath::Through(pathSettings.anchors, pathSettings.closed);
    std::vector<Vec2> points = track.EvenlySpaced(0.5f);
    // Starts at 1 because each piece joins a point to the one before it, so an empty or
    // single-point list draws nothing. The extra length AddRail gives makes neighbouring pieces
    // overlap and hides gaps in bends.
    for (size_t i = 1; i < points.size(); ++i) AddRail(pathObject, points[i - 1], points[i]);

    // Movers with the same kind and size share a template. to_string writes six decimals, so a saw
    // of 0.8 is named "Objects/PathFollower/saw/0.800000".
    const std::string followerTemplate = "Objects/PathFollower/" + s.kind + "/" + std::to_string(s.size);
    // Has to come before the mover is added, since the mover knows its followers by this name
    // alone.
    RegisterFollowerTemplate(context.GetWorld(), followerTemplate, s.kind, s.size);
    Path::PathFollowersMover::Settings settings;
    settings.followerTemplate = followerTemplate;
    settings.numberOfFollowers = s.numberOfFollowers;
    settings.endOfPathInstruction = EndOfPathOf(s.endOfPath);
    settings.sideOffset = s.sideOffset;
    settings.speed = s.speed;
    settings.rotationSpeed = s.rotationSpeed;
    settings.zoneSize = {s.zoneWidth, s.zoneHeight};
    o.Add<Path::PathFollowersMover>(settings);
}

// The hub stays on the still root while the child "Bar" turns. Unlike the movers above, the map
// rotation is kept, so it sets the bar's starting angle.
void BuildRotatingPlatform(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<RotatingPlatformMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    Look::AddArt(o, "Hub", "objects/hub", {}, Look::FrontOrder);
    engine::Object& bar = o.CreateChild("Bar");
    MapBuild::AddKinematic(bar);
    // Collider and art share length and thickness; change them together.
    MapBuild::AddBox(bar, {s.length, 0.35f});
    bar.Add<Obstacles::Utilities::AttachPlayerToObject>();
    Look::AddSlicedArt(bar, "Art", "objects/platform", {s.length, 0.35f});
    Obstacles::Utilities::Rotator::Settings rotator;
    rotator.rotationSpeed = s.rotationSpeed;
    rotator.invertRotation = s.invertRotation;
    bar.Add<Obstacles::Utilities::Rotator>(rotator);
}

// A drawn rectangle sets the size, a point gives 0.9 by 0.9, and the mass doesn't grow with the
// size.
void BuildCrate(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<CrateMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {0.9f, 0.9f});
    engine::RigidbodySettings body;
    body.mass = s.mass;
    body.interpolate = true;
    o.Add<engine::Rigidbody>(body);
    // Friction of 0.6 instead of the helper's usual 0.4, so the crate slides less freely.
    MapBuild::AddBox(o, size, false, {}, 0.6f);
    o.Add<ResetObstaclePosition>();
    Look::AddSlicedArt(o, "Art", "objects/crate", size);
}

}  // namespace

// The choice strings are compared as plain text by the build code, so a new one needs a branch
// there. Without it, a new kind would be built as a spiked block.
void RegisterMoverMapTypes(MapTypeRegistry& registry) {
    registry.Register<MoverMapSettings>("Mover")
        .Shapes(MapShape::Polyline)
        .Describe("Shuttles to and fro along a two-point line: a carrying platform, a saw or a spiked block.")
        .Choice("kind", &MoverMapSettings::kind, {"platform", "saw", "block"},
                "platform carries the cat; saw and block kill")
        .Field("width", &MoverMapSettings::width, "units; a platform's width, a saw's or block's size")
        .Field("height", &MoverMapSettings::height, "units; a platform's thickness")
        .Field("speed", &MoverMapSettings::speed, "units per second")
        .Field("inverseStartDirection", &MoverMapSettings::inverseStartDirection, "start at the line's end")
        .Field("useDelayBetweenMoves", &MoverMapSettings::useDelayBetweenMoves, "pause at each end")
        .Field("delayBetweenMoves", &MoverMapSettings::delayBetweenMoves, "seconds of each pause")
        .Field("enablePlayerCollisionCheck", &MoverMapSettings::enablePlayerCollisionCheck,
               "a platform backs off instead of coming down on the cat")
        .Field("rotationSpeed", &MoverMapSettings::rotationSpeed, "degrees per second a saw spins")
        .Field("inverseRotationOnEdges", &MoverMapSettings::inverseRotationOnEdges,
               "a saw spins the other way after each turn")
        .Build(BuildMover);
    // A new "endOfPath" choice has to be added to EndOfPathOf too, or it would loop.
    registry.Register<PathMoverMapSettings>("PathMover")
        .Shapes(MapShape::Polyline | MapShape::Polygon)
        .Describe("A chain of saws or blocks running along a smooth path through the points.")
        .Choice("kind", &PathMoverMapSettings::kind, {"saw", "block"})
        .Field("closed", &PathMoverMapSettings::closed,
               "the path returns to its first point (a polygon always does)")
        .Field("numberOfFollowers", &PathMoverMapSettings::numberOfFollowers, "evenly spaced along the path")
        .Choice("endOfPath", &PathMoverMapSettings::endOfPath, {"loop", "reverse", "stop"})
        .Field("sideOffset", &PathMoverMapSettings::sideOffset, "units off the path along its normal")
        .Field("speed", &PathMoverMapSettings::speed, "units per second along the path")
        .Field("rotationSpeed", &PathMoverMapSettings::rotationSpeed,
               "how quickly a follower turns to its heading")
        .Field("size", &PathMoverMapSettings::size, "units")
        .Field("zoneWidth", &PathMoverMapSettings::zoneWidth,
               "units; only followers inside the zone can kill")
        .Field("zoneHeight", &PathMoverMapSettings::zoneHeight, "units")
        .Build(BuildPathMover);
    registry.Register<RotatingPlatformMapSettings>("RotatingPlatform")
        .Shapes(MapShape::Point)
        .Describe("A bar turning about its middle that carries the cat around.")
        .Field("length", &RotatingPlatformMapSettings::length, "units")
        .Field("rotationSpeed", &RotatingPlatformMapSettings::rotationSpeed,
               "degrees per second, counter-clockwise")
        .Field("invertRotation", &RotatingPlatformMapSettings::invertRotation, "turns clockwise")
        .Build(BuildRotatingPlatform);
    // A rectangle and a point are both accepted because BuildCrate has a fallback size.
    registry.Register<CrateMapSettings>("Crate")
        .Shapes(MapShape::Rectangle | MapShape::Point)
        .Describe("A pushable crate; every respawn puts it back where it was.")
        .Field("mass", &CrateMapSettings::mass)
        .Build(BuildCrate);
}

}  // namespace Lumiro::Objects
