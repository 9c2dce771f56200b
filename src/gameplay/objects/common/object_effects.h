#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace Lumiro::Objects::Effects {

/// The look of one burst of particles. Units: world units and seconds.
struct BurstLook {
    engine::Color color = engine::Color::White;
    engine::Color colorMax = engine::Color::White;
    int count = 12;
    float speedMin = 1.f;
    float speedMax = 3.f;
    float lifetime = 0.5f;
    float size = 0.18f;
    float gravity = -6.f;    ///< Units per second squared, downward when negative.
    float spread = 180.f;    ///< Degrees either side of up; 180 is every direction.
    float radius = 0.1f;     ///< Of the circle they start from.
    bool worldSpace = true;  ///< Particles stay where they were born when the object moves.
    std::string_view picture = "objects/particle";
};

/// Dust falling off a shaking or dropping platform.
BurstLook Dust();
/// Sparks of a hit or a shot in the warning colour.
BurstLook Sparks();
/// The fire and smoke of an explosion.
BurstLook Blast();
/// The puffs of a poison cloud.
BurstLook PoisonPuff();
/// The glitter of a collected coin.
BurstLook Glitter();

/// A child named `name` with a particle system that bursts `look` each time it is played (it does not
/// play on its own) and a renderer in the "Effects" layer.
engine::ParticleSystem& AddBurst(engine::Object& parent, std::string_view name, const BurstLook& look);
/// The same burst on `o` itself.
engine::ParticleSystem& MakeBurst(engine::Object& o, const BurstLook& look);

}  // namespace Lumiro::Objects::Effects
