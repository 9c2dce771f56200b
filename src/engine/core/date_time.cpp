/*
 * Converts moments of the system clock to and from calendar fields, ISO 8601 text and Unix
 * seconds, all in UTC. Formatting goes through ToFields; parsing collects fields with a small
 * cursor and leaves the checks of date, time and range to FromFields before it applies the zone
 * offset. Days and Unix seconds are rounded down, not towards zero, so moments before 1970 fall in
 * the right day.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

namespace engine {
namespace {

using namespace std::chrono;

/// A cursor over the text being parsed.
struct Reader {
    std::string_view text;
    size_t at = 0;

    [[nodiscard]] bool Done() const { return at >= text.size(); }
    // Gives '\0' at the end of the text, so Accept needs no bounds check of its own as long as it
    // is not asked for '\0'.
    [[nodiscard]] char Peek() const { return Done() ? '\0' : text[at]; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    /// Exactly `count` digits.
    bool Digits(size_t count, int& value) {
        // On failure neither the position nor value changes.
        if (at + count > text.size()) return false;
        int v = 0;
        for (size_t i = 0; i < count; ++i) {
            char c = text[at + i];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        at += count;
        value = v;
        return true;
    }
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

UtcFields ToFields(UtcTime time) {
    // One hour before 1970 lies in day -1 with 23 hours left over; rounding towards zero would
    // give day 0 and a negative hour.
    auto day = floor<days>(time);
    year_month_day date{day};
    auto ofDay = time - day;
    auto secondsOfDay = duration_cast<seconds>(ofDay);
    UtcFields f;
    f.year = static_cast<int>(date.year());
    f.month = static_cast<int>(static_cast<unsigned>(date.month()));
    f.day = static_cast<int>(static_cast<unsigned>(date.day()));
    f.hour = static_cast<int>(secondsOfDay.count() / 3600);
    // 45296 seconds are 754 whole minutes, and 754 % 60 = 34, giving 12:34:56.
    f.minute = static_cast<int>(secondsOfDay.count() / 60 % 60);
    f.second = static_cast<int>(secondsOfDay.count() % 60);
    f.nanosecond = static_cast<int>(duration_cast<nanoseconds>(ofDay - secondsOfDay).count());
    return f;
}

std::optional<UtcTime> FromFields(const UtcFields& f) {
    year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month)},
                        day{static_cast<unsigned>(f.day)}};
    // The year is tested as an int because a chrono year has a much smaller range. ok() also
    // refuses days a month does not have, such as 29 February 2023.
    if (f.year < -30000 || f.year > 30000 || !date.ok()) return std::nullopt;
    if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59)
        return std::nullopt;
    if (f.nanosecond < 0 || f.nanosecond > 999'999'999) return std::nullopt;
    // Check the range in seconds first: the clock's nanosecond count holds only about +-292 years.
    std::int64_t secondsSinceEpoch =
        static_cast<std::int64_t>(sys_days{date}.time_since_epoch().count()) * 86400 +
        std::int64_t{f.hour} * 3600 + std::int64_t{f.minute} * 60 + f.second;
    // One second short of the maximum leaves room for the nanoseconds added afterwards.
    constexpr std::int64_t limit = duration_cast<seconds>(system_clock::duration::max()).count() - 1;
    if (secondsSinceEpoch > limit || secondsSinceEpoch < -limit) return std::nullopt;
    return UtcTime{
        duration_cast<system_clock::duration>(seconds{secondsSinceEpoch} + nanoseconds{f.nanosecond})};
}

std::string FormatIso8601(UtcTime time, int fractionDigits) {
    UtcFields f = ToFields(time);
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour,
                                  f.minute, f.second);
    if (fractionDigits > 0) {
        if (fractionDigits > 9) fractionDigits = 9;
        int fraction = f.nanosecond;
        // Digits are cut, not rounded, so 999999999 ns with 3 digits stays .999 and does not carry
        // into the seconds. The padding below keeps leading zeros: 5000000 ns gives .005.
        for (int i = fractionDigits; i < 9; ++i) fraction /= 10;
        out += fmt::format(".{:0{}}", fraction, fractionDigits);
    }
    out += 'Z';
    return out;
}

std::optional<UtcTime> ParseIso8601(std::string_view text) {
    Reader r{text};
    UtcFields f;
    if (!r.Digits(4, f.year) || !r.Accept('-') || !r.Digits(2, f.month) || !r.Accept('-') ||
        !r.Digits(2, f.day))
        return std::nullopt;
    int offsetMinutes = 0;
    // A date alone skips all of this and keeps the zero time of day.
    if (!r.Done()) {
        if (!r.Accept('T') && !r.Accept('t') && !r.Accept(' ')) return std::nullopt;
        if (!r.Digits(2, f.hour) || !r.Accept(':') || !r.Digits(2, f.minute)) return std::nullopt;
        if (r.Accept(':')) {
            if (!r.Digits(2, f.second)) return std::nullopt;
            if (r.Accept('.') || r.Accept(',')) {
                if (!IsDigit(r.Peek())) return std::nullopt;
                // The first fraction digit is worth 100 million nanoseconds, so ".25" adds
                // 200000000 and 50000000. After nine digits the scale is 0.
                int scale = 100'000'000;
                while (IsDigit(r.Peek())) {
                    f.nanosecond += (r.Peek() - '0') * scale;  // digits past the ninth are dropped
                    scale /= 10;
                    ++r.at;
                }
            }
        }
        // The marker changes nothing, since the offset is already 0; it only has to be consumed so
        // that the check for trailing characters passes.
        if (r.Accept('Z') || r.Accept('z')) {
        } else if (r.Peek() == '+' || r.Peek() == '-') {
            int sign = r.Peek() == '-' ? -1 : 1;
            ++r.at;
            int hours = 0, minutes = 0;
            if (!r.Digits(2, hours)) return std::nullopt;
            if (!r.Done()) {
                // The colon is optional, so its result is ignored: "+0530" and "+05:30" both give
                // 330 minutes, while "+05:" fails for lack of digits.
                r.Accept(':');
                if (!r.Digits(2, minutes)) return std::nullopt;
            }
            if (hours > 23 || minutes > 59) return std::nullopt;
            offsetMinutes = sign * (hours * 60 + minutes);
        }
        if (!r.Done()) return std::nullopt;
    }
    auto local = FromFields(f);
    if (!local) return std::nullopt;
    // 10:00+02:00 is 08:00 UTC.
    return *local - minutes{offsetMinutes};
}

UtcTime StartOfDay(UtcTime time) {
    return UtcTime{floor<days>(time).time_since_epoch()};
}

int DaysBetween(UtcTime from, UtcTime to) {
    // Both moments are rounded to their day before subtracting; the two minutes from 23:59 to
    // 00:01 would otherwise count as 0 days.
    return static_cast<int>((floor<days>(to) - floor<days>(from)).count());
}

std::chrono::weekday Weekday(UtcTime time) {
    return weekday{floor<days>(time)};
}

std::int64_t ToUnixSeconds(UtcTime time) {
    // Half a second before 1970 gives -1, not 0.
    return floor<seconds>(time.time_since_epoch()).count();
}

UtcTime FromUnixSeconds(std::int64_t value) {
    // The fraction dropped by ToUnixSeconds does not come back: 1.9 seconds is stored as 1 and
    // returns as exactly 1.
    return UtcTime{duration_cast<system_clock::duration>(seconds{value})};
}

}  // namespace engine
