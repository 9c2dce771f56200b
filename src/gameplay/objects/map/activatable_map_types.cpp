/*
 * Builds barriers, spikes and two kinds of activator from objects drawn on the map.
 * RegisterActivatableMapTypes ties each type name to a settings struct, its fields and a build
 * function, which reads the same struct back, makes the object and adds its parts. Activators need
 * a second step: the obstacles in their rectangle may not be built yet, so GatherObstacles queues
 * the re-parenting with AfterBuild. The grouped activator queues one more callback to refresh its
 * group.
 */
#include <cmath>

#include "engine/animator/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/objects/activatable/energy_barrier.h"
#include "gameplay/objects/activatable/grouped_obstacles_activator.h"
#include "gameplay/objects/activatable/obstacles_activator.h"
#include "gameplay/objects/activatable/underground_spike.h"
#include "gameplay/objects/common/death_trigger.h"
#include "gameplay/objects/common/object_animations.h"
#include "gameplay/objects/common/object_look.h"
#include "gameplay/objects/map/map_build_helpers.h"
#include "gameplay/objects/map/object_map_types.h"

namespace Lumiro::Objects {

namespace {

using engine::Vec2;
using LevelManagement::LevelMapBuildContext;
using LevelManagement::MapObject;
using LevelManagement::MapShape;
using LevelManagement::MapTypeRegistry;
namespace AO = Obstacles::ActivatableObstacles;

// BuildBarrier asks for this struct through object.Settings, so it has to stay the type given to
// Register for "EnergyBarrier"; the two places name it separately.
struct BarrierMapSettings {
    float activationInterval = 2.f;
    bool isSelfActivation = true;
    float duration = 0.5f;
    bool isPermanent = false;
};
struct SpikeMapSettings {
    float activationInterval = 2.f;
    bool isSelfActivation = true;
    float startDelay = 0.5f;
    float showDuration = 1.f;
    float hideDuration = 0.5f;
    bool isTriggerActivation = false;
};
struct ActivatorMapSettings {
    bool useGlobalSync = false;
    bool activateInSequence = false;
    float cycleDelay = 1.f;
};
struct GroupedActivatorMapSettings {
    bool useGlobalSync = false;
    bool activateInSequence = false;
    float cycleDelay = 1.f;
    float groupInterval = 2.f;
};

void BuildBarrier(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<BarrierMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    // Drawn as a line from one emitter to the other, or as a rectangle whose long side is the beam.
    Vec2 from{-0.5f, 0.f}, to{0.5f, 0.f};
    // A polyline counts only by its first and last points; those between are ignored. From here on
    // both ends are in world units, whichever shape was drawn.
    if (object.points.size() >= 2 && object.shape == MapShape::Polyline) {
        from = context.ToWorld(object.points.front());
        to = context.ToWorld(object.points.back());
    } else if (object.shape == MapShape::Rectangle) {
        const Vec2 c = o.Position2();
        // The longer side becomes the beam, and a square lies flat. A rectangle 1 wide and 4 tall
        // centred on (0, 0) gives from (0, -2) and to (0, 2), so a length of 4 and a turn of 90
        // degrees.
        const bool tall = object.size.y > object.size.x;
        const Vec2 half = tall ? Vec2(0.f, object.size.y * 0.5f) : Vec2(object.size.x * 0.5f, 0.f);
        from = c - half;
        to = c + half;
    }
    const Vec2 d = to - from;
    const float length = glm::length(d);
    // The object stands at the beam's middle with its x axis along it, so everything below is laid
    // out as a flat beam.
    o.SetPosition((from + to) * 0.5f);
    o.SetRotation(std::atan2(d.y, d.x) * 57.29578f);
    // The deadly box is 0.3 shorter than the beam: 3.7 for a length of 4. The minimum of 0.1 keeps
    // its width positive when the ends are 0.3 apart or closer.
    MapBuild::AddBox(o, {std::max(0.1f, length - 0.3f), 0.3f}, true);
    o.Add<Obstacles::Utilities::DeathTrigger>();
    MapBuild::AddSound(o, "barrier", true, 0.5f);
    auto& beam = Look::AddSlicedArt(o, "Beam", "objects/barrier_beam", {length, 0.4f}, {}, Look::BodyOrder);
    // The beam starts invisible, so something has to raise its alpha before it shows.
    beam.SetAlpha(0.f);
    for (int end = 0; end < 2; ++end) {
        auto& emitter = Look::AddArt(o, end == 0 ? "EmitterStart" : "EmitterEnd", "objects/barrier_emitter",
                                     {(end == 0 ? -0.5f : 0.5f) * length, 0.f}, Look::FrontOrder);
        emitter.GetObject().SetLocalRotation(end == 0 ? -90.f : 90.f);
    }
    o.Add<engine::Animator>(Animations::EnergyBarrier());
    AO::EnergyBarrier::Settings settings;
    settings.cycle = {s.activationInterval, s.isSelfActivation};
    settings.duration = s.duration;
    settings.isPermanent = s.isPermanent;
    o.Add<AO::EnergyBarrier>(settings);
}

void BuildSpike(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<SpikeMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {1.f, 0.5f});
    // The spike's origin is the floor: the bottom of its rectangle.
    o.SetPosition(o.Position2() - Vec2(0.f, size.y * 0.5f));
    // This box sits on the root; the one paired with the DeathTrigger is on the child below. It
    // reaches half a unit past each side of the spikes and, 1.5 tall and centred at 0.75, stands
    // on the floor line.
    MapBuild::AddBox(o, {size.x + 1.f, 1.5f}, true, {0.f, 0.75f});
    MapBuild::AddSound(o, "spike");
    engine::Object& spikes = o.CreateChild("Spikes");
    // Hidden, the spikes sit wholly inside the floor (half a unit deep), whose art covers them: none
    // of them pokes out under the room into the rock.
    spikes.SetLocalPosition(Vec2(0.f, -0.5f));
    // Smaller than the art: for a width of 2 it is 1.8 wide, and its top is 0.35 above the child's
    // origin against 0.5 for the points. Being on the child, it rises and sinks with the spikes.
    MapBuild::AddBox(spikes, {size.x * 0.9f, 0.35f}, true, {0.f, 0.175f});
    spikes.Add<Obstacles::Utilities::DeathTrigger>();
    Look::AddSlicedArt(spikes, "Art", "objects/spikes", {size.x, 0.5f}, {0.f, 0.25f}, Look::BodyOrder, true);
    o.Add<engine::Animator>(Animations::UndergroundSpike());
    AO::UndergroundSpike::Settings settings;
    settings.cycle = {s.activationInterval, s.isSelfActivation};
    settings.startDelay = s.startDelay;
    settings.showDuration = s.showDuration;
    settings.hideDuration = s.hideDuration;
    settings.isTriggerActivation = s.isTriggerActivation;
    o.Add<AO::UndergroundSpike>(settings);
}

/// After the whole map is built: every activatable obstacle whose place lies inside the rectangle moves
/// under the activator (keeping its place), in map order.
void GatherObstacles(LevelMapBuildContext& context, const MapObject& object, engine::Object& activator) {
    const engine::Rect area = engine::Rect::FromCenter(activator.Position2(), object.size);
    engine::Handle<engine::Object> holder = &activator;
    // The area and the handle are copied, as the callback runs after this function has returned.
    // The context is held by reference, so it has to live until then.
    context.AfterBuild([&context, area, holder] {
        for (const MapObject& other : context.Map().objects) {
            engine::Object* built = context.Built(other.id);
            if (!built || built == holder.Get() || !built->Get<AO::ActivatableObstacle>()) continue;
            // Only the position counts, not the outline. A spike 0.5 tall drawn around y = 1.1
            // stands at 0.85, its floor line, so an area from 1 to 3 leaves it out. Inside two
            // areas, an obstacle ends up under the activator whose callback runs last.
            if (area.Contains(built->Position2())) built->SetParent(holder.Get(), true);
        }
    });
}

void BuildActivator(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<ActivatorMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    // The gathering area is an upright rectangle, so a rotation drawn on the map is dropped.
    o.SetRotation(0.f);
    AO::ObstaclesActivator::Settings settings;
    settings.activator = {s.useGlobalSync, s.activateInSequence, s.cycleDelay};
    o.Add<AO::ObstaclesActivator>(settings);
    GatherObstacles(context, object, o);
}

void BuildGroupedActivator(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<GroupedActivatorMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    o.SetRotation(0.f);
    AO::GroupedObstaclesActivator::Settings settings;
    settings.activator = {s.useGlobalSync, s.activateInSequence, s.cycleDelay};
    AO::ObstacleGroup group;
    // The group gets only its interval here, since its obstacles are not gathered until the map is
    // built.
    group.activationInterval = s.groupInterval;
    settings.obstacleGroups.push_back(group);
    auto& activator = o.Add<AO::GroupedObstaclesActivator>(settings);
    GatherObstacles(context, object, o);
    engine::Handle<AO::GroupedObstaclesActivator> handle = &activator;
    // Queued behind the callback from GatherObstacles, because the groups should be refreshed once
    // the obstacles are children of the activator. This relies on callbacks running in the order
    // they were queued.
    context.AfterBuild([handle] {
        if (auto* a = handle.Get()) a->UpdateObstacleGroups();
    });
}

}  // namespace

