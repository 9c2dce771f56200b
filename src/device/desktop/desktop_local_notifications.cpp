/*
 * Keeps the reminder schedule in memory and mirrors it to a JSON file. The constructor loads the
 * scheduled entries; after that, each change to the two maps rewrites the whole document through
 * Write. Fire times are stored as local wall-clock text without a zone, so FormatLocal and
 * ParseLocal must stay each other's inverse.
 */
#include "device/desktop/desktop_local_notifications.h"

#include <time.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/file_io.h"

namespace device {
namespace {

// Splits the time into a calendar day and the time within it, giving text such as
// "2024-03-05T07:08:09". Flooring, unlike truncation, keeps the time of day positive for dates
// before 1970 too.
std::string FormatLocal(LocalTime t) {
    auto day = std::chrono::floor<std::chrono::days>(t);
    std::chrono::year_month_day date{day};
    std::chrono::hh_mm_ss<std::chrono::seconds> time{t - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<LocalTime> ParseLocal(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // All six numbers must be read: "2024-03-05" yields only three and is refused. Text after the
    // seconds is ignored.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                     std::chrono::day(static_cast<unsigned>(d))};
    // Refuses dates the calendar does not have, such as 2023-02-30, before they are turned into a
    // day count.
    if (!date.ok()) return std::nullopt;
    return LocalTime(std::chrono::local_days(date)) + std::chrono::hours(h) + std::chrono::minutes(mi) +
           std::chrono::seconds(s);
}

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(std::filesystem::path f) : file(std::move(f)) {
    Load();
}

void DesktopLocalNotifications::Load() {
    std::error_code missing;
    // The overload with an error code does not throw. A missing file is the normal first run, so
    // it passes without a warning.
    if (!std::filesystem::exists(file, missing)) return;
    auto text = engine::ReadFile(file);
    std::optional<engine::Json> document;
    if (text) document = engine::ParseJson(*text);
    // Covers a failed read, text that is not JSON and JSON that is not an object. The file itself
    // stays as it is until the next change rewrites it.
    if (!document || !document->is_object()) {
        engine::Log::Warning("Notifications: {} cannot be read; starting with an empty schedule",
                             file.string());
        return;
    }
    if (const engine::Json* list = engine::FindMember(*document, "scheduled"); list && list->is_array()) {
        for (const engine::Json& entry : *list) {
            if (!entry.is_object()) continue;
            LocalNotification n;
            n.id = static_cast<int>(engine::GetInt(entry, "id", 0));
            n.channelId = engine::GetString(entry, "channel", "");
            n.title = engine::GetString(entry, "title", "");
            n.text = engine::GetString(entry, "text", "");
            n.repeatInterval = std::chrono::seconds(engine::GetInt(entry, "repeatSeconds", 0));
            auto at = ParseLocal(engine::GetString(entry, "fireTime", ""));
            // An entry without a readable time is dropped, and the rest of the list still loads.
            if (!at) continue;
            n.fireTime = *at;
            // When the file repeats an id, the later entry wins. An entry without an id is stored
            // under 0.
            scheduled[n.id] = n;
        }
    }
}

void DesktopLocalNotifications::Write() const {
    engine::Json document = engine::Json::object();
    document["about"] =
        "Reminders the game has scheduled. The desktop keeps them here and does not display them.";
    engine::Json channelList = engine::Json::array();
    for (const auto& [id, channel] : channels) {
        engine::Json c = engine::Json::object();
        c["id"] = channel.id;
        c["name"] = channel.name;
        c["description"] = channel.description;
        c["importance"] = channel.importance;
        channelList.push_back(std::move(c));
    }
    document["channels"] = std::move(channelList);
    engine::Json list = engine::Json::array();
    // The map iterates in id order, so an unchanged schedule gives the same list each time.
    for (const auto& [id, n] : scheduled) {
        engine::Json e = engine::Json::object();
        e["id"] = n.id;
        e["channel"] = n.channelId;
        e["title"] = n.title;
        e["text"] = n.text;
        e["fireTime"] = FormatLocal(n.fireTime);
        // Written in whole seconds, the unit Load reads back: a daily reminder has 86400.
        e["repeatSeconds"] = static_cast<std::int64_t>(n.repeatInterval.count());
        list.push_back(std::move(e));
    }
    document["scheduled"] = std::move(list);
    // A failed write is only logged. The schedule in memory stays valid, and the next change tries
    // to write all of it again.
    if (auto written = engine::WriteFileAtomically(file, engine::DumpJsonPretty(document) + "\n"); !written)
        engine::Log::Warning("Notifications: writing {}: {}", file.string(), written.Error());
}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels[channel.id] = channel;
    Write();
}

void DesktopLocalNotifications::Schedule(const LocalNotification& notification) {
    // Scheduling an id that is already present replaces that reminder.
    scheduled[notification.id] = notification;
    Write();
}

NotificationStatus DesktopLocalNotifications::Status(int id) {
    // Nothing here removes an entry when its fire time passes, so a past reminder still answers
    // Scheduled until it is cancelled.
    return scheduled.contains(id) ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
}

void DesktopLocalNotifications::Cancel(int id) {
    // Cancelling an unknown id leaves the file untouched.
    if (scheduled.erase(id) > 0) Write();
}

void DesktopLocalNotifications::CancelAllScheduled() {
    scheduled.clear();
    Write();
}

LocalTime DesktopLocalNotifications::ToLocal(engine::UtcTime at) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(at);
    const time_t t = std::chrono::system_clock::to_time_t(seconds);
    tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the zone's offset east of UTC in seconds at that very instant, daylight saving
    // included. With an offset of 7200, 12:00 UTC becomes 14:00 local.
    return LocalTime(seconds.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

std::vector<LocalNotification> DesktopLocalNotifications::Scheduled() const {
    std::vector<LocalNotification> list;
    for (const auto& [id, n] : scheduled) list.push_back(n);
    return list;
}

}  // namespace device
