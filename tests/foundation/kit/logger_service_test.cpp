/*
 * Runs the logger service against a real engine log and a temporary folder, comparing whole
 * strings, files and pages. The fixture tests build the service with a format and an autoSave
 * flag, run InitializeAsync to its end, and then send messages through engine::Log or straight
 * into HandleLog. Messages logged before that start are not recorded, so the order of the two
 * matters. The table test needs no engine, because MessageToHtml is static.
 */
#include "foundation/kit/logger_service.h"

#include <gtest/gtest.h>
#include <ctime>

#include "engine/storage/file_io.h"
#include "kit_fixture.h"

namespace Brindle {
namespace {

struct KitLogger : testing_support::EngineFixture {
    testing_support::TempFolder folder;

    // Hands the service over only after its start has run to the end, so whatever the caller logs
    // next is recorded.
    std::unique_ptr<LoggerService> Started(LoggerService::Settings settings) {
        auto service = std::make_unique<LoggerService>(engine, folder.path, settings);
        EXPECT_TRUE(RunToEnd(service->InitializeAsync()));
        return service;
    }
    // Formats the simulated clock's time in the local zone, so the expected stamps match in
    // whatever zone the tests run. The text is eight characters, such as 09:05:07, and fits the
    // buffer with its terminator.
    std::string LocalTimeOfDay() const {
        std::time_t t = std::chrono::system_clock::to_time_t(clock.UtcNow());
        std::tm local{};
        localtime_r(&t, &local);
        char text[16];
        std::strftime(text, sizeof text, "%H:%M:%S", &local);
        return text;
    }
};

TEST_F(KitLogger, RecordsTheLogFromItsStartAndStackTracesOfAllButPlainMessages) {
    engine::Log::Info("before the start");
    auto logger = Started({LoggerService::FormatType::Text, false});
    engine::Log::Warning("careful");
    logger->HandleLog("low fuel", "at Tank::Drain", engine::LogKind::Warning);
    logger->HandleLog("just saying", "at Somewhere", engine::LogKind::Info);

    // Three messages give four entries: careful at index 0, low fuel at 1 with its stack trace at
    // 2, and just saying at 3, whose trace is dropped because it is an Info.
    ASSERT_EQ(logger->Logs().size(), 4u);
    EXPECT_EQ(logger->Logs()[0].message, "careful");
    EXPECT_EQ(logger->Logs()[0].kind, engine::LogKind::Warning);
    EXPECT_EQ(logger->Logs()[2].message, "<color=#ff0000>Stack: at Tank::Drain</color>");
    EXPECT_EQ(logger->Logs()[3].message, "just saying");
    EXPECT_FALSE(std::filesystem::exists(logger->FilePath()));  // autoSave is off
    std::string stamp = "[" + LocalTimeOfDay() + "] ";
    // The stamp is 11 characters long and careful with its newline adds 8, so only the first line
    // of the text is compared.
    EXPECT_EQ(logger->GetTextLog().substr(0, stamp.size() + 8), stamp + "careful\n");
}

TEST_F(KitLogger, TheTextFileHoldsOneLinePerMessage) {
    auto logger = Started({LoggerService::FormatType::Text, true});
    engine::Log::Info("hello");
    EXPECT_EQ(logger->FilePath(), folder.path / "log.txt");
    EXPECT_EQ(*engine::ReadFile(logger->FilePath()), "[" + LocalTimeOfDay() + "] hello\n");
}

TEST_F(KitLogger, TheHtmlPageShowsColourTagsAndEscapesEverythingElse) {
    auto logger = Started({LoggerService::FormatType::Html, true});
    engine::Log::Info("<color=#00FF00>Player</color> joined as <script>alert('x')</script> & more");
    std::string page = *engine::ReadFile(folder.path / "log.html");
    // One message is enough for the file to hold a complete page, closing tags included, and
    // GetHtmlLog must return the very same text.
    EXPECT_EQ(page,
              "<html><head><style> body { color: white; background-color: #121A22 } </style></head><body>"
              "[<font color=#7F8C8D>" +
                  LocalTimeOfDay() +
                  "</font>] <font color=#00FF00>Player</font> joined as "
                  "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; more<br></body></html>");
    EXPECT_EQ(logger->GetHtmlLog(), page);
}

TEST(KitLoggerHtml, OnlyWellFormedColourTagsSurvive) {
    // Each row pairs a message with the HTML expected for it. A refused opening tag takes its
    // closing tag with it: #12345 has five digits, so both come out escaped. An accepted tag that
    // is left open gets its closing font tag added at the end.
    struct Case {
        const char* message;
        const char* html;
    } cases[] = {
        {"<color=red>a</color>", "<font color=red>a</font>"},
        {"<color=#ff0000>Stack: x</color>", "<font color=#ff0000>Stack: x</font>"},
        {"<color=red onload=x>a</color>", "&lt;color=red onload=x&gt;a&lt;/color&gt;"},
        {"<color=\"><img src=x>", "&lt;color=&quot;&gt;&lt;img src=x&gt;"},
        {"</color>stray", "&lt;/color&gt;stray"},
        {"<color=#12345>bad hex</color>", "&lt;color=#12345&gt;bad hex&lt;/color&gt;"},
        {"<color=blue>never closed", "<font color=blue>never closed</font>"},
        {"a < b > c", "a &lt; b &gt; c"},
        {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
        {"<color=red", "&lt;color=red"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoggerService::MessageToHtml(c.message), c.html) << c.message;
}

TEST_F(KitLogger, AFailedWriteKeepsTheEntriesAndTheGameGoingOn) {
    // A plain file stands where the log folder should be, so no log file can be created beneath
    // it.
    std::filesystem::path blocked = folder.path / "not-a-folder";
    ASSERT_TRUE(engine::WriteFileAtomically(blocked, "x").Ok());
    LoggerService logger(engine, blocked, {LoggerService::FormatType::Text, true});
    ASSERT_TRUE(RunToEnd(logger.InitializeAsync()));
    // Counted after the start, so only the two messages matter. Their failed saves add one warning
    // between them, and that warning is not recorded as an entry, since Logs ends with two.
    auto warnings = engine.GetLog().Count(engine::LogKind::Warning);
    engine::Log::Info("one");
    engine::Log::Info("two");
    EXPECT_EQ(logger.Logs().size(), 2u);
    EXPECT_EQ(engine.GetLog().Count(engine::LogKind::Warning), warnings + 1);  // said once
}

}  // namespace
}  // namespace Brindle
