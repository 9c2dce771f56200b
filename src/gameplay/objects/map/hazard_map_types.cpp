/*
 * Builds the spikes, lava, traps, bouncers, springboards and ladders drawn on a map, and puts the
 * registration of several families of map objects behind one call. Each build function makes the
 * object, fits its box and art to the size, and adds the component that gives it its behaviour.
 * RegisterHazardMapTypes links these functions and their settings to type names. Offsets are local
 * to the object's centre, so half the height below it is the bottom edge.
 */
#include <cmath>

#include "engine/animator/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/objects/common/death_trigger.h"
#include "gameplay/objects/common/object_animations.h"
#include "gameplay/objects/common/object_effects.h"
#include "gameplay/objects/common/object_look.h"
#include "gameplay/objects/hazards/bouncer.h"
#include "gameplay/objects/hazards/ladder.h"
#include "gameplay/objects/hazards/lava.h"
#include "gameplay/objects/hazards/springboard_2d.h"
#include "gameplay/objects/hazards/trap.h"
#include "gameplay/objects/map/map_build_helpers.h"
#include "gameplay/objects/map/object_map_types.h"

namespace Lumiro::Objects {

namespace {

using engine::Vec2;
using LevelManagement::LevelMapBuildContext;
using LevelManagement::MapObject;
using LevelManagement::MapShape;
using LevelManagement::MapTypeRegistry;

// Has no fields, but Register still takes a settings type.
struct SpikesMapSettings {};
struct LavaMapSettings {
    float contactThreshold = 60.f;
    float validDirectionX = 0.f;
    float validDirectionY = -1.f;
};
struct TrapMapSettings {};
struct BouncerMapSettings {
    float bounceForce = 16.f;
};
struct SpringboardMapSettings {
    float throwAngle = 60.f;
    float throwForce = 22.f;
    float activationDuration = 0.4f;
    float openAngle = 60.f;
    bool mirrored = false;
};
struct LadderMapSettings {};

void BuildSpikes(LevelMapBuildContext& context, const MapObject& object) {
    engine::Object& o = MapBuild::Make(context, object);
    // For a size of 2 by 0.4 the box is 1.84 by 0.32 and lowered by 0.04: its bottom stays level
    // with the art's at -0.2 and its top is at 0.12, so the upper 0.08 of the points does not
    // kill.
    const Vec2 size = MapBuild::SizeOf(object, {1.f, 0.4f});
    // A little forgiving: the points kill, not the air between them.
    MapBuild::AddBox(o, {size.x * 0.92f, size.y * 0.8f}, true, {0.f, -size.y * 0.1f});
    o.Add<Obstacles::Utilities::DeathTrigger>();
    Look::AddSlicedArt(o, "Art", "objects/spikes", size, {}, Look::BodyOrder, true);
}

void BuildLava(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<LavaMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {2.f, 0.5f});
    MapBuild::AddBox(o, size);
    // No DeathTrigger here, as not every touch should kill: Lava is given a direction and an angle
    // to judge contacts by, (0, -1) and 60 degrees by default.
    o.Add<Obstacles::Lava>(
        Obstacles::Lava::Settings{{s.validDirectionX, s.validDirectionY, 0.f}, s.contactThreshold});
    Look::AddSlicedArt(o, "Art", "objects/lava", size, {}, Look::BodyOrder, true);
    MapBuild::AddSound(o, "lava");
    // Bubbles rise off the surface all the time.
    Effects::BurstLook look = Effects::Sparks();
    look.color = Look::WarningLight;
    look.colorMax = Look::LitEdge;
    look.gravity = 1.f;
    look.speedMin = 0.2f;
    look.speedMax = 0.6f;
    look.lifetime = 0.8f;
    look.spread = 20.f;
    engine::ParticleSystem& bubbles = Effects::AddBurst(o, "Bubbles", look);
    bubbles.GetObject().SetLocalPosition(Vec2(0.f, size.y * 0.5f));
    auto& p = bubbles.Particles();
    // Turns the burst into a steady stream: the bursts are cleared, the system loops, and the rate
    // grows with the width. A pool 2 wide gives 4 bubbles a second along a strip 1.8 wide, so wide
    // and narrow pools look equally busy.
    p.looping = true;
    p.duration = 1.f;
    p.bursts.clear();
    p.rateOverTime = 2.f * size.x;
    p.shape.type = engine::ParticleShapeType::Box;
    p.shape.boxSize = {size.x * 0.9f, 0.05f};
    // Nothing here tells the bubbles to play, so they have to start by themselves.
    bubbles.settings.playOnAwake = true;
}

void BuildTrap(LevelMapBuildContext& context, const MapObject& object) {
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {1.f, 0.4f});
    MapBuild::AddBox(o, {size.x * 0.8f, size.y * 0.8f}, true);
    MapBuild::AddSound(o, "trap");
    o.Add<Obstacles::Trap>();
    // For a height of 0.4 the bottom is -0.2. The base, 0.15 tall and centred at -0.125, rests
    // exactly on it, and the jaws are placed at -0.08, just under the base's top edge at -0.05.
    const float bottom = -size.y * 0.5f;
    Look::AddSlicedArt(o, "Base", "objects/trap_base", {size.x, 0.15f}, {0.f, bottom + 0.075f},
                       Look::BodyOrder);
    auto& left = Look::AddArt(o, "JawLeft", "objects/trap_jaw", {0.f, bottom + 0.12f}, Look::FrontOrder);
    left.GetObject().SetLocalScale(Vec2(size.x, 1.f));
    auto& right = Look::AddArt(o, "JawRight", "objects/trap_jaw", {0.f, bottom + 0.12f}, Look::FrontOrder);
    // The same art at the same point as the left jaw; the negative x scale flips it. The scale
    // also carries the width, since AddArt is given no size.
    right.GetObject().SetLocalScale(Vec2(-size.x, 1.f));
    o.Add<engine::Animator>(Animations::Trap());
}

