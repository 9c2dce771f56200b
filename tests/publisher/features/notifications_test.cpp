// Local notifications: the table, the fire times, the language, and the controller's start.

#include <gtest/gtest.h>

#include "features_fixture.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/features/notifications/notification_csv_parser.h"
#include "publisher/features/notifications/notifications_controller.h"

namespace features_test {
namespace {

using namespace std::chrono;
using Korrin::VantorelExternals::Notifications::Notification;
using Korrin::VantorelExternals::Notifications::NotificationCSVParser;
using Korrin::VantorelExternals::Notifications::NotificationsController;
using Korrin::VantorelExternals::Notifications::NotificationTableError;

// Three fixed columns, then a title and a body for each language.
constexpr const char* Header = "day;time;interval;en_title;en_body;ua_title;ua_body";

// 2024-05-06 is a Monday.
const device::LocalTime MondayTen = At(2024, 5, 6, 10, 0);

// Each line is parsed against a given local time, so the results don't depend on the machine's
// clock. An empty interval means one day. "1:2:30" reads as days, hours and minutes: 24 + 2 hours
// and 30 minutes, or 26:30. Without a time of day the weekday plays no part: the fire time is now
// plus the interval, so Monday 10:00 becomes Tuesday 12:30. For "sunday;25:00" the 25 hours count
// from midnight of Sunday the 12th and end at 01:00 on the 13th.
TEST(NotificationCSVParserTest, FireTimesFollowTheWeekdayTheTimeAndTheInterval) {
    struct Case {
        const char* line;
        device::LocalTime now;
        device::LocalTime fire;
        seconds interval;
    };
    const Case cases[] = {
        {"monday;9:30;;T;B;t;b", MondayTen, At(2024, 5, 13, 9, 30), days(1)},  // already past: next week
        {"monday;9:30;;T;B;t;b", At(2024, 5, 6, 9, 0), At(2024, 5, 6, 9, 30), days(1)},
        {"Monday;9:30;;T;B;t;b", At(2024, 5, 8, 8, 0), At(2024, 5, 8, 9, 30), days(1)},  // a capital: today
        {"friday;7:05;2:0:0;T;B;t;b", MondayTen, At(2024, 5, 10, 7, 5), days(2)},
        {"sunday;25:00;;T;B;t;b", MondayTen, At(2024, 5, 13, 1, 0), days(1)},  // hours run into the next day
        {"tuesday;;;T;B;t;b", MondayTen, MondayTen + days(1), days(1)},  // no time: one interval from now
        {"tuesday;;1:2:30;T;B;t;b", MondayTen, MondayTen + hours(26) + minutes(30), hours(26) + minutes(30)},
        {"monday;18;;T;B;t;b", MondayTen, At(2024, 5, 6, 18, 18), days(1)},  // one number is both
    };
    for (const Case& c : cases) {
        auto list =
            NotificationCSVParser::ParseNotificationData(std::string(Header) + "\n" + c.line, "en", c.now);
        // The result is empty when the table offers no usable language, so it is checked before it
        // is dereferenced.
        ASSERT_TRUE(list) << c.line;
        ASSERT_EQ(list->size(), 1u) << c.line;
        EXPECT_EQ((*list)[0].fireTime, c.fire) << c.line;
        EXPECT_EQ((*list)[0].interval, c.interval) << c.line;
        // Ids count the table's lines from 1, which keeps them apart from the default reminder's
        // id 0.
        EXPECT_EQ((*list)[0].id, 1);
        EXPECT_EQ((*list)[0].title, "T");
    }
}

TEST(NotificationCSVParserTest, TheLanguageColumnsAndTheRefusals) {
    // The first line ends in a carriage return and a line feed, the second in nothing; both have
    // to parse.
    const std::string table =
        std::string(Header) + "\nmonday;9:30;;Hi;Come;Pryvit;Zakhody\r\ntuesday;8:00;;Two;2;Dva;2";
    // "de" has no columns in this table, so it gets the English texts instead of an empty result.
    for (auto [language, title] : {std::pair{"ua", "Pryvit"}, std::pair{"de", "Hi"}, std::pair{"en", "Hi"}}) {
        auto list = NotificationCSVParser::ParseNotificationData(table, language, MondayTen);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->size(), 2u);
        EXPECT_EQ((*list)[0].title, title) << language;
        EXPECT_EQ((*list)[1].id, 2);
    }
    EXPECT_EQ((*NotificationCSVParser::ParseNotificationData(table, "en", MondayTen))[0].body, "Come");
    // A language is the part of a column name before the underscore. The first three columns add
    // nothing, and a repeated prefix such as the later en_x doesn't add a second entry; the order
    // is that of first appearance.
    EXPECT_EQ(NotificationCSVParser::GetAvailableLanguages("a;b;c;en_t;en_b;ua;ua_b;en_x"),
              (std::vector<std::string>{"en", "ua"}));

