/*
 * Checks the conversions between UTC time points, calendar fields, ISO 8601 text and Unix seconds.
 * Most inputs are built by one helper from plain fields and compared as time points, so text and
 * arithmetic are measured against the same base. Times before 1970 recur because their count is
 * negative, where rounding towards zero would give the wrong day or second.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

// Dereferences the result without a check, so it may be called only with fields that form a valid
// date in the clock's range.
UtcTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ns = 0) {
    return *FromFields({y, mo, d, h, mi, s, ns});
}

TEST(DateTime, FormatsAndReadsBackTheSavedForm) {
    EXPECT_EQ(FormatIso8601(At(2024, 5, 1)), "2024-05-01T00:00:00.0000000Z");
    UtcTime precise = At(2026, 12, 31, 23, 59, 58, 123456789);
    // The default of seven digits cuts and does not round: 123456789 ns becomes .1234567. That is
    // why reading the text back below loses exactly 89 ns, while nine digits lose nothing.
    EXPECT_EQ(FormatIso8601(precise), "2026-12-31T23:59:58.1234567Z");
    EXPECT_EQ(FormatIso8601(precise, 0), "2026-12-31T23:59:58Z");
    EXPECT_EQ(FormatIso8601(precise, 3), "2026-12-31T23:59:58.123Z");
    EXPECT_EQ(FormatIso8601(At(1969, 12, 31, 23, 0, 0, 500)), "1969-12-31T23:00:00.0000005Z");
    EXPECT_EQ(ParseIso8601(FormatIso8601(precise)), precise - nanoseconds(89));
    EXPECT_EQ(ParseIso8601(FormatIso8601(precise, 9)), precise);
    EXPECT_EQ(ToFields(precise), (UtcFields{2026, 12, 31, 23, 59, 58, 123456789}));
}

TEST(DateTime, ReadsTheUsualVariantsAndRefusesTheRest) {
    const UtcTime eight = At(2024, 2, 29, 8, 30);
    struct Case {
        std::string_view text;
        std::optional<UtcTime> expected;
    };
    // An offset is subtracted to reach UTC: 10:30 at +02:00 and 03:00 at -05:30 are both 08:30.
    // This may cross midnight, as 01:00 on 1 March at +02:00 is 23:00 on 29 February.
    const Case cases[] = {
        {"2024-02-29T08:30:00Z", eight},
        {"2024-02-29T08:30Z", eight},
        {"2024-02-29 08:30:00", eight},
        {"2024-02-29t08:30:00.000z", eight},
        {"2024-02-29T08:30:00,5Z", eight + milliseconds(500)},
        {"2024-02-29T10:30:00+02:00", eight},
        {"2024-02-29T03:00:00-0530", eight},
        {"2024-02-29T09:30:00+01", eight},
        {"2024-02-29", At(2024, 2, 29)},
        {"2024-03-01T01:00:00+02:00", At(2024, 2, 29, 23)},
        {"2023-02-29T00:00:00Z", std::nullopt},  // not a leap year
        {"2024-13-01T00:00:00Z", std::nullopt},
        {"2024-02-29T24:00:00Z", std::nullopt},
        {"2024-02-29T08:60:00Z", std::nullopt},
        {"2024-02-29T08:30:00.Z", std::nullopt},
        {"2024-02-29T08:30:00Zjunk", std::nullopt},
        {"2024-2-29", std::nullopt},
        {"0001-01-01T00:00:00Z", std::nullopt},  // before what the clock holds
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseIso8601(c.text), c.expected) << c.text;
}

TEST(DateTime, DaysAndWeekdaysAreReckonedInUtc) {
    EXPECT_EQ(StartOfDay(At(2026, 1, 5, 9, 15, 3, 7)), At(2026, 1, 5));
    // Rounding towards zero would move a time before 1970 forward to 21 July.
    EXPECT_EQ(StartOfDay(At(1969, 7, 20, 20, 17)), At(1969, 7, 20));
    struct Case {
        UtcTime from, to;
        int days;
    };
    // Counts the midnights between the two times, not spans of 24 hours: two minutes across
    // midnight are 1 day, and 23:59 hours within one date are 0.
    const Case cases[] = {
        {At(2026, 1, 5, 23, 59), At(2026, 1, 6, 0, 1), 1}, {At(2026, 1, 5, 0, 0), At(2026, 1, 5, 23, 59), 0},
        {At(2026, 1, 6), At(2026, 1, 5, 12), -1},          {At(2024, 2, 28), At(2024, 3, 1), 2},
        {At(2025, 12, 31, 12), At(2026, 1, 1, 1), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(DaysBetween(c.from, c.to), c.days) << FormatIso8601(c.from);
    EXPECT_EQ(Weekday(At(2026, 1, 5, 23, 59)), Monday);
    EXPECT_EQ(Weekday(At(2024, 5, 1)), Wednesday);
    EXPECT_EQ(Weekday(At(1969, 12, 31, 23)), Wednesday);
}

TEST(DateTime, UnixSecondsAndInvalidFields) {
    EXPECT_EQ(ToUnixSeconds(At(2024, 5, 1)), 1714521600);
    EXPECT_EQ(FromUnixSeconds(1714521600), At(2024, 5, 1));
    // Half a second before 1970 is -0.5, which is rounded down to -1.
    EXPECT_EQ(ToUnixSeconds(At(1969, 12, 31, 23, 59, 59, 500'000'000)), -1);
    EXPECT_FALSE(FromFields({2024, 4, 31}).has_value());
    // A billion nanoseconds would be a whole second, so the largest valid value is 999,999,999.
    EXPECT_FALSE(FromFields({2024, 4, 1, 0, 0, 0, 1'000'000'000}).has_value());
    EXPECT_FALSE(FromFields({3000, 1, 1}).has_value());
}

}  // namespace
}  // namespace engine
