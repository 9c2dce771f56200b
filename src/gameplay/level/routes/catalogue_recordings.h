#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lumiro::LevelManagement {

/// Rewrites the "recordings" list of one level in the catalogue's text and leaves every other byte as
/// the designers wrote it (layout, order, spacing). The level is found by its "id" in "levels" (or as
/// "guideLevel"); a level without the member gets one after its last member.
class CatalogueRecordings {
public:
    /// The text with the level's list replaced by `files` (relative to the levels folder). Throws
    /// std::runtime_error naming the level when the text is no catalogue or has no level of that id.
    [[nodiscard]] static std::string Replace(std::string_view text, std::string_view levelId,
                                             const std::vector<std::string>& files);
};

}  // namespace Lumiro::LevelManagement
