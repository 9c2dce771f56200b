/*
 * Turns the semicolon-separated notification table into Notification values for one language. The
 * header is read first to find which pair of text columns to use; in each later line the interval
 * is worked out before the fire time, since an empty time is filled in from it. Failure has two
 * forms: an empty result for a header without "en", and an exception that drops the lines already
 * read. Nothing is kept between calls.
 */
#include "publisher/features/notifications/notification_csv_parser.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "publisher/features/whole_number.h"

namespace Korrin::VantorelExternals::Notifications {
namespace {

// The parts are views into text and are valid only as long as its storage. Empty fields are kept,
// which holds the columns in place: "monday;9:30;;Hi" gives four parts, the third empty. Even
// empty text gives one part, so front() on the result is valid.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    // Lines are split at "\n" alone, so a table with "\r\n" endings would otherwise keep a "\r" in
    // its last column.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

/// One to `maxDigits` decimal digits, at most `maxValue`.
std::optional<long> Digits(std::string_view text, std::size_t maxDigits, long maxValue) {
    // The length limit comes before the arithmetic and keeps value from overflowing: eight digits
    // reach at most 99,999,999.
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > maxValue) return std::nullopt;
    return value;
}

int Weekday(device::LocalTime t) {
    return static_cast<int>(std::chrono::weekday(std::chrono::floor<std::chrono::days>(t)).c_encoding());
}

}  // namespace

std::vector<std::string> NotificationCSVParser::GetAvailableLanguages(std::string_view header) {
    std::vector<std::string> languages;
    std::vector<std::string_view> fields = Split(WithoutCarriageReturn(header), CSV_FIELD_SEPERATOR);
    for (std::size_t i = CVS_COLUMN_INTERVAL_INDEX + 1; i < fields.size(); ++i) {
        std::string code(fields[i].substr(0, fields[i].find(CSV_LANGUAGE_SEPERATOR)));
        if (std::find(languages.begin(), languages.end(), code) == languages.end()) languages.push_back(code);
    }
    return languages;
}

int NotificationCSVParser::ParsePlannedDay(std::string_view day, device::LocalTime now) {
    static constexpr std::array<std::string_view, 7> names{"sunday",   "monday", "tuesday", "wednesday",
                                                           "thursday", "friday", "saturday"};
    // The array position must match Weekday's numbering (Sunday 0), because ParseFireTime
    // subtracts one from the other.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (day == names[i]) return static_cast<int>(i);
    return Weekday(now);
}

std::chrono::seconds NotificationCSVParser::ParseRepeatInterval(std::string_view interval) {
    using namespace std::chrono;
    if (interval.empty()) return days(1);
    std::vector<std::string_view> parts = Split(interval, ':');
    std::optional<long> d, h, m;
    if (parts.size() == 3) {
        d = Digits(parts[0], 8, 10'675'199);
        h = Digits(parts[1], 2, 23);
        m = Digits(parts[2], 2, 59);
    }
    // A wrong number of parts leaves all three empty and so ends in the same error as a bad digit.
    // "0:12:30" passes and gives 45,000 seconds.
    if (!d || !h || !m)
        throw NotificationTableError(fmt::format(
            "the repeat interval \"{}\" is not days:hours:minutes (hours 0-23, minutes 0-59)", interval));
    return days(*d) + hours(*h) + minutes(*m);
}

device::LocalTime NotificationCSVParser::ParseFireTime(int plannedDay, std::string_view inputFireTime,
                                                       std::chrono::seconds repeatInterval,
                                                       device::LocalTime now) {
    using namespace std::chrono;
    if (inputFireTime.empty()) return now + repeatInterval;
    std::string_view hourText = inputFireTime.substr(0, inputFireTime.find(CSV_FIRETIME_SEPERATOR));
    std::string_view minuteText = inputFireTime.substr(inputFireTime.rfind(CSV_FIRETIME_SEPERATOR) + 1);
    std::optional<int> hour = VantorelSpace::ParseWholeNumber(hourText);
    std::optional<int> minute = VantorelSpace::ParseWholeNumber(minuteText);
    if (!hour || !minute)
        throw NotificationTableError(fmt::format("the time \"{}\" is not hours:minutes", inputFireTime));
    const int today = Weekday(now);
    // Days until the planned weekday, 0 to 6; adding 7 corrects C++'s negative remainder. From
    // Wednesday (3) to Monday (1), -2 % 7 is -2, and adding 7 gives 5.
    const int daysAhead = ((plannedDay - today) % 7 + 7) % 7;
    device::LocalTime fire =
        device::LocalTime(floor<days>(now) + days(daysAhead)) + hours(*hour) + minutes(*minute);
    // A time equal to now stays today; only an earlier one moves a week on. On Monday at 10:00,
    // "9:30" becomes next Monday.
    if (plannedDay == today && fire < now) fire += days(7);
    return fire;
}

std::optional<std::vector<Notification>> NotificationCSVParser::ParseNotificationData(
    std::string_view notificationDataContent, std::string_view notificationLanguage, device::LocalTime now) {
    std::vector<std::string_view> lines = Split(notificationDataContent, CSV_LINE_SEPERATOR[0]);
    std::vector<std::string> languages = GetAvailableLanguages(lines.front());
    auto has = [&](std::string_view code) {
        return std::find(languages.begin(), languages.end(), code) != languages.end();
    };
    if (languages.empty() || !has("en")) return std::nullopt;
    const std::string used(has(notificationLanguage) ? notificationLanguage : "en");
    const auto k =
        static_cast<std::size_t>(std::find(languages.begin(), languages.end(), used) - languages.begin());
    // Each language is taken to hold two adjacent columns, in header order. With "en" then "ua",
    // "ua" has k = 1, so its title is field 5, its body field 6, and a line needs at least 7
    // fields.
    const std::size_t titleIndex = CVS_COLUMN_INTERVAL_INDEX + 1 + 2 * k;
    const std::size_t bodyIndex = titleIndex + 1;

    std::vector<Notification> notifications;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string_view> fields = Split(WithoutCarriageReturn(lines[i]), CSV_FIELD_SEPERATOR);
        if (fields.size() <= bodyIndex)
            throw NotificationTableError(fmt::format("line {} has {} fields; the \"{}\" texts need {}", i + 1,
                                                     fields.size(), used, bodyIndex + 1));
        try {
            Notification n;
            // Ids follow the line's place after the header, so the first is 1 and 0 stays free for
            // the controller's default reminder.
            n.id = static_cast<int>(i);
            const int day = ParsePlannedDay(fields[CVS_COLUMN_DAY_INDEX], now);
            n.interval = ParseRepeatInterval(fields[CVS_COLUMN_INTERVAL_INDEX]);
            n.fireTime = ParseFireTime(day, fields[CVS_COLUMN_FIRETIME_INDEX], n.interval, now);
            n.title = std::string(fields[titleIndex]);
            n.body = std::string(fields[bodyIndex]);
            notifications.push_back(std::move(n));
        } catch (const NotificationTableError& e) {
            throw NotificationTableError(fmt::format("line {}: {}", i + 1, e.what()));
        }
    }
    return notifications;
}

}  // namespace Korrin::VantorelExternals::Notifications
