/*
 * Builds three heavy hazards of a level map: a rock hung on a rope, a box with a fuse and a giant
 * finger. The register function at the end ties a type name to a settings struct, its described
 * fields and a build function. A build function reads its settings from the map object, makes the
 * root object through MapBuild::Make, then adds bodies, colliders, sound, art and the behaviour
 * components. Parts that others point to, such as the rope's body or the blast particles, have to
 * exist before the settings that take their address.
 */
#include <cmath>

#include "engine/animator/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/objects/common/object_animations.h"
#include "gameplay/objects/common/object_effects.h"
#include "gameplay/objects/common/object_look.h"
#include "gameplay/objects/explosive/explosive_box.h"
#include "gameplay/objects/explosive/explosive_box_view.h"
#include "gameplay/objects/falling/falling_object.h"
#include "gameplay/objects/falling/falling_object_controller.h"
#include "gameplay/objects/falling/falling_object_trigger.h"
#include "gameplay/objects/finger/finger.h"
#include "gameplay/objects/map/map_build_helpers.h"
#include "gameplay/objects/map/object_map_types.h"

namespace Lumiro::Objects {

namespace {

using engine::Vec2;
using LevelManagement::LevelMapBuildContext;
using LevelManagement::MapObject;
using LevelManagement::MapShape;
using LevelManagement::MapTypeRegistry;

// The defaults hang a rock 0.8 across from a rope 2 units long. Both lengths also place the
// trigger zone, so changing either one moves the zone too.
struct FallingRockMapSettings {
    float ropeLength = 2.f;
    float rockSize = 0.8f;
    bool enablePendulum = true;
    float swingSpeed = 30.f;
    float maxAngle = 30.f;
    bool invertSwingDirection = false;
    bool isDetachable = true;
    // The zone starts at the rock's lowest point and extends downwards, so a greater height
    // reaches further below without touching the rock at rest.
    float triggerWidth = 1.5f;
    float triggerHeight = 4.f;
};
struct ExplosiveBoxMapSettings {
    float explosionDelay = 2.f;
    float explosionRadius = 2.5f;
};
// followSpeed is a share of the remaining gap, not a speed in units like dropSpeed and
// returnSpeed, so the values can't be compared directly.
struct FingerMapSettings {
    float followSpeed = 5.f;
    float dropSpeed = 2.f;
    float dropDelay = 5.f;
    float returnSpeed = 2.f;
};

// Makes a rope hinged at the root, a rock hinged to the rope's lower end, and a zone below. The
// zone hangs on the root rather than on the rope, so it stays in place while the rope swings.
void BuildFallingRock(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<FallingRockMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    // Drops the rotation drawn in the map, because the offsets below are local and must point
    // straight down.
    o.SetRotation(0.f);
    Look::AddArt(o, "Mount", "objects/rope_mount", {}, Look::FrontOrder);

    engine::Object& rope = o.CreateChild("Rope");
    engine::RigidbodySettings ropeBody;
    ropeBody.mass = 0.5f;
    // A sleeping body is no longer simulated. Rope and rock both stay awake so that the swing
    // isn't frozen when they are almost still.
    ropeBody.allowSleep = false;
    ropeBody.interpolate = true;
    auto& ropeRb = rope.Add<engine::Rigidbody>(ropeBody);
    engine::HingeJointSettings ropeHinge;
    rope.Add<engine::HingeJoint>(ropeHinge);
    Obstacles::FallingObjectController::ControllerSettings controller;
    controller.pendulum.enablePendulum = s.enablePendulum;
    controller.pendulum.swingSpeed = s.swingSpeed;
    controller.pendulum.maxAngle = s.maxAngle;
    controller.pendulum.invertSwingDirection = s.invertSwingDirection;
    controller.isDetachable = s.isDetachable;
    rope.Add<Obstacles::FallingObjectController>(controller);
    // The art is centred half a rope down, so it runs from the pivot to the rope's end: from 0 to
    // -2 for a length of 2.
    Look::AddSlicedArt(rope, "Art", "objects/rope", {0.12f, s.ropeLength}, {0.f, -s.ropeLength * 0.5f},
                       Look::BackOrder);

    engine::Object& rock = o.CreateChild("Rock");
    const float radius = s.rockSize * 0.5f;
    // The rock's centre lies one radius below the rope's end. With the defaults the radius is 0.4
    // and the centre is at -2 - 0.4 = -2.4.
    rock.SetLocalPosition(Vec2(0.f, -s.ropeLength - radius));
    engine::RigidbodySettings rockBody;
    rockBody.mass = 3.f;
    rockBody.interpolate = true;
    rockBody.allowSleep = false;
    rock.Add<engine::Rigidbody>(rockBody);
    // Slightly smaller than the drawn rock: 0.38 for a radius of 0.4.
    rock.Add<engine::CircleCollider>(radius * 0.95f);
    engine::HingeJointSettings rockHinge;
    // Both anchors must name the same point, or the joint would pull the rock out of place at the
    // start. The rock's top is -2.4 + 0.4 = -2, which is also the rope's end in the rope's own
    // space.
    rockHinge.anchor = {0.f, radius};
    rockHinge.connectedBody = &ropeRb;
    rockHinge.connectedAnchor = Vec2(0.f, -s.ropeLength);
    rock.Add<engine::HingeJoint>(rockHinge);
    MapBuild::AddSound(rock, "rock");
    auto& art = Look::AddArt(rock, "Art", "objects/rock", {}, Look::FrontOrder);
    // Scales the art child alone. Scaling the rock itself would also affect the collider and
    // anchor, which already include rockSize.
    art.GetObject().SetLocalScale(s.rockSize);
    Effects::AddBurst(rock, "Crash", Effects::Dust());
    rock.Add<Obstacles::FallingObject>();

    engine::Object& zone = o.CreateChild("Zone");
    // Puts the zone's top edge at the rock's bottom. With the defaults the centre is -2 - 0.8 - 2
    // = -4.8, so the zone spans -2.8 to -6.8.
    zone.SetLocalPosition(Vec2(0.f, -s.ropeLength - s.rockSize - s.triggerHeight * 0.5f));
    MapBuild::AddBox(zone, {s.triggerWidth, s.triggerHeight}, true);
    zone.Add<Obstacles::FallingObjectTrigger>();
}

// Everything sits on one root object. The particles and the sprite are made first because the
// view's settings keep pointers to them.
void BuildExplosiveBox(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<ExplosiveBoxMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    // A rectangle gives its drawn size to both collider and art; a point gets a box 0.8 on each
    // side.
    const Vec2 size = MapBuild::SizeOf(object, {0.8f, 0.8f});
    engine::RigidbodySettings body;
    body.mass = 2.f;
    // Without this the box could tip over when pushed, and the fuse glow would no longer be on
    // top.
    body.fixedRotation = true;
    body.interpolate = true;
    o.Add<engine::Rigidbody>(body);
    MapBuild::AddBox(o, size, false, {}, 0.6f);
    MapBuild::AddSound(o, "fuse", true, 0.5f);
    auto& sprite = Look::AddSlicedArt(o, "Art", "objects/explosive_box", size);
    // The glow sits 0.1 above the top edge, at 0.5 for a box 0.8 high, and starts fully
    // transparent.
    auto& glow = Look::AddArt(o, "Fuse", "objects/fuse_glow", {0.f, size.y * 0.5f + 0.1f}, Look::FrontOrder);
    glow.SetAlpha(0.f);
    engine::ParticleSystem& blast = Effects::AddBurst(o, "Blast", Effects::Blast());
    o.Add<engine::Animator>(Animations::ExplosiveBox());
    Obstacles::ExplosiveBoxView::Settings view;
    view.explosionParticles = &blast;
    view.spriteRenderer = &sprite;
    o.Add<Obstacles::ExplosiveBoxView>(view);
    Obstacles::ExplosiveBox::Settings settings;
    settings.explosionDelay = s.explosionDelay;
    settings.explosionRadius = s.explosionRadius;
    o.Add<Obstacles::ExplosiveBox>(settings);
}

// The root itself is the moving body, so both colliders, the sound and the art travel with it.
void BuildFinger(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<FingerMapSettings>();
    engine::Object& o = MapBuild::Make(context, object);
    o.SetRotation(0.f);
    MapBuild::AddKinematic(o);
    // The solid part spans heights 0 to 0.5, which puts the root's origin at the fingertip.
    MapBuild::AddBox(o, {0.7f, 0.5f}, false, {0.f, 0.25f});
    // The trigger spans -0.15 to 0.05, so it reaches 0.15 below the solid part and touches what is
    // underneath first. It is 0.05 narrower on each side, so something beside the finger doesn't
    // count as being under it.
    MapBuild::AddBox(o, {0.6f, 0.2f}, true, {0.f, -0.05f});
    MapBuild::AddSound(o, "press");
    Look::AddArt(o, "Art", "objects/finger", {}, Look::FrontOrder);
    Obstacles::Finger::Settings settings;
    settings.followSpeed = s.followSpeed;
    settings.dropSpeed = s.dropSpeed;
    settings.dropDelay = s.dropDelay;
    settings.returnSpeed = s.returnSpeed;
    o.Add<Obstacles::Finger>(settings);
}

}  // namespace

// The struct given to Register must be the one the build function asks for through Settings. A new
// setting needs a member, a Field entry here and a line that copies it into the component's
// settings.
void RegisterHeavyObjectMapTypes(MapTypeRegistry& registry) {
    registry.Register<FallingRockMapSettings>("FallingRock")
        .Shapes(MapShape::Point)
        .Describe("A rock on a (swinging) rope from the point; the cat passing below cuts it loose.")
        .Field("ropeLength", &FallingRockMapSettings::ropeLength, "units")
        .Field("rockSize", &FallingRockMapSettings::rockSize, "units across")
        .Field("enablePendulum", &FallingRockMapSettings::enablePendulum, "the rope swings")
        .Field("swingSpeed", &FallingRockMapSettings::swingSpeed, "degrees per second")
        .Field("maxAngle", &FallingRockMapSettings::maxAngle, "degrees either side")
        .Field("invertSwingDirection", &FallingRockMapSettings::invertSwingDirection,
               "starts swinging the other way")
        .Field("isDetachable", &FallingRockMapSettings::isDetachable, "the cat below cuts it loose")
        .Field("triggerWidth", &FallingRockMapSettings::triggerWidth,
               "units; the zone below that cuts the rope")
        .Field("triggerHeight", &FallingRockMapSettings::triggerHeight, "units below the rock")
        .Build(BuildFallingRock);
    registry.Register<ExplosiveBoxMapSettings>("ExplosiveBox")
        .Shapes(MapShape::Rectangle | MapShape::Point)
        .Describe("A crate that blows up (after its fuse) when the cat bumps it; back at every respawn.")
        .Field("explosionDelay", &ExplosiveBoxMapSettings::explosionDelay, "seconds of fuse")
        .Field("explosionRadius", &ExplosiveBoxMapSettings::explosionRadius,
               "units; kills the cat and lights boxes")
        .Build(BuildExplosiveBox);
    registry.Register<FingerMapSettings>("Finger")
        .Shapes(MapShape::Point)
        .Describe("The giant finger over the start room: follows the cat, trembles, presses down.")
        .Field("followSpeed", &FingerMapSettings::followSpeed, "share of the gap closed per second")
        .Field("dropSpeed", &FingerMapSettings::dropSpeed, "units per second")
        .Field("dropDelay", &FingerMapSettings::dropDelay, "seconds of following between presses")
        .Field("returnSpeed", &FingerMapSettings::returnSpeed, "units per second")
        .Build(BuildFinger);
}

}  // namespace Lumiro::Objects
