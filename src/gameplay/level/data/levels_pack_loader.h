#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gameplay/level/data/levels_pack.h"

namespace Lumiro::LevelManagement {

/// A catalogue the loader refuses: names the file, the place in it and the reason, e.g.
/// `levels.json: levels[2].rewards.first.money: expected a whole number, found "ten"`.
class LevelsPackError : public std::runtime_error {
public:
    LevelsPackError(std::string file, std::string place, std::string reason);
    [[nodiscard]] const std::string& File() const { return file; }
    [[nodiscard]] const std::string& Place() const { return place; }
    [[nodiscard]] const std::string& Reason() const { return reason; }

private:
    std::string file, place, reason;
};

/// Reads the level catalogue (assets/data/levels.json):
///
///     {
///       "chapterName": "The Lab",
///       "themes": [ { "theme": "Laboratory", "name": "Sparks Lab", "preview": "previews/lab.png",
///                     "spriteLibrary": "laboratory" } ],
///       "guideLevel": { "id": "guide", "name": "First Steps", "map": "guide.tmx", "theme": "Laboratory" },
///       "levels": [ { "id": "lab-1", "name": "Coil Run", "map": "lab_1.tmx", "theme": "Laboratory",
///                     "difficulty": "Medium",
///                     "rewards": { "first": { "money": 300, "diamonds": 3, "stars": 100, "experience": 500
///                     },
///                                  "second": { ... }, "third": { ... }, "others": { ... } },
///                     "recordings": [ "lab_1/rival_1.json" ] } ]
///     }
///
/// Required: "levels" (at least one) and "guideLevel", and in each level "id", "name" and "map". A
/// missing reward row or field keeps the default table's value; a missing difficulty is Easy, a missing
/// theme Laboratory. Refused: unknown members (a typo would silently do nothing), values of the wrong
/// kind, ids used twice, unknown themes and difficulties, and, when a levels folder is given, maps and
/// recordings that are not there.
class LevelsPackLoader {
public:
    /// `levelsFolder`: where maps and recordings are looked for; empty skips that check.
    explicit LevelsPackLoader(std::filesystem::path levelsFolder = {})
        : levelsFolder(std::move(levelsFolder)) {}

    /// Reads and checks the file; throws LevelsPackError.
    [[nodiscard]] std::shared_ptr<LevelsPack> Load(const std::filesystem::path& file) const;
    /// Checks catalogue text; `fileName` names it in the messages. Throws LevelsPackError.
    [[nodiscard]] std::shared_ptr<LevelsPack> Parse(std::string_view text, const std::string& fileName) const;

private:
    std::filesystem::path levelsFolder;
};

}  // namespace Lumiro::LevelManagement
