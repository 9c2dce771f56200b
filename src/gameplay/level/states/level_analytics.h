#pragma once

#include <string>
#include <string_view>

#include "foundation/utilities/text_format_utilities.h"

namespace Lumiro::LevelManagement {

/// The analytics numbers of the levels: a regular level is its index plus two in both its start and
/// its completion events (the guided level completes as 1 and sends no start).
struct LevelAnalytics {
    static constexpr int GuideLevelNumber = 1;
    [[nodiscard]] static constexpr int RegularLevelNumber(int levelIndex) { return levelIndex + 2; }
    /// A duration in the standard text form: "[-][d.]hh:mm:ss[.fffffff]" ("00:01:05.2490000").
    [[nodiscard]] static std::string TimeSpanText(Utilities::TimeSpan time);
};

/// Where the level's progress events go: the publisher kit (VantorelLevelAnalytics) unless the scene's
/// container binds another (tests).
class ILevelAnalytics {
public:
    virtual ~ILevelAnalytics() = default;
    virtual void LevelStart(int level, std::string_view context) = 0;
    virtual void LevelComplete(int level, std::string_view context) = 0;
};

class VantorelLevelAnalytics final : public ILevelAnalytics {
public:
    void LevelStart(int level, std::string_view context) override;
    void LevelComplete(int level, std::string_view context) override;
};

}  // namespace Lumiro::LevelManagement
