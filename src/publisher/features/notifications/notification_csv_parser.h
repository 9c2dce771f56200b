#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/features/notifications/notification.h"

namespace Korrin::VantorelExternals::Notifications {

/// A notification table that cannot be scheduled: the whole table is refused.
class NotificationTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the remote notification table: a header line, then one line per notification with the
/// weekday, the time of day, the repeat interval, and a title and a body column per language:
///
///     day;time;interval;en_title;en_body;ua_title;ua_body
///     monday;9:30;;Come back!;The race is waiting.;...
///
/// All times are on the device's clock; `now` is handed in.
class NotificationCSVParser {
public:
    static constexpr const char* CSV_LINE_SEPERATOR = "\n";
    static constexpr char CSV_FIELD_SEPERATOR = ';';
    static constexpr int CVS_COLUMN_DAY_INDEX = 0;
    static constexpr int CVS_COLUMN_FIRETIME_INDEX = 1;
    static constexpr int CVS_COLUMN_INTERVAL_INDEX = 2;
    static constexpr char CSV_FIRETIME_SEPERATOR = ':';
    static constexpr char CSV_LANGUAGE_SEPERATOR = '_';
    static constexpr const char* REPEAT_INTERVAL_FORMAT = "d\\:h\\:m";

    NotificationCSVParser() = delete;

    /// The notifications in line order (ids from 1), in `notificationLanguage` when the table has it,
    /// else in English. Nothing when the header names no language or not "en". Throws
    /// NotificationTableError naming the line when a line is unusable (too few fields, a time that is
    /// not whole numbers, an interval off the pattern; an empty line too).
    [[nodiscard]] static std::optional<std::vector<Notification>> ParseNotificationData(
        std::string_view notificationDataContent, std::string_view notificationLanguage,
        device::LocalTime now);

    /// The language codes of a header (fields from the fourth on, each up to its first "_"), in order of
    /// first appearance, without repeats.
    [[nodiscard]] static std::vector<std::string> GetAvailableLanguages(std::string_view header);
    /// Sunday 0 to Saturday 6 for "sunday" ... "saturday" (lower case); today's for any other text.
    [[nodiscard]] static int ParsePlannedDay(std::string_view day, device::LocalTime now);
    /// "d:h:m" (days, hours 0-23, minutes 0-59); one day when empty. Throws NotificationTableError.
    [[nodiscard]] static std::chrono::seconds ParseRepeatInterval(std::string_view interval);
    /// The first fire time: `plannedDay` at the time of day, this week or (when already past today)
    /// next; now plus the repeat interval when the time is empty. Throws NotificationTableError.
    [[nodiscard]] static device::LocalTime ParseFireTime(int plannedDay, std::string_view inputFireTime,
                                                         std::chrono::seconds repeatInterval,
                                                         device::LocalTime now);
};

}  // namespace Korrin::VantorelExternals::Notifications