void BuildBouncer(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<BouncerMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {1.f, 0.4f});
    // The box has the full size, without the margin that the spikes and the trap leave, so a
    // landing near the edge still touches it.
    MapBuild::AddBox(o, size);
    MapBuild::AddSound(o, "bounce");
    Traps::Bouncer::Settings settings;
    settings.bounceForce = s.bounceForce;
    o.Add<Traps::Bouncer>(settings);
    Look::AddSlicedArt(o, "Art", "objects/bouncer", size, {0.f, -size.y * 0.5f});
}

void BuildSpringboard(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<SpringboardMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {1.2f, 0.3f});
    MapBuild::AddBox(o, size);
    MapBuild::AddSound(o, "spring");
    // For a height of 0.3 the base is 0.18 tall and centred at -0.06, so its bottom meets the
    // box's at -0.15 and its top ends at 0.03.
    Look::AddSlicedArt(o, "Base", "objects/springboard_base", {size.x, size.y * 0.6f}, {0.f, -size.y * 0.2f});
    // The board hinges at its back end; mirroring the whole springboard turns it the other way.
    engine::Object& board = o.CreateChild("Board");
    // The child's origin is the hinge: x = -0.6 for a width of 1.2. Its art is shifted by the same
    // 0.6, so it spans the whole width and swings about that end when the child turns.
    board.SetLocalPosition(Vec2(-size.x * 0.5f, size.y * 0.3f));
    Look::AddSlicedArt(board, "Art", "objects/springboard_board", {size.x, 0.16f}, {size.x * 0.5f, 0.f},
                       Look::FrontOrder);
    // Carries no art or box: it is there for its rotation, which gives the throw direction.
    engine::Object& direction = o.CreateChild("ThrowDirection");
    if (s.mirrored) o.SetLocalScale(Vec2(-1.f, 1.f));
    // Local: a mirrored springboard mirrors its direction too.
    direction.SetLocalRotation(s.throwAngle);
    Traps::Springboard2D::Settings settings;
    settings.boardTransform = &board;
    settings.throwDirectionTransform = &direction;
    // Degrees: the board goes from flat, 0, to openAngle.
    settings.boardStartStopZAngle = {0.f, s.openAngle};
    settings.activationDuration = s.activationDuration;
    settings.throwForce = s.throwForce;
    o.Add<Traps::Springboard2D>(settings);
}

