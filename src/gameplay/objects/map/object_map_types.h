#pragma once

namespace Lumiro::LevelManagement {
class MapTypeRegistry;
}

namespace Lumiro::Objects {

/// Registers the level objects (hazards, platforms, movers, coins, launchers and the rest) as types a
/// map may place, each with its settings as custom properties and a builder that makes the finished
/// object: behaviour, colliders, art, animator, particles and sound.
void RegisterObjectMapTypes(LevelManagement::MapTypeRegistry& registry);

// The groups, for a game part that wants only some of them.
void RegisterHazardMapTypes(LevelManagement::MapTypeRegistry& registry);
void RegisterMoverMapTypes(LevelManagement::MapTypeRegistry& registry);
void RegisterPlatformMapTypes(LevelManagement::MapTypeRegistry& registry);
void RegisterActivatableMapTypes(LevelManagement::MapTypeRegistry& registry);
void RegisterLauncherMapTypes(LevelManagement::MapTypeRegistry& registry);
void RegisterHeavyObjectMapTypes(LevelManagement::MapTypeRegistry& registry);

}  // namespace Lumiro::Objects
