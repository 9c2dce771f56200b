#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Lumiro::Utilities {

/// A run's duration, in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Run times as text and back. The saved best time has one form, "{0:D2}:{1:D2}.{2:D3}" of total
/// minutes, seconds and milliseconds (01:05.042; 75:03.120 for 75 minutes); screens show minutes,
/// seconds and hundredths through a format of their own, usually "{0}:{1}:{2}".
class TextFormatUtilities {
public:
    static constexpr const char* DbFormat = "{0:D2}:{1:D2}.{2:D3}";

    /// Total minutes, seconds and hundredths (truncated), each at least two digits, put into
    /// `textFormat` as the arguments {0}, {1} and {2}. Throws std::invalid_argument for a bad format.
    static std::string FormatTime(TimeSpan time, std::string_view textFormat);
    /// The saved best-time form.
    static std::string FormatTimeForDB(TimeSpan time);
    /// Reads "SS", "MM:SS" (two or more digits of total minutes) or "HH:MM:SS" (hours 00-23), each
    /// with an optional ".mmm". False with a zero `result` for anything else. Every text FormatTimeForDB
    /// writes reads back to the same duration, to the millisecond.
    static bool TryParseTime(std::string_view timeString, TimeSpan& result);

    /// A composite format with numbered places: {N} writes argument N with at least `minimumDigits`
    /// digits, {N:Dk} with at least k, {{ and }} are braces. Throws std::invalid_argument for a place it
    /// cannot fill.
    static std::string Composite(std::string_view format, std::span<const std::int64_t> arguments,
                                 int minimumDigits = 1);
};

}  // namespace Lumiro::Utilities
