#pragma once

#include "engine/core/signal.h"
#include "publisher/features/notifications/notifications_provider.h"

namespace device {
class LocalNotifications;
}

namespace Korrin::VantorelExternals::Notifications {

/// Local notifications over the device's notifications service: one channel, the runtime permission
/// asked for (the answer is not awaited), and a delivered notification cleared when it arrives while
/// the game runs or when it opened the app. The service must outlive the provider.
class AndroidNotificationsProvider final : public INotificationsProvider {
public:
    static constexpr const char* ChannelId = "schedule_channel_id";
    static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";

    explicit AndroidNotificationsProvider(device::LocalNotifications& service) : service(service) {}

    void Init(engine::Component& host) override;
    void ScheduleNotification(const Notification& notificationData) override;
    void CancelAllScheduledNotifications() override;

    void RequestPermission();
    void SetChannel();
    void RemoveNotificationFromStatusBar();
    void CancelDeliveredNotification(int notificationId);

private:
    device::LocalNotifications& service;
    engine::ScopedConnection received;
};

}  // namespace Korrin::VantorelExternals::Notifications