    // No language, or no English: nothing (the default is scheduled instead).
    for (const char* text : {"", "day;time;interval", "day;time;interval;ua_title;ua_body\nmonday;9:00;;a;b"})
        EXPECT_FALSE(NotificationCSVParser::ParseNotificationData(text, "ua", MondayTen)) << text;

    // A line that cannot be used refuses the whole table.
    for (const char* line : {"monday;9:30", "monday;9:30;;T", "monday;nine;;T;B", "monday;9:30;1:24:0;T;B",
                             "monday;9:30;1:2;T;B", "monday;9:30; 1:2:3;T;B", ""}) {
        // The line before the bad one is valid, so the exception shows that a good line doesn't
        // rescue the table. The refused forms include a missing body, a word as the hour, an
        // interval with 24 hours or with two parts, and a leading blank. The empty string leaves
        // the text ending in a line break, which counts as an empty last line.
        std::string text = "day;time;interval;en_title;en_body\nmonday;9:00;;ok;ok\n" + std::string(line);
        EXPECT_THROW((void)NotificationCSVParser::ParseNotificationData(text, "en", MondayTen),
                     NotificationTableError)
            << '"' << line << '"';
    }
}

class NotificationsControllerTest : public FeaturesFixture {
protected:
    // Starts the features at a chosen local time with a chosen remote configuration. The kit has
    // to exist before Manager() can be used, and the configuration is filled in before the
    // features start. The local time is set directly as UTC, which matches because the fake's
    // offset is zero. The frames run while starting move the clock a little past now, so expected
    // fire times should come from a time of day and not from now plus an interval.
    void StartAt(device::LocalTime now, bool enabled, std::optional<std::string> table) {
        MakeAdsKit();
        clock.SetUtc(engine::UtcTime(now.time_since_epoch()));
        Manager().remoteConfig.NotificationEnabled = enabled;
        Manager().remoteConfig.NotificationData = std::move(table);
        StartFeatures();
        Frame();
    }
};

// Notification 4 opened the game and is already delivered, while 5 is still waiting. Permission is
// off in the fake by default, which is why a request is expected.
TEST_F(NotificationsControllerTest, EveryStartCancelsTheOldScheduleAndSchedulesTheTable) {
    notifications.openedFrom = 4;
    notifications.status[4] = device::NotificationStatus::Delivered;
    notifications.status[5] = device::NotificationStatus::Scheduled;
    StartAt(MondayTen, true, std::string(Header) + "\nmonday;9:30;;Hi;Come;Pryvit;Zakhody");

    // The whole list is compared, so the order counts and an extra call fails the test: the
    // permission request, then the notification that opened the game, then the old schedule.
    EXPECT_EQ(notifications.calls, (std::vector<std::string>{"request android.permission.POST_NOTIFICATIONS",
                                                             "cancel 4", "cancel all"}));
    ASSERT_EQ(notifications.channels.size(), 1u);
    EXPECT_EQ(notifications.channels[0].id, "schedule_channel_id");
    EXPECT_EQ(notifications.channels[0].name, "Default Channel");
    EXPECT_EQ(notifications.channels[0].description, "Generic notifications");
    EXPECT_EQ(notifications.channels[0].importance, 3);
    // The fake empties this list on "cancel all", so the one entry left was scheduled after it.
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    const device::LocalNotification& n = notifications.scheduled[0];
    EXPECT_EQ(n.id, 1);
    EXPECT_EQ(n.channelId, "schedule_channel_id");
    EXPECT_EQ(n.title, "Hi");
    EXPECT_EQ(n.text, "Come");
    EXPECT_EQ(n.fireTime, At(2024, 5, 13, 9, 30));
    EXPECT_EQ(n.repeatInterval, days(1));

    // A notification arriving while the game runs is cleared once delivered.
    notifications.NotificationReceived.Raise(5);
    // The status changes between the two raises: the first finds 5 still scheduled and must leave
    // it alone, the second finds it delivered. The count of one below proves that the first raise
    // cancelled nothing.
    notifications.status[5] = device::NotificationStatus::Delivered;
    notifications.NotificationReceived.Raise(5);
    EXPECT_EQ(notifications.calls.back(), "cancel 5");
    EXPECT_EQ(std::count(notifications.calls.begin(), notifications.calls.end(), "cancel 5"), 1);
}

// An empty table and a table without English lead to the built-in reminder, whereas an absent
// table, disabled notifications or a refused table schedule nothing.
TEST_F(NotificationsControllerTest, TheDefaultReminderAndTheCasesThatScheduleNothing) {
    struct Case {
        bool enabled;
        std::optional<std::string> table;
        size_t scheduled;
    };
    const Case cases[] = {
        {true, std::string("day;time;interval;ua_title;ua_body\nmonday;9:00;;a;b"), 1},  // the default
        {true, std::string(""), 1},
        {false, std::string(Header) + "\nmonday;9:30;;Hi;Come;P;Z", 0},
        {true, std::nullopt, 0},
        {true, std::string(Header) + "\nmonday;9:30;;Hi;Come;P;Z\n", 0},  // a final line break: refused
    };
    for (const Case& c : cases) {
        // The features of the previous round go before the fixture restarts and the fake is
        // cleared. Clearing the fake makes the counts below belong to the current case alone.
        features.reset();
        Restart();
        notifications.Reset();
        StartAt(MondayTen, c.enabled, c.table);
        ASSERT_EQ(notifications.scheduled.size(), c.scheduled) << c.table.value_or("(none)");
        if (c.scheduled == 1) {
            const device::LocalNotification& n = notifications.scheduled[0];
            EXPECT_EQ(n.id, 0);
            // Noon of the next day, although at Monday 10:00 noon of the same day is still two
            // hours ahead.
            EXPECT_EQ(n.fireTime, At(2024, 5, 7, 12, 0));
            EXPECT_EQ(n.repeatInterval, hours(24));
            EXPECT_EQ(n.title, "\xF0\x9F\x98\xA2 We Miss You!");
            EXPECT_EQ(n.text, "Come back and continue the fun! \xF0\x9F\x8E\x89");
        }
    }
    EXPECT_TRUE(Logged("the notification table is refused"));
}

// The codes are the prefixes used in the table's columns, which are not always the ISO codes:
// "ua", "jp" and "sp" rather than "uk", "ja" and "es". Russian, an unknown name and an empty name
// all give English.
TEST_F(NotificationsControllerTest, TheDevicesLanguageChoosesTheColumns) {
    StartFeatures();
    struct Case {
        const char* system;
        const char* code;
    };
    for (Case c :
         {Case{"German", "de"}, Case{"Ukrainian", "ua"}, Case{"Japanese", "jp"}, Case{"Spanish", "sp"},
          Case{"ChineseTraditional", "zh"}, Case{"Russian", "en"}, Case{"Klingon", "en"}, Case{"", "en"}}) {
        // The language is read from the platform at each call, so the loop can change it without a
        // new start.
        platform.systemLanguage = c.system;
        EXPECT_EQ(NotificationsController::GetNotificationLanguage(), c.code) << c.system;
    }
}

}  // namespace
}  // namespace features_test
