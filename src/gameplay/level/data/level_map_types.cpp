/*
 * Registers the level's own map object types: for each, the fields a map may set, the shapes it
 * may be drawn as and, for placed objects, a callback that turns one into an engine object with
 * components. Registering builds nothing; the callbacks run when LevelMapBuilder builds a map.
 * LevelTemplates::Build then collects the Checkpoint and FinishZone components added here and
 * reads the Level properties, which have no callback of their own. The crate target is the one
 * type that finishes its work after the build, because it depends on another object.
 */
#include "gameplay/level/data/level_map_types.h"

#include <array>

#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "gameplay/level/finish/finish_zone.h"
#include "gameplay/level/guide/crate_target.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/objects/common/object_look.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"

namespace Lumiro::LevelManagement {

namespace {

// A rectangle is its own trigger. Any other shape gets the fixed 1 by 2 units, since a point has
// no extent to take a size from.
engine::Vec2 TriggerSize(const MapObject& object) {
    if (object.shape == MapShape::Rectangle) return object.size;
    return {CheckpointTriggerWidth, CheckpointTriggerHeight};
}

/// The corners of a centred box in area order: top left, top right, bottom left, bottom right.
std::array<engine::Vec2, 4> BoxCorners(engine::Vec2 size) {
    // Half extents: a size of (4, 2) gives h = (2, 1) and the corners (-2, 1), (2, 1), (-2, -1),
    // (2, -1). They run row by row, not around the edge, so walking them in order would cross the
    // box.
    const engine::Vec2 h = size * 0.5f;
    return {engine::Vec2{-h.x, h.y}, engine::Vec2{h.x, h.y}, engine::Vec2{-h.x, -h.y},
            engine::Vec2{h.x, -h.y}};
}

// Builds the target in two stages: its own area and marking now, the link to the crate after the
// build. Both outlines use BoxCorners, so they list their corners in the same order.
void BuildCrateTarget(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<CrateTargetMapSettings>();
    engine::Object& o = context.CreateObject(object);
    auto& area = o.Add<Objects::QuadrangleArea2DProvider>(BoxCorners(object.size));
    // The area has to be added first, as the target is constructed with it. The null is the
    // crate's outline, which is filled in by the callback below.
    auto& target = o.Add<CrateTarget>(area, nullptr);
    // Marked on the floor behind everything, so the player sees where the crate goes.
    Objects::Look::AddSlicedArt(o, "Marking", "objects/crate_target", object.size, {},
                                Objects::Look::BackOrder);
    // The crate may come later in the map: link its outline once everything is built.
    context.AfterBuild([&context, &target, crate = s.crate] {
        // The callback holds the context and the target by reference and the crate reference by
        // value, so the first two must still exist when it runs. When no object was built for that
        // reference, the target keeps its null outline.
        engine::Object* built = context.Built(crate);
        if (!built) return;
        auto* outline = built->Get<Objects::QuadrangleArea2DProvider>();
        // An outline the crate already carries is reused, so two targets naming the same crate
        // share one. Otherwise one is made from the size its box collider has at this moment, or
        // from 0.9 units when it has no box; 0.9 puts the corners 0.45 from the centre.
        if (!outline) {
            auto* box = built->Get<engine::BoxCollider>();
            outline = &built->Add<Objects::QuadrangleArea2DProvider>(
                BoxCorners(box ? box->Size() : engine::Vec2(0.9f)));
        }
        target.SetCrateOutline(outline);
    });
}

// Shared by the start, checkpoints and finish lines; settings other than isTrigger keep their
// defaults.
void AddTrigger(engine::Object& o, engine::Vec2 size) {
    engine::ColliderSettings trigger;
    trigger.isTrigger = true;
    o.Add<engine::BoxCollider>(size, trigger);
}

}  // namespace

// The settings type given to Register must be the one its callback, or LevelTemplates::Build, asks
// for with Settings. The type names are also lookup keys: Build finds the starts by "Start", so
// renaming one here means changing it there too.
void RegisterLevelMapTypes(MapTypeRegistry& registry) {
    registry.Register<LevelMapProperties>(MapTypeRegistry::LevelTypeName)
        .Describe("The map's own properties (Map > Map Properties).")
        .Field("levelId", &LevelMapProperties::levelId,
               "the level's id in the catalogue (assets/data/levels.json)")
        .Field("maxNeighboringDistance", &LevelMapProperties::maxNeighboringDistance,
               "units; rooms closer than this across a side are neighbours the camera may look into")
        .Choice("difficulty", &LevelMapProperties::difficulty, {"Easy", "Medium", "Hard", "Impossible"},
                "informative; the catalogue's difficulty is used")
        .Choice("theme", &LevelMapProperties::theme,
                {"Laboratory", "City", "Shaft", "Factory", "Prison", "Ruins"},
                "informative; the catalogue's theme is used")
        .Field("isGuideLevel", &LevelMapProperties::isGuideLevel,
               "informative; the catalogue's guideLevel entry is the guided level")
        .Reference("jumpUnlockRoom", &LevelMapProperties::jumpUnlockRoom, "Room",
                   "guided level: entering it shows the jump button")
        .Reference("graffitiUnlockRoom", &LevelMapProperties::graffitiUnlockRoom, "Room",
                   "guided level: entering it shows the graffiti button")
        .Reference("pushBoxRoom", &LevelMapProperties::pushBoxRoom, "Room", "guided level: the push-box hint")
        .Reference("dangerObstacleRoom", &LevelMapProperties::dangerObstacleRoom, "Room",
                   "guided level: the danger hint")
        .Reference("breakingPlatformRoom", &LevelMapProperties::breakingPlatformRoom, "Room",
                   "guided level: the breaking-platform hint")
        .Reference("fallingObstacleRoom", &LevelMapProperties::fallingObstacleRoom, "Room",
                   "guided level: the falling-obstacle hint")
        .Reference("explosiveBoxRoom", &LevelMapProperties::explosiveBoxRoom, "Room",
                   "guided level: the explosive-box hint");

    // Only a point is allowed, so TriggerSize gives the start the fixed 1 by 2 trigger. It carries
    // a Checkpoint with default settings, and so also appears in the checkpoint list that
    // LevelTemplates::Build collects.
    registry.Register<StartCheckpointMapSettings>("Start", MapObjectRole::Start)
        .Shapes(MapShape::Point)
        .Describe("Where the race starts: the first checkpoint; the cat and the rivals appear here.")
        .Build([](LevelMapBuildContext& context, const MapObject& object) {
            engine::Object& o = context.CreateObject(object);
            o.SetTag("StartCheckpoint");
            o.Add<Checkpoint>();
            AddTrigger(o, TriggerSize(object));
        });

    registry.Register<CheckpointMapSettings>("Checkpoint")
        .Shapes(MapShape::Point | MapShape::Rectangle)
        .Describe("A respawn point: touching it makes it where the cat comes back after a death.")
        .Field("inactiveSprite", &CheckpointMapSettings::inactiveSprite, "picture while not current")
        .Field("activeSprite", &CheckpointMapSettings::activeSprite, "picture once touched")
        .Field("sound", &CheckpointMapSettings::sound, "clip played when touched; empty for none")
        .Field("effect", &CheckpointMapSettings::effect,
               "effect template spawned when touched; empty for none")
        .Build([](LevelMapBuildContext& context, const MapObject& object) {
            const auto& s = object.Settings<CheckpointMapSettings>();
            engine::Object& o = context.CreateObject(object);
            o.SetTag("Checkpoint");
            // Copied field by field because the map's settings and the component's are separate
            // types; the map's `effect` becomes `vfxTemplate`. A field added to the map settings
            // has no effect until it is copied here as well.
            Checkpoint::Settings settings;
            settings.inactiveSprite = s.inactiveSprite;
            settings.activeSprite = s.activeSprite;
            settings.sound = s.sound;
            settings.vfxTemplate = s.effect;
            o.Add<Checkpoint>(settings);
            AddTrigger(o, TriggerSize(object));
        });

    registry.Register<FinishZoneMapSettings>("Finish", MapObjectRole::Finish)
        .Shapes(MapShape::Rectangle)
        .Describe("A finish line: the rectangle is its trigger.")
        .Field("sound", &FinishZoneMapSettings::sound, "clip played when the cat finishes; empty for none")
        .Field("effect", &FinishZoneMapSettings::effect, "effect template spawned when the cat finishes")
        .Build([](LevelMapBuildContext& context, const MapObject& object) {
            const auto& s = object.Settings<FinishZoneMapSettings>();
            engine::Object& o = context.CreateObject(object);
            o.SetTag("Finish");
            FinishZone::Settings settings;
            settings.sound = s.sound;
            // The component takes a list of effects while the map names at most one. An empty name
            // adds no entry, so the list never receives a blank template name from here.
            if (!s.effect.empty()) settings.finishEffects.push_back(s.effect);
            o.Add<FinishZone>(settings);
            // The object's size is used directly, without TriggerSize, because a finish can only
            // be a rectangle.
            AddTrigger(o, object.size);
        });

    registry.Register<CrateTargetMapSettings>("CrateTarget")
        .Shapes(MapShape::Rectangle)
        .Describe(
            "Guided level: where the push lesson's crate is to go; the push hint hides once it is there.")
        .Reference("crate", &CrateTargetMapSettings::crate, "Crate", "the crate to push there")
        .Build(BuildCrateTarget);
}

}  // namespace Lumiro::LevelManagement
