/*
 * Builds two launchers of a level map: a turret that shoots sideways and a mortar that throws
 * upwards. Both first have the object templates registered in the world, because their components
 * refer to what they launch by template name instead of holding an object. Each then gets a body,
 * art, an animator and child objects that mark where shots appear, and last the launcher component
 * that points to those children. The register function at the end exposes the settings of both to
 * the map.
 */
#include <cmath>

#include "engine/animator/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/level/map/level_map_builder.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/objects/common/object_animations.h"
#include "gameplay/objects/common/object_effects.h"
#include "gameplay/objects/common/object_look.h"
#include "gameplay/objects/launchers/bomb.h"
#include "gameplay/objects/launchers/poison_cloud.h"
#include "gameplay/objects/launchers/projectile.h"
#include "gameplay/objects/launchers/projectile_launcher.h"
#include "gameplay/objects/launchers/vertical_launcher.h"
#include "gameplay/objects/map/map_build_helpers.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/objects/map/object_templates.h"

namespace Lumiro::Objects {

namespace {

using engine::Vec2;
using LevelManagement::LevelMapBuildContext;
using LevelManagement::MapObject;
using LevelManagement::MapShape;
using LevelManagement::MapTypeRegistry;

// activationInterval and isSelfActivation together form the launcher's cycle, while shootDelay is
// passed separately as the charge before a shot.
struct TurretMapSettings {
    float activationInterval = 2.f;
    bool isSelfActivation = true;
    float shootDelay = 0.5f;
    bool dualShooting = false;
    bool facingLeft = false;
    float projectileSpeed = 8.f;
    float projectileMaxLifeTime = 10.f;
};
// launches picks the template and also decides which force is the usual one.
struct MortarMapSettings {
    std::string launches = "bomb";
    float activationInterval = 3.f;
    bool isSelfActivation = true;
    float objectForceValue = 0.f;  ///< 0: the usual for what it launches.
};

void BuildTurret(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<TurretMapSettings>();
    // Runs for each turret built, and has to stay ahead of the launcher that names
    // ObjectTemplates::Projectile.
    RegisterObjectTemplates(context.GetWorld());
    engine::Object& o = MapBuild::Make(context, object);
    // Mirrors the whole object instead of moving its parts. Children follow their parent's scale,
    // so the muzzle at 0.62 ends up at -0.62, along with barrel and glow.
    if (s.facingLeft) o.SetLocalScale(Vec2(-1.f, 1.f));
    // The body has a fixed size: SizeOf isn't asked, so a drawn rectangle doesn't stretch the
    // collider.
    MapBuild::AddBox(o, {0.8f, 0.7f});
    MapBuild::AddSound(o, "shoot");
    Look::AddArt(o, "Base", "objects/turret_base", {0.f, -0.1f}, Look::BodyOrder);
    Look::AddArt(o, "Barrel", "objects/turret_barrel", {0.25f, 0.05f}, Look::FrontOrder);
    // Drawn one step above the barrel and transparent at first, so the turret starts without its
    // warning light.
    auto& glow = Look::AddArt(o, "Glow", "objects/turret_glow", {0.45f, 0.05f}, Look::FrontOrder + 1);
    glow.SetAlpha(0.f);
    // Each muzzle just outside the body, so a shot never starts inside it.
    engine::Object& muzzle = o.CreateChild("SpawnPoint");
    // The body's half width is 0.4, which leaves 0.22 between its edge and the muzzle. Widening
    // the box means moving both spawn points outwards as well.
    muzzle.SetLocalPosition(Vec2(0.62f, 0.05f));
    // Made even when dualShooting is off, so secondSpawnPoint always has an object to point to;
    // the flag alone tells the launcher whether to use it.
    engine::Object& back = o.CreateChild("SecondSpawnPoint");
    back.SetLocalPosition(Vec2(-0.62f, 0.05f));
    // The second barrel is the same picture flipped, at the mirrored offset, so it lines up with
    // the back muzzle.
    if (s.dualShooting)
        Look::AddArt(o, "BackBarrel", "objects/turret_barrel", {-0.25f, 0.05f}, Look::FrontOrder)
            .GetObject()
            .SetLocalScale(Vec2(-1.f, 1.f));
    o.Add<engine::Animator>(Animations::ProjectileLauncher());
    Obstacles::ProjectileLauncher::Settings settings;
    // The order matters in this brace list: the interval comes first, then whether the launcher
    // runs by itself.
    settings.cycle = {s.activationInterval, s.isSelfActivation};
    settings.shootDelay = s.shootDelay;
    settings.spawnPoint = &muzzle;
    settings.dualShooting = s.dualShooting;
    settings.secondSpawnPoint = &back;
    settings.projectileTemplate = ObjectTemplates::Projectile;
    settings.projectileSpeed = s.projectileSpeed;
    settings.projectileMaxLifeTime = s.projectileMaxLifeTime;
    o.Add<Obstacles::ProjectileLauncher>(settings);
}

// Follows the same steps as the turret, but with a single launch point and a choice between two
// templates.
void BuildMortar(LevelMapBuildContext& context, const MapObject& object) {
    const auto& s = object.Settings<MortarMapSettings>();
    RegisterObjectTemplates(context.GetWorld());
    engine::Object& o = MapBuild::Make(context, object);
    MapBuild::AddBox(o, {0.9f, 0.6f});
    MapBuild::AddSound(o, "launch");
    auto& body = Look::AddArt(o, "Body", "objects/mortar", {0.f, -0.3f}, Look::BodyOrder);
    (void)body;
    engine::Object& point = o.CreateChild("LaunchPoint");
    // The box reaches 0.3 above the centre, so the launched object appears 0.25 clear of its top.
    point.SetLocalPosition(Vec2(0.f, 0.55f));
    o.Add<engine::Animator>(Animations::VerticalLauncher());
    // Any text other than "bomb" selects the cloud, so a third kind would need its own case here,
    // in the template choice and in the force below.
    const bool bomb = s.launches == "bomb";
    Obstacles::VerticalLauncher::Settings settings;
    settings.cycle = {s.activationInterval, s.isSelfActivation};
    settings.launchedObjectTemplate = bomb ? ObjectTemplates::Bomb : ObjectTemplates::PoisonCloud;
    settings.launchPoint = &point;
    // A positive value is used as it is; zero or less falls back to 9 for a bomb or 2 for a cloud.
    // For example, 0 with "cloud" gives 2, and 5 gives 5 for either kind.
    settings.objectForceValue = s.objectForceValue > 0.f ? s.objectForceValue : (bomb ? 9.f : 2.f);
    o.Add<Obstacles::VerticalLauncher>(settings);
}

}  // namespace

// The type names are what a map refers to, so renaming one breaks maps that use it. Labels state
// the unit in which the build functions pass a value on, without conversion.
void RegisterLauncherMapTypes(MapTypeRegistry& registry) {
    registry.Register<TurretMapSettings>("Turret")
        .Shapes(MapShape::Point | MapShape::Rectangle)
        .Describe("Charges (its warning) and fires straight shots, to the right or both ways.")
        .Field("activationInterval", &TurretMapSettings::activationInterval, "seconds between shots")
        .Field("isSelfActivation", &TurretMapSettings::isSelfActivation, "runs its own clock")
        .Field("shootDelay", &TurretMapSettings::shootDelay, "seconds of charging before the shot")
        .Field("dualShooting", &TurretMapSettings::dualShooting, "also fires backwards")
        .Field("facingLeft", &TurretMapSettings::facingLeft, "fires to the left")
        .Field("projectileSpeed", &TurretMapSettings::projectileSpeed, "units per second")
        .Field("projectileMaxLifeTime", &TurretMapSettings::projectileMaxLifeTime, "seconds a shot may fly")
        .Build(BuildTurret);
    // The two strings offered for launches must match the comparison in BuildMortar, where a
    // misspelt "bomb" would turn into a cloud.
    registry.Register<MortarMapSettings>("Mortar")
        .Shapes(MapShape::Point | MapShape::Rectangle)
        .Describe(
            "Pumps, then throws a bomb (explodes on impact) or a poison cloud (rises and swells) upward.")
        .Choice("launches", &MortarMapSettings::launches, {"bomb", "cloud"})
        .Field("activationInterval", &MortarMapSettings::activationInterval, "seconds between launches")
        .Field("isSelfActivation", &MortarMapSettings::isSelfActivation, "runs its own clock")
        .Field("objectForceValue", &MortarMapSettings::objectForceValue,
               "a bomb's launch impulse or a cloud's rise speed; 0 for the usual")
        .Build(BuildMortar);
}

}  // namespace Lumiro::Objects
