/*
 * Feeds the game's reminders to the device's notification service under one channel. Init prepares
 * permission, channel and status bar in turn, then listens for arrivals; it has to run before the
 * first ScheduleNotification, because scheduled items refer to the channel registered there.
 * Arrivals and the notification that opened the app go through the same clearing step.
 */
#include "publisher/features/notifications/android_notifications_provider.h"

#include "device/local_notifications.h"
#include "engine/scene/component.h"

namespace Korrin::VantorelExternals::Notifications {

void AndroidNotificationsProvider::Init(engine::Component& host) {
    RequestPermission();
    SetChannel();
    RemoveNotificationFromStatusBar();
    // The handler captures this, so the connection is kept in a member beside the data it uses.
    received =
        service.NotificationReceived.Connect(host, [this](int id) { CancelDeliveredNotification(id); });
}

void AndroidNotificationsProvider::RequestPermission() {
    if (!service.HasPermission(Permission)) service.RequestPermission(Permission);
}

void AndroidNotificationsProvider::SetChannel() {
    device::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = 3;
    service.RegisterChannel(channel);
}

void AndroidNotificationsProvider::RemoveNotificationFromStatusBar() {
    if (std::optional<int> opened = service.OpenedFromNotification()) CancelDeliveredNotification(*opened);
}

void AndroidNotificationsProvider::CancelDeliveredNotification(int notificationId) {
    // Cancels only what the service reports as delivered; an id in another status is left alone.
    if (service.Status(notificationId) == device::NotificationStatus::Delivered)
        service.Cancel(notificationId);
}

void AndroidNotificationsProvider::ScheduleNotification(const Notification& n) {
    device::LocalNotification scheduled;
    scheduled.id = n.id;
    scheduled.channelId = ChannelId;
    scheduled.title = n.title;
    scheduled.text = n.body;
    scheduled.fireTime = n.fireTime;
    scheduled.repeatInterval = n.interval;
    service.Schedule(scheduled);
}

void AndroidNotificationsProvider::CancelAllScheduledNotifications() {
    service.CancelAllScheduled();
}

}  // namespace Korrin::VantorelExternals::Notifications
