#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment on the wall clock. The game reads it from Time::UtcNow() and reckons days in UTC, so a
/// daily reset happens at the same moment in every time zone.
using UtcTime = std::chrono::system_clock::time_point;

/// A UTC moment split into its calendar date and time of day.
struct UtcFields {
    int year = 1970;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int nanosecond = 0;

    friend bool operator==(const UtcFields&, const UtcFields&) = default;
};

[[nodiscard]] UtcFields ToFields(UtcTime time);
/// The moment of valid fields (a real date, hour < 24, minute and second < 60); nothing otherwise, or
/// when the moment lies outside what the clock holds (about the years 1678 to 2261).
[[nodiscard]] std::optional<UtcTime> FromFields(const UtcFields& fields);

/// ISO 8601 in UTC with the marker Z: "2024-05-01T00:00:00.0000000Z" with the default 7 fraction digits
/// (0 to 9; 0 leaves out the point).
[[nodiscard]] std::string FormatIso8601(UtcTime time, int fractionDigits = 7);

/// Reads what FormatIso8601 writes, and the usual variants: a date alone ("2024-05-01"), a time without
/// seconds or fraction, a space or 't' for the 'T', a comma for the point, 'z', or an offset (+02:00,
/// -0530, +02) instead of Z; the moment is converted to UTC. A text without a zone is taken as UTC.
/// Nothing for any other text, an impossible date or time, or trailing characters.
[[nodiscard]] std::optional<UtcTime> ParseIso8601(std::string_view text);

/// Midnight UTC at the start of the moment's day.
[[nodiscard]] UtcTime StartOfDay(UtcTime time);
/// Whole calendar days (UTC) from the day of `from` to the day of `to`: 1 from 23:59 to 00:01 the next
/// day, 0 within one day, negative when `to` is on an earlier day.
[[nodiscard]] int DaysBetween(UtcTime from, UtcTime to);
/// The moment's day of the week in UTC (std::chrono::Monday ...).
[[nodiscard]] std::chrono::weekday Weekday(UtcTime time);

/// Whole seconds since 1970-01-01 UTC (rounded down) and back, for compact storage.
[[nodiscard]] std::int64_t ToUnixSeconds(UtcTime time);
[[nodiscard]] UtcTime FromUnixSeconds(std::int64_t seconds);

}  // namespace engine
