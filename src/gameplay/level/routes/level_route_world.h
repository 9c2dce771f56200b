#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "gameplay/level/routes/route_world.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace Lumiro::Character {
class CharacterObject;
class CharacterProvider;
}  // namespace Lumiro::Character

namespace Lumiro::LevelManagement {

class LevelInfo;
class LevelStatesHandler;

/// The level scene as a route reads it: the engine's active scene, its level conductor, its player's
/// cat and the objects of its map by name. It follows the scene: after a reload it finds the new
/// level's parts. The engine must outlive it.
class LevelRouteWorld final : public IRouteWorld {
public:
    explicit LevelRouteWorld(engine::Engine& engine) : engine(engine) {}

    [[nodiscard]] double Now() const override;
    /// The run has started; in the guided level, which has no run, as soon as it is built.
    [[nodiscard]] bool IsRunning() const override;
    [[nodiscard]] std::optional<Cat> PlayerCat() const override;
    /// The position of the first active object of that name in the active scene; for one without a
    /// body of its own whose child has one (a mover), that child's.
    [[nodiscard]] std::optional<engine::Vec2> ObjectPosition(std::string_view name) const override;

    /// The player has crossed a finish (the level's end has begun).
    [[nodiscard]] bool IsLevelFinished() const;

    /// The player's cat, or null.
    [[nodiscard]] Character::CharacterObject* PlayerCharacter() const;
    /// The level conductor of the active scene, or null.
    [[nodiscard]] LevelStatesHandler* Handler() const;

private:
    engine::Object* Find(std::string_view name) const;

    engine::Engine& engine;
    // Found once a scene and kept while they live: the world is polled several times a frame.
    mutable engine::Handle<LevelStatesHandler> handler;
    mutable engine::Handle<Character::CharacterProvider> characters;
    mutable engine::Handle<LevelInfo> level;
    mutable std::map<std::string, engine::Handle<engine::Object>, std::less<>> objects;
};

}  // namespace Lumiro::LevelManagement
