#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/template/battle_pass/rewards.h"

namespace engine {
class Random;
}
namespace Lumiro::Skins {
class SkeletonDataAsset;
class SkinDatabase;
}  // namespace Lumiro::Skins
namespace Lumiro::Graffiti {
class GraffitiDatabase;  // the graffiti catalogue, defined with the graffiti in gameplay
}

namespace Corvel {

/// One reward cell of a season-pass level: its GUID (what the saved progress records once claimed)
/// and its reward, which may be empty.
class BattlePassLevelCell {
public:
    BattlePassLevelCell() = default;
    BattlePassLevelCell(std::string guid, std::shared_ptr<const IReward> reward)
        : guid(std::move(guid)), reward(std::move(reward)) {}

    [[nodiscard]] const std::string& GUID() const { return guid; }
    [[nodiscard]] const std::shared_ptr<const IReward>& Reward() const { return reward; }
    /// Gives an empty GUID a new random one.
    void EnsureGUID(engine::Random& random);

private:
    std::string guid;
    std::shared_ptr<const IReward> reward;
};

/// One level of the ladder: a free and a premium cell, and the stars that open it from the level below.
class BattlePassLevel {
public:
    BattlePassLevel() = default;
    explicit BattlePassLevel(std::string levelGUID) : levelGUID(std::move(levelGUID)) {}

    [[nodiscard]] const std::string& LevelGUID() const { return levelGUID; }
    /// Gives the level and its two cells GUIDs where they have none.
    void EnsureGUIDs(engine::Random& random);

    BattlePassLevelCell RegularCell;
    BattlePassLevelCell PremiumCell;
    std::int32_t ExperienceToOpenLevel = 100;  ///< Stars; always above 0 in a loaded configuration.

private:
    std::string levelGUID;
};

/// The season pass: a ladder of levels, each opened by gathering stars, each with two reward cells.
/// Level numbers are 1-based: Levels[0] is level 1.
///
/// The data file (assets/data/battle_pass.json):
///     {"TotalLevels":10,"Levels":[{"levelGUID":"...","ExperienceToOpenLevel":100,
///       "RegularCell":{"guid":"...","reward":{"Type":"Money","Name":"Coins","Value":100}},
///       "PremiumCell":{"guid":"...","reward":{"Type":"SkinSet","Name":"Set","Value":["Hat/Cap"]}}}]}
/// A reward's Type is Money or Diamonds (a whole number), Skin or Graffiti (a text) or SkinSet (a list of
/// texts); a cell may have no reward.
class BattlePassConfig {
public:
    std::int32_t TotalLevels = 10;  ///< How many levels Validate sizes the ladder to.
    // The catalogues the rewards name, kept beside the configuration for the tools that edit it; the
    // game reads its catalogues from where app/ hands them out. Not in the file.
    std::shared_ptr<const Lumiro::Skins::SkeletonDataAsset> SkeletonDataAsset;
    std::shared_ptr<const Lumiro::Graffiti::GraffitiDatabase> GraffitiDatabase;
    std::shared_ptr<const Lumiro::Skins::SkinDatabase> SkinDatabase;
    std::vector<BattlePassLevel> Levels;

    /// Reads a configuration. Throws DataError naming the file, the level and the reason for bad JSON,
    /// no levels, a star cost of 0 or less (which would open levels for ever), a missing or repeated
    /// GUID, or a reward of an unknown type or with a value of the wrong kind.
    static BattlePassConfig Load(const std::filesystem::path& file);
    /// The same from text; `fileName` names it in messages.
    static BattlePassConfig Parse(std::string_view text, std::string_view fileName);
    /// The file's text (indented), for the authoring step.
    [[nodiscard]] std::string ToText() const;

    /// Level `levelNumber`: none (with the error line "Invalid level number: N") for 0 or less, the last
    /// level for a number past the end, none when there are no levels.
    [[nodiscard]] const BattlePassLevel* GetLevel(std::int32_t levelNumber) const;
    /// That level's premium or regular cell; none when GetLevel gives none.
    [[nodiscard]] const BattlePassLevelCell* GetLevelCell(std::int32_t levelNumber, bool isPremium) const;
    /// Whether the GUID is that of a premium cell (the first level that holds it decides; a premium
    /// match wins over a regular one of the same level). An unknown GUID gives false and a warning.
    [[nodiscard]] bool IsPremiumCell(std::string_view cellGuid) const;

    /// The authoring step: sizes Levels to TotalLevels (new levels at the end, extra ones removed from
    /// the end) and gives every level and cell without one a new GUID.
    void Validate(engine::Random& random);
};

}  // namespace Corvel
