/*
 * Pins down three text forms of a time span: the saved form with milliseconds, the forms the
 * parser takes, and the screen form with hundredths in a format given by the caller. Saved times
 * are written and read back, so that both directions have to agree. Each table covers ordinary
 * values together with those at the limits of a field.
 */
#include "foundation/utilities/text_format_utilities.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Lumiro::Utilities {
namespace {

using namespace std::chrono_literals;

// A TimeSpan tick is finer than a millisecond, so nothing is lost in this conversion.
TimeSpan Span(std::chrono::milliseconds ms) {
    return std::chrono::duration_cast<TimeSpan>(ms);
}

TEST(TextFormatUtilities, WritesTheSavedFormAndReadsItBack) {
    struct Case {
        std::chrono::milliseconds time;
        const char* text;
    };
    for (Case c : {Case{1min + 5042ms, "01:05.042"}, Case{75min + 3120ms, "75:03.120"},
                   Case{7500ms, "00:07.500"}, Case{59min + 59999ms, "59:59.999"}, Case{60min, "60:00.000"},
                   Case{100min, "100:00.000"}, Case{0ms, "00:00.000"}}) {
        SCOPED_TRACE(c.text);
        // There is no hours field: 75 minutes stay "75" and 100 minutes take three digits. The
        // parser has to accept both, or a long saved time could not be read back.
        EXPECT_EQ(TextFormatUtilities::FormatTimeForDB(Span(c.time)), c.text);
        TimeSpan back{};
        ASSERT_TRUE(TextFormatUtilities::TryParseTime(c.text, back));
        EXPECT_EQ(back, Span(c.time));
    }
    // Sub-millisecond ticks are dropped on the way.
    TimeSpan back{};
    ASSERT_TRUE(
        TextFormatUtilities::TryParseTime(TextFormatUtilities::FormatTimeForDB(TimeSpan(12'345'678)), back));
    // There are 10,000 ticks in a millisecond, so 12,345,678 ticks are 1234.5678 ms; the text
    // keeps 1234 and cuts the rest without rounding.
    EXPECT_EQ(back, Span(1234ms));
}

TEST(TextFormatUtilities, ParsesTheShortAndLongFormsAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
        std::chrono::milliseconds time;
    };
    // Fields are two digits wide and milliseconds exactly three. A lone field means seconds and
    // stops at 59. With hours present, minutes stop at 59 and hours at 23, while in the form of
    // minutes and seconds the minutes may go past 59, as in "75:03.120".
    for (Case c : {Case{"07", true, 7s},
                   Case{"01:05", true, 65s},
                   Case{"01:02:03.004", true, 1h + 2min + 3004ms},
                   Case{"75:03.120", true, 75min + 3120ms},
                   Case{"23:59:59", true, 23h + 59min + 59s},
                   Case{"1:05.000", false, 0ms},
                   Case{"01:05.04", false, 0ms},
                   Case{"01:05.0400", false, 0ms},
                   Case{"", false, 0ms},
                   Case{"7", false, 0ms},
                   Case{"60", false, 0ms},
                   Case{"01:60", false, 0ms},
                   Case{"24:00:00", false, 0ms},
                   Case{"00:60:00", false, 0ms},
                   Case{"-01:05", false, 0ms},
                   Case{" 01:05", false, 0ms},
                   Case{"01:02:03:04", false, 0ms},
                   Case{"001:02:03", false, 0ms},
                   Case{"01:05.", false, 0ms},
                   Case{"01::05", false, 0ms},
                   Case{"01:05.1.2", false, 0ms}}) {
        SCOPED_TRACE(c.text);
        // Starts at a value that no case expects, so a refused text must be seen to set the result
        // to zero.
        TimeSpan result = 5s;
        EXPECT_EQ(TextFormatUtilities::TryParseTime(c.text, result), c.ok);
        EXPECT_EQ(result, Span(c.time));
    }
}

TEST(TextFormatUtilities, ScreenTimesShowTruncatedHundredthsInTheCallersFormat) {
    // 999 ms give 99 hundredths. Rounding would give 100, which does not fit the field and would
    // carry into the seconds.
    EXPECT_EQ(TextFormatUtilities::FormatTime(Span(5999ms), "{0}:{1}:{2}"), "00:05:99");
    // 42 ms are 4 whole hundredths, padded to "04".
    EXPECT_EQ(TextFormatUtilities::FormatTime(Span(1min + 5042ms), "{0}:{1}:{2}"), "01:05:04");
    EXPECT_EQ(TextFormatUtilities::FormatTime(Span(75min + 3120ms), "{0}:{1}:{2}"), "75:03:12");
    // Doubled braces stand for one literal brace, so "{{{1}}}" is a brace, the seconds, and a
    // brace. An argument may be left out of the format, as the hundredths are here.
    EXPECT_EQ(TextFormatUtilities::FormatTime(Span(65s), "{{{1}}} {0}"), "{05} 01");
    // Arguments are numbered 0 to 2. An index past them, an unclosed brace and a format the
    // function does not know are each refused with an exception.
    EXPECT_THROW((void)TextFormatUtilities::FormatTime(Span(1s), "{3}"), std::invalid_argument);
    EXPECT_THROW((void)TextFormatUtilities::FormatTime(Span(1s), "{0"), std::invalid_argument);
    EXPECT_THROW((void)TextFormatUtilities::FormatTime(Span(1s), "{0:X4}"), std::invalid_argument);
}

}  // namespace
}  // namespace Lumiro::Utilities
