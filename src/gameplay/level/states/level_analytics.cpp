/*
 * Passes level events on unchanged to the publisher kit, and formats the durations that the finish
 * events carry as text.
 */
#include "gameplay/level/states/level_analytics.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>

#include "publisher/core/vantorel.h"

namespace Lumiro::LevelManagement {

void VantorelLevelAnalytics::LevelStart(int level, std::string_view context) {
    Vantorel::LevelStart(level, context);
}

void VantorelLevelAnalytics::LevelComplete(int level, std::string_view context) {
    Vantorel::LevelComplete(level, context);
}

std::string LevelAnalytics::TimeSpanText(Utilities::TimeSpan time) {
    std::int64_t ticks = time.count();
    std::string sign = ticks < 0 ? "-" : "";
    // The sign is split off first, so the divisions and remainders below work on a magnitude. With
    // 10,000,000 ticks per second, 652,490,000 ticks give 65 seconds and a fraction of 2,490,000,
    // written "00:01:05.2490000".
    std::uint64_t t = static_cast<std::uint64_t>(std::llabs(ticks));
    constexpr std::uint64_t perSecond = 10'000'000;
    std::uint64_t fraction = t % perSecond;
    std::uint64_t seconds = t / perSecond;
    std::uint64_t days = seconds / 86400;
    std::string text = sign;
    if (days > 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

}  // namespace Lumiro::LevelManagement
