/*
 * Keeps a map from each entry's address to its index, so an entry can be turned back into its
 * position without a search.
 */
#include "gameplay/level/data/levels_pack.h"

namespace Lumiro::LevelManagement {

LevelsPack::LevelsPack(std::vector<LevelViewData> levels, LevelViewData guideLevel, std::string chapterName)
    : levels(std::move(levels)), guideLevel(std::move(guideLevel)), chapterName(std::move(chapterName)) {
    // `this->` is needed: the plain name is the parameter, already moved from. The addresses hold
    // only while the vector never grows, shrinks or reorders.
    for (size_t i = 0; i < this->levels.size(); ++i) levelsDictionary[&this->levels[i]] = static_cast<int>(i);
}

// Matches by address, not content, so a copy of an entry gives -1, and so does the guided level,
// which is not in the list.
int LevelsPack::GetLevelId(const LevelViewData& entry) const {
    auto found = levelsDictionary.find(&entry);
    return found == levelsDictionary.end() ? -1 : found->second;
}

int LevelsPack::IndexOfLevelId(std::string_view levelId) const {
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].LevelInfo().levelId == levelId) return static_cast<int>(i);
    return -1;
}

}  // namespace Lumiro::LevelManagement
