#pragma once

namespace engine {
class World;
}

namespace Lumiro::Objects {

/// The world templates of the pooled objects: shots, bombs, clouds and their effects.
namespace ObjectTemplates {
inline constexpr const char* Projectile = "Objects/Projectile";
inline constexpr const char* Bomb = "Objects/Bomb";
inline constexpr const char* PoisonCloud = "Objects/PoisonCloud";
inline constexpr const char* ImpactEffect = "Objects/Effects/Impact";
inline constexpr const char* BlastEffect = "Objects/Effects/Blast";
}  // namespace ObjectTemplates

/// Registers them with the world unless they are there already.
void RegisterObjectTemplates(engine::World& world);

}  // namespace Lumiro::Objects
