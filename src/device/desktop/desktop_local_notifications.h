#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "device/local_notifications.h"

namespace device {

/// Local notifications on the desktop: the schedule is kept in a JSON file (usually
/// "notifications.json" in the data folder), rewritten at each change, so it can be looked at; nothing
/// is ever displayed. The permission is granted; no notification opened the app.
class DesktopLocalNotifications final : public LocalNotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    /// Reads the schedule kept in `file`, if there is one.
    explicit DesktopLocalNotifications(std::filesystem::path file);

    [[nodiscard]] bool HasPermission(const std::string&) override { return true; }
    void RequestPermission(const std::string&) override {}
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    [[nodiscard]] NotificationStatus Status(int id) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    [[nodiscard]] std::optional<int> OpenedFromNotification() override { return std::nullopt; }
    [[nodiscard]] LocalTime ToLocal(engine::UtcTime at) override;

    /// The schedule in id order.
    [[nodiscard]] std::vector<LocalNotification> Scheduled() const;
    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    void Load();
    void Write() const;

    std::filesystem::path file;
    std::map<std::string, NotificationChannel> channels;
    std::map<int, LocalNotification> scheduled;
};

}  // namespace device