void BuildLadder(LevelMapBuildContext& context, const MapObject& object) {
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {1.f, 3.f});
    MapBuild::AddBox(o, size, true);
    o.Add<Traps::Ladder>();
    auto& art = Look::AddSlicedArt(o, "Art", "objects/ladder", size, {}, Look::BackOrder, true);
    // Set after AddSlicedArt, so that the order of 50 replaces the BackOrder passed to it.
    art.SetSortingLayer("Background");
    art.SetOrderInLayer(50);
}

}  // namespace

// The struct given to Register must be the one its build function asks for in object.Settings, and
// each Field must point into that struct.
void RegisterHazardMapTypes(MapTypeRegistry& registry) {
    registry.Register<SpikesMapSettings>("Spikes")
        .Shapes(MapShape::Rectangle)
        .Describe("A row of spikes: touching it kills the cat.")
        .Build(BuildSpikes);
    registry.Register<LavaMapSettings>("Lava")
        .Shapes(MapShape::Rectangle)
        .Describe("A solid pool that kills only from one side (landing on it, by default).")
        .Field("contactThreshold", &LavaMapSettings::contactThreshold,
               "degrees; a contact within this of the direction kills")
        .Field("validDirectionX", &LavaMapSettings::validDirectionX, "the deadly contact normal, x")
        .Field("validDirectionY", &LavaMapSettings::validDirectionY,
               "the deadly contact normal, y; -1 is the top")
        .Build(BuildLava);
    registry.Register<TrapMapSettings>("Trap")
        .Shapes(MapShape::Rectangle | MapShape::Point)
        .Describe("A jaw trap on the floor: kills on entry and snaps shut.")
        .Build(BuildTrap);
    registry.Register<BouncerMapSettings>("Bouncer")
        .Shapes(MapShape::Rectangle | MapShape::Point)
        .Describe("A springy pad: a cat landing on it is thrown up at a fixed speed.")
        .Field("bounceForce", &BouncerMapSettings::bounceForce,
               "impulse; the upward speed it gives (units/s)")
        .Build(BuildBouncer);
    registry.Register<SpringboardMapSettings>("Springboard")
        .Shapes(MapShape::Rectangle | MapShape::Point)
        .Describe("A board that flings the cat along a fixed direction, controls off until it lands.")
        .Field("throwAngle", &SpringboardMapSettings::throwAngle, "degrees from the right, counter-clockwise")
        .Field("throwForce", &SpringboardMapSettings::throwForce, "impulse; about the speed it gives")
        .Field("activationDuration", &SpringboardMapSettings::activationDuration,
               "seconds of the board's tilt")
        .Field("openAngle", &SpringboardMapSettings::openAngle, "degrees the board tilts open")
        .Field("mirrored", &SpringboardMapSettings::mirrored, "faces left: throws and tilts the other way")
        .Build(BuildSpringboard);
    registry.Register<LadderMapSettings>("Ladder")
        .Shapes(MapShape::Rectangle)
        .Describe("A climbing zone: a jumping cat keeps rising inside it while jump is held.")
        .Build(BuildLadder);
}

// The one call that covers these families: a new one needs its line here as well as its own
// function.
void RegisterObjectMapTypes(MapTypeRegistry& registry) {
    RegisterHazardMapTypes(registry);
    RegisterMoverMapTypes(registry);
    RegisterPlatformMapTypes(registry);
    RegisterActivatableMapTypes(registry);
    RegisterLauncherMapTypes(registry);
    RegisterHeavyObjectMapTypes(registry);
}

}  // namespace Lumiro::Objects
