#pragma once

#include "publisher/features/notifications/notification.h"

namespace engine {
class Component;
}

namespace Korrin::VantorelExternals::Notifications {

/// The platform side of the local notifications.
class INotificationsProvider {
public:
    virtual ~INotificationsProvider() = default;
    /// Gets the platform ready; `host` is the controller's component, which ends the provider's
    /// subscriptions when it ends.
    virtual void Init(engine::Component& host) = 0;
    virtual void ScheduleNotification(const Notification& notificationData) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace Korrin::VantorelExternals::Notifications
