#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace VantorelSpace {
class VantorelFeatures;
}

namespace Korrin::VantorelExternals::Notifications {

/// Local reminder notifications: every start cancels what was scheduled before, then, once the kit is
/// ready and the remote game configuration switches them on (NotificationEnabled), schedules its
/// notification table in the device's language, or one default daily reminder when the table gives
/// nothing usable. A table with an unusable line schedules nothing.
///
/// A component on "[NotificationsController]" (kept across scene changes), made by Initialize after
/// the first scene has loaded; the static operations reach the current VantorelFeatures.
class NotificationsController final : public engine::Component {
public:
    static constexpr const char* ObjectName = "[NotificationsController]";
    static constexpr int DefaultNotificationId = 0;

    explicit NotificationsController(VantorelSpace::VantorelFeatures& features) : features(&features) {}
    void Detach() { features = nullptr; }

    /// The run-on-load hook: installs the provider, makes the controller's object and cancels every
    /// notification scheduled before.
    static void Initialize();
    /// The device's language as a table code ("en", "ua", "jp", ...); English when it is not in the
    /// table or cannot be told.
    [[nodiscard]] static std::string GetNotificationLanguage();
    /// Schedules the table (or the default reminder when it names no language or not "en"); a missing
    /// table schedules nothing.
    static void ScheduleDailyNotifications(const std::optional<std::string>& notificationDataContent,
                                           std::string_view notificationLanguage);
    /// Id 0, first at 12:00 tomorrow, every 24 hours.
    static void ScheduleDefaultDailyNotification();

protected:
    void OnStart() override;

private:
    engine::Task<> StartRoutine();

    VantorelSpace::VantorelFeatures* features;
};

}  // namespace Korrin::VantorelExternals::Notifications
