/*
 * Turns map entries for platforms, conveyors and coins into finished objects.
 * RegisterPlatformMapTypes ties each type name to a settings struct, a shape, its editable fields
 * and a build function. A build function reads that struct from the map object, makes the object
 * and its parts, and copies the values into the settings of the component that runs it. Where
 * those settings refer to colliders, panels, dust or the chevron strip, these parts are made first
 * and the component comes last.
 */
#include <cmath>

#include "engine/animator/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/objects/common/object_animations.h"
#include "gameplay/objects/common/object_effects.h"
#include "gameplay/objects/common/object_look.h"
#include "gameplay/objects/hazards/attach_player_to_object.h"
#include "gameplay/objects/map/map_build_helpers.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/objects/platforms/compressing_platform.h"
#include "gameplay/objects/platforms/conveyor.h"
#include "gameplay/objects/platforms/falling_platform.h"
#include "gameplay/objects/platforms/retractable_panel_view.h"
#include "gameplay/objects/platforms/retractable_platform.h"
#include "gameplay/objects/pools/money.h"
#include "gameplay/rooms/lines/custom_line.h"

namespace Lumiro::Objects {

namespace {

using engine::Vec2;
using LevelManagement::LevelMapBuildContext;
using LevelManagement::MapObject;
using LevelManagement::MapShape;
using LevelManagement::MapTypeRegistry;

// Each map settings struct below holds plain values with their defaults. The registration binds
// its members by pointer, and the build function copies them one by one, so a new setting needs a
// member, a Field line and a copy.
struct CompressingMapSettings {
    float compressAmount = 0.2f;
    float compressDuration = 0.1f;
    float stayCompressedDuration = 1.f;
};
struct FallingMapSettings {
    float fallDelay = 0.7f;
    float resetDuration = 1.f;
};
struct RetractableMapSettings {
    // Registered as the seconds each slide takes, and handed on unchanged, so despite the name a
    // larger value is meant as a slower slide.
    float moveSpeed = 2.f;
    float retractDelay = 2.f;
    float extendDelay = 2.f;
    bool opensFully = false;
};
struct ConveyorMapSettings {
    float conveyorForce = 100.f;
    float maxConveyorSpeed = 300.f;
    bool reverse = false;
};
struct CoinMapSettings {
    int valueForOne = 10;
    float floatAmplitude = 0.2f;
    float floatSpeed = 1.5f;
};

// One size serves both the collider and the sliced art, so the platform is drawn exactly where it
// can be stood on.
void BuildCompressing(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<CompressingMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {2.f, 0.4f});
    MapBuild::AddBox(o, size);
    MapBuild::AddSound(o, "compress");
    o.Add<Obstacles::Utilities::AttachPlayerToObject>();
    Platforms::CompressingPlatform::Settings settings;
    settings.compressAmount = s.compressAmount;
    settings.compressDuration = s.compressDuration;
    settings.stayCompressedDuration = s.stayCompressedDuration;
    o.Add<Platforms::CompressingPlatform>(settings);
    Look::AddSlicedArt(o, "Art", "objects/spring_platform", size);
}

void BuildFalling(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<FallingMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {2.f, 0.4f});
    auto& solid = MapBuild::AddBox(o, size);
    // The sensor shares the solid box's bottom edge and reaches 0.9 above its top. For a platform
    // 0.4 high the solid spans -0.2 to 0.2; the sensor is 1.3 high around 0.45 and spans -0.2 to
    // 1.1. If the extra height changes, the offset has to stay half of it, or the bottom edges
    // part.
    auto& sensor = MapBuild::AddBox(o, {size.x, size.y + 0.9f}, true, {0.f, 0.45f});
    MapBuild::AddSound(o, "crumble");
    Look::AddSlicedArt(o, "Art", "objects/crumble_platform", size);
    engine::ParticleSystem& dust = Effects::AddBurst(o, "Dust", Effects::Dust());
    // The dust comes from a thin strip along the platform's whole underside. The half turn points
    // the emitter the opposite way from its unrotated direction.
    dust.GetObject().SetLocalPosition(Vec2(0.f, -size.y * 0.5f));
    dust.Particles().shape.type = engine::ParticleShapeType::Box;
    dust.Particles().shape.boxSize = {size.x, 0.1f};
    dust.Particles().shape.rotation = 180.f;
    o.Add<engine::Animator>(Animations::FallingPlatform());
    Platforms::FallingPlatform::Settings settings;
    settings.fallDelay = s.fallDelay;
    settings.resetDuration = s.resetDuration;
    // These refer to the very parts made above. The two boxes have different roles, so swapping
    // them would make the platform treat its sensor as the floor.
    settings.fallingEffectTemplate = &dust;
    settings.physicalCollider = &solid;
    settings.triggerCollider = &sensor;
    o.Add<Platforms::FallingPlatform>(settings);
}

