/*
 * Describes particle bursts as small BurstLook presets and turns any such look into a particle
 * system with its renderer. Presets set only what differs from the struct's defaults, and
 * MakeBurst derives the ranges from the single values. Nothing is emitted until the caller plays
 * the returned system.
 */
#include "gameplay/objects/common/object_effects.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/skeleton/triangle_list_renderer.h"
#include "gameplay/objects/common/object_look.h"

namespace Lumiro::Objects::Effects {

BurstLook Dust() {
    BurstLook look;
    look.color = engine::Color::Hex(0xcdb99aff);
    look.colorMax = engine::Color::Hex(0x9c8a70ff);
    look.count = 10;
    look.speedMin = 0.3f;
    look.speedMax = 1.2f;
    look.lifetime = 0.7f;
    look.gravity = -2.f;
    // This narrower spread makes Dust the one preset here that MakeBurst gives a cone; the others
    // keep 180 and get a circle.
    look.spread = 60.f;
    look.radius = 0.4f;
    return look;
}

BurstLook Sparks() {
    BurstLook look;
    look.color = Look::Warning;
    look.colorMax = Look::LitEdge;
    look.count = 10;
    look.speedMin = 2.f;
    look.speedMax = 5.f;
    look.lifetime = 0.35f;
    look.size = 0.12f;
    look.gravity = -10.f;
    return look;
}

BurstLook Blast() {
    BurstLook look;
    look.color = engine::Color::Hex(0xffb43bff);
    look.colorMax = Look::Warning;
    look.count = 28;
    look.speedMin = 2.f;
    look.speedMax = 7.f;
    look.lifetime = 0.6f;
    look.size = 0.45f;
    // Positive, so the fire drifts upwards instead of falling.
    look.gravity = 1.5f;
    look.radius = 0.3f;
    return look;
}

BurstLook PoisonPuff() {
    BurstLook look;
    look.color = Look::WarningLight;
    look.colorMax = Look::Warning;
    look.count = 6;
    look.speedMin = 0.2f;
    look.speedMax = 0.8f;
    look.lifetime = 0.8f;
    look.size = 0.35f;
    look.gravity = 0.5f;
    look.radius = 0.4f;
    return look;
}

BurstLook Glitter() {
    BurstLook look;
    look.color = Look::Coin;
    look.colorMax = engine::Color::White;
    look.count = 12;
    look.speedMin = 1.f;
    look.speedMax = 2.5f;
    look.lifetime = 0.45f;
    look.size = 0.12f;
    look.gravity = -2.f;
    return look;
}

engine::ParticleSystem& AddBurst(engine::Object& parent, std::string_view name, const BurstLook& look) {
    return MakeBurst(parent.CreateChild(std::string(name)), look);
}

// Adds a new particle system and renderer on each call, so call it once per object.
engine::ParticleSystem& MakeBurst(engine::Object& o, const BurstLook& look) {
    engine::ParticleSettings p;
    p.duration = 0.1f;
    p.looping = false;
    // Room for two full bursts, so a replay while the last particles still live has space: 28 for
    // Blast gives 56.
    p.maxParticles = look.count * 2;
    p.space = look.worldSpace ? engine::SimulationSpace::World : engine::SimulationSpace::Local;
    // The look's lifetime is the upper limit, while its size is the middle of a range: Blast lives
    // 0.42 to 0.6 s at sizes from 0.315 to 0.585.
    p.startLifetime = {look.lifetime * 0.7f, look.lifetime};
    p.startSpeed = {look.speedMin, look.speedMax};
    p.startSize = {look.size * 0.7f, look.size * 1.3f};
    p.startRotation = {0.f, 360.f};
    p.angularVelocity = {-180.f, 180.f};
    p.startColor = look.color;
    p.startColorMax = look.colorMax;
    p.gravity = {0.f, look.gravity};
    p.drag = 0.5f;
    p.sizeOverLifetime = engine::Curve::Linear(0.f, 1.f, 1.f, 0.2f);
    // No steady stream; the particles come from the single burst entry below, whose lowest and
    // highest count are the same.
    p.rateOverTime = 0.f;
    p.bursts.push_back({0.f, look.count, look.count, 1, 0.1f, 1.f});
    p.shape.type = look.spread >= 180.f ? engine::ParticleShapeType::Circle : engine::ParticleShapeType::Cone;
    p.shape.radius = look.radius;
    p.shape.angle = look.spread;
    p.picture = std::string(look.picture);
    engine::ParticleSystem::Settings s;
    s.playOnAwake = false;
    auto& system = o.Add<engine::ParticleSystem>(p, s);
    auto& renderer = o.Add<engine::TriangleListRenderer>();
    renderer.SetSortingLayer("Effects");
    return system;
}

}  // namespace Lumiro::Objects::Effects
