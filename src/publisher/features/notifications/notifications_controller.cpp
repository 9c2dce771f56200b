/*
 * Renews the local reminders on each start of the game. Initialize publishes the provider, creates
 * the controller object and then clears old schedules; the controller's start routine later waits
 * for the manager and, if the remote configuration allows it, passes the table and a language code
 * to the parser. The parser's result decides between the table's rows, a default reminder and
 * nothing. The static methods work on the current VantorelFeatures and do no scheduling when there
 * is none.
 */
#include "publisher/features/notifications/notifications_controller.h"

#include <chrono>
#include <memory>

#include "device/local_notifications.h"
#include "device/platform.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_languages.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/features/notifications/android_notifications_provider.h"
#include "publisher/features/notifications/notification_csv_parser.h"
#include "publisher/features/vantorel_features.h"

namespace Korrin::VantorelExternals::Notifications {
namespace {

using VantorelSpace::VantorelFeatures;

// Puts the engine's UTC time on the device's clock, the one the table's times are written for.
device::LocalTime Now(VantorelFeatures& features) {
    return features.Notifications().ToLocal(features.Kit().GetEngine().GetTime().UtcNow());
}

}  // namespace

void NotificationsController::Initialize() {
    VantorelFeatures* features = VantorelFeatures::Current();
    if (!features) return;
    auto provider = std::make_shared<AndroidNotificationsProvider>(features->Notifications());
    features->notificationsProvider = provider;
    engine::Object& o = features->Kit().GetEngine().GetWorld().PersistentScene().CreateObject(ObjectName);
    NotificationsController& controller = o.Add<NotificationsController>(*features);
    features->notificationsController = &controller;
    provider->Init(controller);
    // Scheduling replaces a reminder only under the same id, so rows of a longer, earlier table
    // would otherwise stay. This also clears them when the remote configuration has switched
    // notifications off.
    provider->CancelAllScheduledNotifications();
}

void NotificationsController::OnStart() {
    // The base class has to be named: this class's own StartRoutine hides the inherited one that
    // takes a task.
    engine::Component::StartRoutine(StartRoutine(), "notifications start-up");
}

engine::Task<> NotificationsController::StartRoutine() {
    // The null test covers Detach, which clears features while the routine may still be waiting;
    // the condition then reads as not ready.
    auto ready = engine::WaitUntil([this] { return features && features->Kit().Manager().initialized; });
    co_await ready;
    const RemoteGameConfig& config = features->Kit().Manager().remoteConfig;
    if (config.NotificationEnabled)
        ScheduleDailyNotifications(config.NotificationData, GetNotificationLanguage());
}

std::string NotificationsController::GetNotificationLanguage() {
    VantorelFeatures* features = VantorelFeatures::Current();
    if (!features) return "en";
    std::string name;
    try {
        name = features->Kit().Devices().platform.SystemLanguage();
    } catch (const std::exception& e) {
        engine::Log::Warning("Notifications: the system language is not known ({}); using English", e.what());
    }
    using VantorelSpace::VantorelLanguages;
    // The returned codes must equal the header's prefixes letter for letter, since the parser
    // compares plain text and uses English for a code it does not find. Some differ from the ISO
    // codes ("ua", "jp", "sp"), so replacing them with "uk", "ja", "es" would lose those columns.
    switch (VantorelSpace::LanguageFromName(name).value_or(VantorelLanguages::Unknown)) {
        case VantorelLanguages::Ukrainian:
            return "ua";
        case VantorelLanguages::Arabic:
            return "ar";
        case VantorelLanguages::German:
            return "de";
        case VantorelLanguages::French:
            return "fr";
        case VantorelLanguages::Italian:
            return "it";
        case VantorelLanguages::Japanese:
            return "jp";
        case VantorelLanguages::Korean:
            return "ko";
        case VantorelLanguages::Portuguese:
            return "pt";
        case VantorelLanguages::Spanish:
            return "sp";
        case VantorelLanguages::Turkish:
            return "tr";
        case VantorelLanguages::Chinese:
        case VantorelLanguages::ChineseSimplified:
        case VantorelLanguages::ChineseTraditional:
            return "zh";
        case VantorelLanguages::Hindi:
            return "hi";
        default:
            return "en";  // English, and every language the table lacks (Russian too).
    }
}

void NotificationsController::ScheduleDailyNotifications(
    const std::optional<std::string>& notificationDataContent, std::string_view notificationLanguage) {
    VantorelFeatures* features = VantorelFeatures::Current();
    if (!features || !features->notificationsProvider || !notificationDataContent) return;
    std::optional<std::vector<Notification>> notifications;
    // The whole table is parsed before the first reminder is scheduled, so a bad last line cannot
    // leave half a table active.
    try {
        notifications = NotificationCSVParser::ParseNotificationData(*notificationDataContent,
                                                                     notificationLanguage, Now(*features));
    } catch (const NotificationTableError& e) {
        engine::Log::Warning("Notifications: the notification table is refused, nothing is scheduled: {}",
                             e.what());
        return;
    }
    if (!notifications) {
        ScheduleDefaultDailyNotification();
        return;
    }
    for (const Notification& n : *notifications) features->notificationsProvider->ScheduleNotification(n);
}

void NotificationsController::ScheduleDefaultDailyNotification() {
    VantorelFeatures* features = VantorelFeatures::Current();
    if (!features || !features->notificationsProvider) return;
    using namespace std::chrono;
    const device::LocalTime now = Now(*features);
    Notification n;
    n.id = DefaultNotificationId;
    // Cutting now down to midnight first makes the result independent of the time of day: from
    // Tuesday 18:40 it gives Wednesday 12:00. The first reminder is thus more than 12 and at most
    // 36 hours away.
    n.fireTime = device::LocalTime(floor<days>(now) + days(1)) + hours(12);
    n.interval = hours(24);
    n.title = "\xF0\x9F\x98\xA2 We Miss You!";
    n.body = "Come back and continue the fun! \xF0\x9F\x8E\x89";
    features->notificationsProvider->ScheduleNotification(n);
}

}  // namespace Korrin::VantorelExternals::Notifications