void RegisterActivatableMapTypes(MapTypeRegistry& registry) {
    // Both shapes allowed here have their own branch in BuildBarrier. Another shape would need one
    // too, or it would keep the unit-long beam set there at the start.
    registry.Register<BarrierMapSettings>("EnergyBarrier")
        .Shapes(MapShape::Polyline | MapShape::Rectangle)
        .Describe("A beam between two emitters: it flickers as a warning, then kills for a moment.")
        .Field("activationInterval", &BarrierMapSettings::activationInterval,
               "seconds between activations; also the delay before the warning")
        .Field("isSelfActivation", &BarrierMapSettings::isSelfActivation,
               "runs its own clock (an activator turns it off)")
        .Field("duration", &BarrierMapSettings::duration, "seconds lethal")
        .Field("isPermanent", &BarrierMapSettings::isPermanent, "once on, never off")
        .Build(BuildBarrier);
    registry.Register<SpikeMapSettings>("UndergroundSpike")
        .Shapes(MapShape::Rectangle)
        .Describe("Spikes that shoot up out of the floor (the rectangle's bottom edge) after a warning.")
        .Field("activationInterval", &SpikeMapSettings::activationInterval, "seconds between shows")
        .Field("isSelfActivation", &SpikeMapSettings::isSelfActivation, "runs its own clock")
        .Field("startDelay", &SpikeMapSettings::startDelay, "seconds of warning before the spikes come up")
        .Field("showDuration", &SpikeMapSettings::showDuration, "seconds up")
        .Field("hideDuration", &SpikeMapSettings::hideDuration, "seconds down before another show")
        .Field("isTriggerActivation", &SpikeMapSettings::isTriggerActivation,
               "the cat coming near starts a show")
        .Build(BuildSpike);
    // Rectangles only, since GatherObstacles takes its area from object.size.
    registry.Register<ActivatorMapSettings>("ObstaclesActivator")
        .Shapes(MapShape::Rectangle)
        .Describe("Takes over the barriers, spikes and launchers inside it and fires them on one clock.")
        .Field("useGlobalSync", &ActivatorMapSettings::useGlobalSync,
               "each fires at every multiple of its interval")
        .Field("activateInSequence", &ActivatorMapSettings::activateInSequence,
               "one after another, in map order")
        .Field("cycleDelay", &ActivatorMapSettings::cycleDelay, "seconds after the last in sequence")
        .Build(BuildActivator);
    registry.Register<GroupedActivatorMapSettings>("GroupedObstaclesActivator")
        .Shapes(MapShape::Rectangle)
        .Describe("Fires everything inside it as one group; the obstacles keep their own clocks too.")
        .Field("useGlobalSync", &GroupedActivatorMapSettings::useGlobalSync)
        .Field("activateInSequence", &GroupedActivatorMapSettings::activateInSequence)
        .Field("cycleDelay", &GroupedActivatorMapSettings::cycleDelay, "seconds")
        .Field("groupInterval", &GroupedActivatorMapSettings::groupInterval,
               "seconds between the group's activations")
        .Build(BuildGroupedActivator);
}

}  // namespace Lumiro::Objects
