/*
 * Teaches a world how to build shots, bombs, poison clouds and the two particle bursts that go
 * with them. RegisterObjectTemplates stores one builder under each template name. Shots and bombs
 * refer to their burst only by that name, so a name and its registration have to change together.
 */
#include "gameplay/objects/map/object_templates.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/objects/common/object_effects.h"
#include "gameplay/objects/common/object_look.h"
#include "gameplay/objects/effects/destruct_on_finish_particle.h"
#include "gameplay/objects/effects/pooled_vfx.h"
#include "gameplay/objects/launchers/bomb.h"
#include "gameplay/objects/launchers/poison_cloud.h"
#include "gameplay/objects/launchers/projectile.h"
#include "gameplay/objects/map/map_build_helpers.h"

namespace Lumiro::Objects {

namespace {

// The first builder under a name wins, so registering again for the same world leaves its
// templates as they are.
void Register(engine::World& world, const char* name, engine::TemplateBuilder builder) {
    if (!world.HasTemplate(name)) world.RegisterTemplate(name, std::move(builder));
}

// A pooled burst: it plays each time it leaves its pool and, once it has ended, switches itself off,
// which sends it back.
void BuildEffect(engine::Object& root, const Effects::BurstLook& look) {
    Effects::MakeBurst(root, look);
    root.Add<Lumiro::Effects::PooledVFX>();
    root.Add<Cleanup::DestructOnFinishParticle>(
        Cleanup::DestructOnFinishParticle::Settings{Cleanup::ClearBehavior::Disable});
}

}  // namespace

void RegisterObjectTemplates(engine::World& world) {
    Register(world, ObjectTemplates::ImpactEffect,
             [](engine::Object& root) { BuildEffect(root, Effects::Sparks()); });
    Register(world, ObjectTemplates::BlastEffect,
             [](engine::Object& root) { BuildEffect(root, Effects::Blast()); });
    Register(world, ObjectTemplates::Projectile, [](engine::Object& root) {
        MapBuild::AddKinematic(root);
        engine::ColliderSettings trigger;
        trigger.isTrigger = true;
        root.Add<engine::CircleCollider>(0.14f, trigger);
        root.Add<Obstacles::Projectile>(
            Obstacles::Projectile::Settings{ObjectTemplates::ImpactEffect, {0.1f, 0.f}});
        Look::AddArt(root, "Art", "objects/projectile", {}, Look::FrontOrder);
    });
    Register(world, ObjectTemplates::Bomb, [](engine::Object& root) {
        // The bomb is a simulated body, while the shot above is a kinematic trigger. Continuous
        // collision keeps a fast bomb from passing through thin walls between steps, and with
        // sleep off the body stays simulated even when it lies still.
        engine::RigidbodySettings body;
        body.mass = 1.f;
        body.interpolate = true;
        body.continuous = true;
        body.allowSleep = false;
        root.Add<engine::Rigidbody>(body);
        root.Add<engine::CircleCollider>(0.25f);
        Obstacles::Bomb::Settings settings;
        // In world units, six times the 0.25 radius of the bomb's own collider.
        settings.explosionRadius = 1.5f;
        settings.explosiveEffectTemplate = ObjectTemplates::BlastEffect;
        root.Add<Obstacles::Bomb>(settings);
        Look::AddArt(root, "Art", "objects/bomb", {}, Look::FrontOrder);
    });
    Register(world, ObjectTemplates::PoisonCloud, [](engine::Object& root) {
        engine::ColliderSettings trigger;
        trigger.isTrigger = true;
        root.Add<engine::CircleCollider>(0.35f, trigger);
        root.Add<Obstacles::PoisonCloud>(Obstacles::PoisonCloud::Settings{2.f, 5.f});
        Look::AddArt(root, "Art", "objects/cloud", {}, Look::FrontOrder);
        // AddBurst sets up a one-time puff, and the lines below turn it into a steady stream.
        // Clearing the bursts leaves the rate as the only source, about 8 puffs in each one-second
        // loop.
        engine::ParticleSystem& puffs = Effects::AddBurst(root, "Puffs", Effects::PoisonPuff());
        auto& p = puffs.Particles();
        p.looping = true;
        p.duration = 1.f;
        p.bursts.clear();
        p.rateOverTime = 8.f;
        // Nothing here starts the stream by hand, so it has to play by itself when the cloud
        // wakes.
        puffs.settings.playOnAwake = true;
    });
}

}  // namespace Lumiro::Objects
