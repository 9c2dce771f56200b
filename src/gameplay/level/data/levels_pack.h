#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gameplay/level/data/level_template.h"

namespace Lumiro::LevelManagement {

/// One entry of the pack: a level and whether it is still locked (run time only, never stored; every
/// entry starts locked).
class LevelViewData {
public:
    explicit LevelViewData(std::shared_ptr<const LevelTemplate> levelInfo)
        : levelInfo(std::move(levelInfo)) {}

    [[nodiscard]] const LevelTemplate& LevelInfo() const { return *levelInfo; }
    [[nodiscard]] const std::shared_ptr<const LevelTemplate>& LevelInfoPointer() const { return levelInfo; }
    [[nodiscard]] bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value) { isLocked = value; }

private:
    std::shared_ptr<const LevelTemplate> levelInfo;
    bool isLocked = true;
};

/// The levels in play order and the guided first level. The position in `Levels` is the level index
/// used by the menus, the switcher and the analytics. Made once from the catalogue (see
/// LevelsPackLoader) and shared by every scene of the run; entries keep their place for the whole run.
class LevelsPack {
public:
    LevelsPack(std::vector<LevelViewData> levels, LevelViewData guideLevel, std::string chapterName = {});
    // The index map holds the entries' addresses.
    LevelsPack(const LevelsPack&) = delete;
    LevelsPack& operator=(const LevelsPack&) = delete;

    [[nodiscard]] std::vector<LevelViewData>& Levels() { return levels; }
    [[nodiscard]] const std::vector<LevelViewData>& Levels() const { return levels; }
    [[nodiscard]] LevelViewData& GuideLevel() { return guideLevel; }
    [[nodiscard]] const LevelViewData& GuideLevel() const { return guideLevel; }
    [[nodiscard]] const std::string& ChapterName() const { return chapterName; }
    [[nodiscard]] int Count() const { return static_cast<int>(levels.size()); }

    /// The entry at `index`; std::out_of_range outside the list.
    [[nodiscard]] LevelViewData& GetLevelById(int index) { return levels.at(static_cast<size_t>(index)); }
    [[nodiscard]] const LevelViewData& GetLevelById(int index) const {
        return levels.at(static_cast<size_t>(index));
    }
    /// The entry's index, or -1 when the entry is not one of this pack's.
    [[nodiscard]] int GetLevelId(const LevelViewData& entry) const;
    /// The index of the level with that id, or -1.
    [[nodiscard]] int IndexOfLevelId(std::string_view levelId) const;

private:
    std::vector<LevelViewData> levels;
    LevelViewData guideLevel;
    std::string chapterName;
    std::unordered_map<const LevelViewData*, int> levelsDictionary;
};

}  // namespace Lumiro::LevelManagement
