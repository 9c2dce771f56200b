#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/template/rewards/finish_rewards.h"
#include "gameplay/level/data/level_themes.h"

namespace Lumiro::LevelManagement {

/// How hard a level plays, as the menus show it. There is no value 0.
enum class LevelDifficulty : std::int32_t { Easy = 1, Medium = 2, Hard = 3, Impossible = 4 };

/// What the level catalogue says of one level, before any of it is built: its identity, where its map
/// is, its theme, rewards, difficulty and the rivals' recorded runs. The map itself (rooms, checkpoints,
/// finish zones, teaching rooms) is read when the level is built. Shared, read-only, for the whole run.
struct LevelTemplate {
    /// Unique id of the level; keys its saved best time. Never change it once shipped.
    std::string levelId;
    /// The name shown on the level's card ("Sparks Lab").
    std::string name;
    /// The Tiled map, relative to the assets' levels folder ("lab_1.tmx").
    std::string map;
    /// The guided first level (the pack's guide entry).
    bool isGuideLevel = false;
    LevelManagement::FinishRewards finishRewards = FinishRewards::Default();
    LevelDifficulty levelDifficulty = LevelDifficulty::Easy;
    /// Recorded runs for the rivals, relative to `levelsFolder`, one file each.
    std::vector<std::string> botGhostsPatterns;
    /// Where the map and the recordings are (the catalogue loader's levels folder).
    std::filesystem::path levelsFolder;
    LevelThemeManager levelThemeManager;

    /// The name of the world template that builds this level ("Level/lab-1").
    [[nodiscard]] std::string TemplateName() const { return "Level/" + levelId; }
    /// The theme's location name and preview, for the menus' level cards.
    [[nodiscard]] std::string GetLevelLocation() const { return levelThemeManager.LevelThemeName(); }
    [[nodiscard]] std::string GetLocationPreview() const {
        return levelThemeManager.LevelThemePreview().value_or(std::string());
    }
};

}  // namespace Lumiro::LevelManagement
