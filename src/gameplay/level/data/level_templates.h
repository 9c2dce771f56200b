#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace Lumiro::LevelManagement {

struct LevelMap;
struct LevelTemplate;
class LevelsPack;
class MapTypeRegistry;

/// Makes the world templates of the levels: each builds its map under a root that carries the level's
/// LevelInfo and its own injection context (LevelInfoEssentialsInstaller), with the start checkpoint,
/// start room, checkpoints, finish zones and teaching rooms wired. Walls are left to the level switch.
class LevelTemplates {
public:
    /// Loads every map of the pack (the guided level's too) from `levelsFolder` and registers its
    /// template under LevelTemplate::TemplateName. Throws LevelMapError for a map the loader refuses, and
    /// std::runtime_error (naming the map and the catalogue id) when the map's levelId is another.
    static void RegisterPack(engine::World& world, const LevelsPack& pack, const MapTypeRegistry& registry,
                             const std::filesystem::path& levelsFolder);
    /// One level from a loaded map. The registry must outlive the world.
    static void Register(engine::World& world, std::shared_ptr<const LevelTemplate> level,
                         std::shared_ptr<const LevelMap> map, const MapTypeRegistry& registry);
    /// Builds a level into `root` (what the template does).
    static void Build(engine::Object& root, const std::shared_ptr<const LevelTemplate>& level,
                      const LevelMap& map, const MapTypeRegistry& registry);
};

}  // namespace Lumiro::LevelManagement
