#pragma once

#include <chrono>
#include <string>

#include "device/local_notifications.h"

namespace Korrin::VantorelExternals::Notifications {

/// One reminder. `id` is also the platform's id: a later notification with the same id replaces it.
struct Notification {
    int id = 0;
    device::LocalTime fireTime{};      ///< The first time it fires, on the device's clock.
    std::chrono::seconds interval{0};  ///< The repeat interval.
    std::string title;
    std::string body;

    friend bool operator==(const Notification&, const Notification&) = default;
};

}  // namespace Korrin::VantorelExternals::Notifications
