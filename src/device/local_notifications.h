#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"

namespace device {

/// A moment on the device's own wall clock (its time zone), to the second.
using LocalTime = std::chrono::local_time<std::chrono::seconds>;

/// A channel that notifications are sent on.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  ///< The platform's scale; 3 is its default importance.
};

/// One notification to schedule. A later one with the same id replaces an earlier one.
struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    LocalTime fireTime{};
    std::chrono::seconds repeatInterval{0};  ///< 0: fires once.
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// The device's local-notifications service: it keeps the schedule and shows the reminders when they
/// are due, also while the game is not running. A phone supplies its system's; the desktop keeps the
/// schedule in a file and shows nothing (DesktopLocalNotifications). Main thread only.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// Whether a runtime permission ("android.permission.POST_NOTIFICATIONS") is granted.
    [[nodiscard]] virtual bool HasPermission(const std::string& permission) = 0;
    /// Asks the user for it; the answer comes later and may be no.
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    [[nodiscard]] virtual NotificationStatus Status(int id) = 0;
    /// Cancels one notification, scheduled or on display.
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    /// The notification whose tap opened the app, if one did.
    [[nodiscard]] virtual std::optional<int> OpenedFromNotification() = 0;
    /// The device's wall clock at `at`.
    [[nodiscard]] virtual LocalTime ToLocal(engine::UtcTime at) = 0;

    /// Raised with the id of a notification that arrives while the app runs.
    engine::Signal<int> NotificationReceived;
};

}  // namespace device