// The root carries only the sound and the cycle, and the floor itself is two child panels. Each
// panel has its own body, collider, player attachment and art, because the two move in opposite
// directions.
void BuildRetractable(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<RetractableMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {3.f, 0.4f});
    MapBuild::AddSound(o, "retract");
    // Each panel is half the floor's length, centred a quarter of it from the middle. A floor of 3
    // gives panels 1.5 long at -0.75 and 0.75, covering -1.5 to 0 and 0 to 1.5, so there is no gap
    // when they are out.
    const Vec2 panelSize{size.x * 0.5f, size.y};
    engine::Object* panels[2] = {&o.CreateChild("LeftPanel"), &o.CreateChild("RightPanel")};
    for (int i = 0; i < 2; ++i) {
        engine::Object& panel = *panels[i];
        panel.SetLocalPosition(Vec2((i == 0 ? -0.25f : 0.25f) * size.x, 0.f));
        MapBuild::AddKinematic(panel);
        auto& box = MapBuild::AddBox(panel, panelSize);
        panel.Add<Obstacles::Utilities::AttachPlayerToObject>();
        auto& art = Look::AddSlicedArt(panel, "Art", "objects/retract_panel", panelSize);
        // A trapdoor's panels run into the middle and out of sight: in, it is an open hole. Otherwise
        // they meet in the middle as a plate half the floor's length.
        if (s.opensFully)
            panel.Add<Platforms::RetractablePanelView>(
                Platforms::RetractablePanelView::Settings{&box, &art, panelSize.x, panelSize.y});
    }
    // The opening style is not passed on here: opensFully acts only through the view added to each
    // panel, and the cycle gets the same kinds of values either way.
    Platforms::RetractablePlatform::Settings settings;
    settings.leftPanel = panels[0];
    settings.rightPanel = panels[1];
    settings.moveSpeed = s.moveSpeed;
    settings.retractDelay = s.retractDelay;
    settings.extendDelay = s.extendDelay;
    o.Add<Platforms::RetractablePlatform>(settings);
}

// The conveyor's own settings carry no direction. Reverse is expressed twice, by swapping the ends
// of the line and by mirroring the chevron strip, and the two must agree or the arrows point
// against the line.
void BuildConveyor(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<ConveyorMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    const Vec2 size = MapBuild::SizeOf(object, {3.f, 0.4f});
    MapBuild::AddBox(o, size);
    MapBuild::AddSound(o, "conveyor", true, 0.3f);
    const float half = size.x * 0.5f;
    if (s.reverse)
        o.Add<Lumiro::Utilites::CustomLine>(Vec2(half, 0.f), Vec2(-half, 0.f));
    else
        o.Add<Lumiro::Utilites::CustomLine>(Vec2(-half, 0.f), Vec2(half, 0.f));
    // A belt laid flush with a floor sits in the floor's body: drawn over the wall art, so the belt the
    // cat stands on shows.
    Look::AddSlicedArt(o, "Art", "objects/conveyor", size, {}, Look::InFloorOrder);
    engine::Object& strip = o.CreateChild("Chevrons");
    // The mirrored scale flips both the chevrons' art and their places, so the loop below can lay
    // them out from left to right in either case.
    if (s.reverse) strip.SetLocalScale(Vec2(-1.f, 1.f));
    constexpr float spacing = 0.5f;
    // A belt of 3 gives floor(2.7 / 0.5) = 5 chevrons, at -1.2, -0.7, -0.2, 0.3 and 0.8. The lower
    // bound of one keeps a chevron on a belt too short for the formula.
    const int count = std::max(1, static_cast<int>(std::floor((size.x - 0.3f) / spacing)));
    for (int i = 0; i < count; ++i)
        Look::AddArt(strip, "Chevron", "objects/chevron",
                     {-half + 0.3f + spacing * static_cast<float>(i), 0.f}, Look::InFloorOrder + 1);
    Obstacles::Conveyor::Settings settings;
    settings.conveyorForce = s.conveyorForce;
    settings.maxConveyorSpeed = s.maxConveyorSpeed;
    settings.scrolledSpriteObject = &strip;
    // The same spacing that placed the chevrons: a shift by exactly this much puts each one where
    // its neighbour was, so the scroll can repeat without a visible jump. A different value here
    // would break that.
    settings.chevronSpacing = spacing;
    o.Add<Obstacles::Conveyor>(settings);
}

