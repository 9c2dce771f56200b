/*
 * Turns a duration into text and reads such text back, in whole-number arithmetic throughout. Both
 * formatters cut the duration with Split and hand three numbers to Composite, the one place that
 * knows the placeholder syntax; they differ in the last number, hundredths or milliseconds, and in
 * where the padding comes from. Parsing shares only ReadField and the tick constants with them.
 * Bad input ends differently on the two sides: Composite throws, while TryParseTime returns false.
 */
#include "foundation/utilities/text_format_utilities.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace Lumiro::Utilities {

namespace {

constexpr std::int64_t TicksPerMillisecond = 10'000;
constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;

struct Parts {
    std::int64_t totalMinutes, seconds, milliseconds;
};

// Minutes are not wrapped at the hour. For 65.042 s, 650,420,000 ticks give 1 minute, 65 % 60 = 5
// seconds and 65,042 % 1000 = 42 milliseconds.
Parts Split(TimeSpan time) {
    std::int64_t ticks = time.count();
    return {ticks / TicksPerMinute, (ticks / TicksPerSecond) % 60, (ticks / TicksPerMillisecond) % 1000};
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

/// Digits only, at most nine of them (so that it fits and a minute count stays sane).
bool ReadField(std::string_view s, std::int64_t& value) {
    // Signs, spaces and empty fields are refused here, and a refused field leaves value as it was.
    // With nine digits at most from_chars cannot overflow, so its result needs no check.
    if (!AllDigits(s) || s.size() > 9) return false;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return true;
}

}  // namespace

std::string TextFormatUtilities::Composite(std::string_view format, std::span<const std::int64_t> arguments,
                                           int minimumDigits) {
    std::string out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            // A doubled brace is written once; a single one outside a place is written as it
            // stands.
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = format.find('}', i);
        if (close == std::string_view::npos)
            throw std::invalid_argument(fmt::format("unclosed place in format \"{}\"", format));
        std::string_view place = format.substr(i + 1, close - i - 1);
        // Without a colon find gives npos and the index is the whole place, which leaves spec
        // empty. "0:D2" splits into "0" and "D2".
        std::string_view index = place.substr(0, place.find(':'));
        std::string_view spec =
            index.size() < place.size() ? place.substr(index.size() + 1) : std::string_view{};
        std::int64_t n = 0;
        if (!ReadField(index, n) || n >= static_cast<std::int64_t>(arguments.size()))
            throw std::invalid_argument(
                fmt::format("no argument for {{{}}} in format \"{}\"", place, format));
        // The caller's minimum holds for a place without a spec; a number after D replaces it.
        std::int64_t width = minimumDigits;
        if (!spec.empty() &&
            !((spec[0] == 'D' || spec[0] == 'd') && (spec.size() == 1 || ReadField(spec.substr(1), width))))
            throw std::invalid_argument(fmt::format("unknown place {{{}}} in format \"{}\"", place, format));
        // A bare D means one digit, even when minimumDigits is larger.
        if (spec.size() == 1) width = 1;
        std::int64_t value = arguments[static_cast<size_t>(n)];
        std::string digits = std::to_string(value < 0 ? -value : value);
        // The sign goes before the zeros and does not count towards the width: -5 at width 2
        // becomes -05.
        if (value < 0) out += '-';
        if (static_cast<std::int64_t>(digits.size()) < width)
            out.append(static_cast<size_t>(width) - digits.size(), '0');
        out += digits;
        // Continues at the closing brace, which the loop's own increment then steps over.
        i = close;
    }
    return out;
}

std::string TextFormatUtilities::FormatTime(TimeSpan time, std::string_view textFormat) {
    Parts p = Split(time);
    // Dividing truncates, so 999 ms becomes 99 and the field never grows to 100.
    std::array<std::int64_t, 3> values{p.totalMinutes, p.seconds, p.milliseconds / 10};
    return Composite(textFormat, values, 2);
}

std::string TextFormatUtilities::FormatTimeForDB(TimeSpan time) {
    Parts p = Split(time);
    std::array<std::int64_t, 3> values{p.totalMinutes, p.seconds, p.milliseconds};
    return Composite(DbFormat, values);
}

bool TextFormatUtilities::TryParseTime(std::string_view text, TimeSpan& result) {
    result = TimeSpan::zero();
    if (text.empty()) return false;
    std::int64_t milliseconds = 0;
    // The fraction is cut off first so that the colon split sees whole fields only. Exactly three
    // digits are required, which lets them count as milliseconds unscaled; ".5" is refused.
    if (size_t dot = text.find('.'); dot != std::string_view::npos) {
        std::string_view fraction = text.substr(dot + 1);
        if (fraction.size() != 3 || !ReadField(fraction, milliseconds)) return false;
        text = text.substr(0, dot);
    }
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        size_t colon = text.find(':', start);
        // A count of npos takes the rest of the text, so the last field needs no case of its own.
        fields.push_back(text.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    std::int64_t hours = 0, minutes = 0, seconds = 0;
    switch (fields.size()) {
        case 1:
            if (fields[0].size() != 2 || !ReadField(fields[0], seconds)) return false;
            break;
        case 2:
            // Minutes may pass 59 here because the saved form holds total minutes: 75:03 is 4503
            // seconds.
            if (fields[0].size() < 2 || !ReadField(fields[0], minutes)) return false;
            if (fields[1].size() != 2 || !ReadField(fields[1], seconds)) return false;
            break;
        case 3:
            for (const auto& f : fields)
                if (f.size() != 2) return false;
            if (!ReadField(fields[0], hours) || !ReadField(fields[1], minutes) ||
                !ReadField(fields[2], seconds))
                return false;
            if (hours > 23 || minutes > 59) return false;
            break;
        default:
            return false;
    }
    if (seconds > 59) return false;
    // "01:05.042" gives 65 x 10,000,000 + 42 x 10,000 = 650,420,000 ticks.
    result = TimeSpan(((hours * 60 + minutes) * 60 + seconds) * TicksPerSecond +
                      milliseconds * TicksPerMillisecond);
    return true;
}

}  // namespace Lumiro::Utilities