// A coin takes no size from the map, since it is registered as a point. Its trigger has a fixed
// radius of 0.3.
void BuildCoin(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<CoinMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    engine::ColliderSettings trigger;
    trigger.isTrigger = true;
    o.Add<engine::CircleCollider>(0.3f, trigger);
    // The values are matched by position, so their order has to follow the order of the members in
    // Money::Settings.
    o.Add<Money>(Money::Settings{s.valueForOne, s.floatAmplitude, s.floatSpeed});
    Look::AddArt(o, "Art", "objects/coin");
}

}  // namespace

// The struct named in each Register call must be the one its build function asks the map object
// for. The quoted type and field names are what maps refer to, so renaming one affects maps that
// already use it, while renaming a C++ member does not.
void RegisterPlatformMapTypes(MapTypeRegistry& registry) {
    registry.Register<CompressingMapSettings>("CompressingPlatform")
        .Shapes(MapShape::Rectangle)
        .Describe("Dips under the cat and springs back.")
        .Field("compressAmount", &CompressingMapSettings::compressAmount, "units")
        .Field("compressDuration", &CompressingMapSettings::compressDuration, "seconds, each way")
        .Field("stayCompressedDuration", &CompressingMapSettings::stayCompressedDuration, "seconds held down")
        .Build(BuildCompressing);
    registry.Register<FallingMapSettings>("FallingPlatform")
        .Shapes(MapShape::Rectangle)
        .Describe("Shakes when landed on, drops away, and comes back once the spot is free.")
        .Field("fallDelay", &FallingMapSettings::fallDelay, "seconds of shaking before it drops")
        .Field("resetDuration", &FallingMapSettings::resetDuration, "seconds before it tries to come back")
        .Build(BuildFalling);
    // Each delay is named after the slide that follows it: retractDelay is the time spent out
    // before sliding in, extendDelay the time spent in before sliding out.
    registry.Register<RetractableMapSettings>("RetractablePlatform")
        .Shapes(MapShape::Rectangle)
        .Describe("Two panels that slide into the middle and out again on a fixed cycle.")
        .Field("moveSpeed", &RetractableMapSettings::moveSpeed, "seconds of each slide")
        .Field("retractDelay", &RetractableMapSettings::retractDelay, "seconds out")
        .Field("extendDelay", &RetractableMapSettings::extendDelay, "seconds in")
        .Field("opensFully", &RetractableMapSettings::opensFully,
               "a trapdoor: in, the floor is an open hole instead of a plate half its length")
        .Build(BuildRetractable);
    registry.Register<ConveyorMapSettings>("Conveyor")
        .Shapes(MapShape::Rectangle)
        .Describe("A belt that pushes a standing cat to the right (or left with reverse).")
        .Field("conveyorForce", &ConveyorMapSettings::conveyorForce, "the push; 100 adds about 2 units/s")
        .Field("maxConveyorSpeed", &ConveyorMapSettings::maxConveyorSpeed, "units per second along the belt")
        .Field("reverse", &ConveyorMapSettings::reverse, "pushes to the left")
        .Build(BuildConveyor);
    registry.Register<CoinMapSettings>("Coin")
        .Shapes(MapShape::Point)
        .Describe("A coin: touching it adds its worth to the run's money; gone for the rest of the level.")
        .Field("valueForOne", &CoinMapSettings::valueForOne, "money")
        .Field("floatAmplitude", &CoinMapSettings::floatAmplitude, "units it bobs up")
        .Field("floatSpeed", &CoinMapSettings::floatSpeed, "seconds per half bob")
        .Build(BuildCoin);
}

}  // namespace Lumiro::Objects
