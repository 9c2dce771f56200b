// The analytics record, the drop rules and the exception reports.

#include <fmt/format.h>

#include "kit_fixture.h"
#include "publisher/core/json_text.h"
#include "publisher/core/vantorel_debug.h"
#include "publisher/core/vantorel_send_event_json.h"

namespace kit_test {
namespace {

using VantorelSpace::VantorelSendEventJson;

class VantorelEventsTest : public KitFixture {};

TEST_F(VantorelEventsTest, TheRecordHoldsItsKeysInWireOrder) {
    StartKit();
    Manager().source = "organic";
    Manager().SendAdEvent("rew_paid", "rew_shop_reward", "network-a", "unit-7", 0.0042, "ctx \"q\"", false);
    auto sent = native.Named("rew_paid");
    ASSERT_EQ(sent.size(), 1u);
    int installTime = Prefs().GetInt("vantorel_init_install_time");
    EXPECT_EQ(
        sent[0].record,
        fmt::format(R"({{"level":0,"stage":0,"context":"ctx \"q\"","app_ver":"1.4.0","device":"TestPhone",)"
                    R"("device_id":"device-unique-1","device_idfa":"6d1f0c2a-0000-4000-8000-00000000abcd",)"
                    R"("device_os":"TestOS 1.0","source":"organic","campaign":"","creative":"","tracker":"",)"
                    R"("external_device_id":"","source_app_id":"","placement":"rew_shop_reward",)"
                    R"("ad_network":"network-a","network_placement_id":"unit-7","init_app_ver":"1.4.0",)"
                    R"("init_ts":{},"bundle_id":"com.example.lumiro","play_time":0,"revenue":0.0042,)"
                    R"("install_store":"test_store","batch_mode":false}})",
                    installTime));
    EXPECT_EQ(sent[0].fps, "");

    struct Case {
        double revenue;
        const char* written;
    };
    for (Case c : {Case{-1.0, "0.0"}, Case{-7.5, "0.0"}, Case{0.0, "0.0"}, Case{1.25, "1.25"}}) {
        Manager().SendAdEvent("int_paid", "p", "n", "u", c.revenue, "", true);
        EXPECT_NE(native.events.back().record.find(fmt::format("\"revenue\":{},", c.written)),
                  std::string::npos)
            << c.revenue << ": " << native.events.back().record;
    }
}

TEST_F(VantorelEventsTest, LongContextsAreCutAtACharacterWithTheNotice) {
    const std::string notice = " [Max context length 10000 chars reached]";
    std::string exact(10000, 'a');
    EXPECT_EQ(VantorelSendEventJson::TruncateContext(exact), exact);
    EXPECT_EQ(VantorelSendEventJson::TruncateContext(exact + "b"), exact + notice);
    EXPECT_EQ(VantorelSendEventJson::TruncateContext(""), "");

    // 10000 two-byte characters pass whole; one more is cut after the 10000th, never inside one.
    std::string accents;
    for (int i = 0; i < 10000; ++i) accents += "\xc3\xa9";
    EXPECT_EQ(VantorelSendEventJson::TruncateContext(accents), accents);
    std::string cut = VantorelSendEventJson::TruncateContext("x" + accents);
    EXPECT_EQ(cut, "x" + accents.substr(0, 2 * 9999) + notice);
    EXPECT_EQ(VantorelSpace::CutAtCharacter("a\xe2\x82\xac"
                                            "b",
                                            2),
              "a\xe2\x82\xac");
    EXPECT_EQ(VantorelSpace::CharacterCount("a\xe2\x82\xac\xff"), 3u);
}

TEST_F(VantorelEventsTest, EventsBeforeReadyAreDroppedButAfterInitOnesWait) {
    native.answerConsent = false;
    MakeKit();
    Vantorel::Init();
    Vantorel::LevelStart(3, "");
    Manager().SendEventAfterInit("late_one", "ctx");
    RunFor(0.5);
    EXPECT_FALSE(Vantorel::initialized());
    EXPECT_TRUE(native.events.empty());

    native.Answer("Done");
    RunUntil([] { return Vantorel::initialized(); }, 5.0);
    Frame();
    EXPECT_EQ(native.Count("level_start"), 0u);
    ASSERT_EQ(native.Count("late_one"), 1u);
    EXPECT_NE(native.Named("late_one")[0].record.find(R"("level":3,"stage":0,"context":"ctx")"),
              std::string::npos);
    // The dropped event still stored the level.
    Vantorel::SoftIncome(5, 10, "shop");
    EXPECT_NE(native.Named("soft_income")[0].record.find(R"("level":3,)"), std::string::npos);
}

TEST_F(VantorelEventsTest, TheDebugFlagLogsEachSentEventAndSwitchesDropEvents) {
    StartKit();
    Remote().debug = true;
    messages.clear();
    Manager().SendEvent("debugged", "c");
    Manager().SendEvent("", "c");
    ASSERT_EQ(native.Count("debugged"), 1u);
    std::vector<std::string> lines;
    for (const auto& m : messages)
        if (m.starts_with("[Vantorel] Event: ")) lines.push_back(m);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[Vantorel] Event: debugged, Context: " + native.Named("debugged")[0].record);

    size_t before = native.events.size();
    Remote().gameInternalSettings.events_disable_all = true;
    Manager().SendEvent("any", "");
    Vantorel::LevelStart(1, "");
    EXPECT_EQ(native.events.size(), before);
}

TEST_F(VantorelEventsTest, ExceptionReportsAreBatchedEveryFiveSecondsWithoutRepeats) {
    StartKit();
    VantorelSpace::VantorelDebug& debug = kit->Debug();
    // Within the first 5 s of the app nothing is sent: the last sending counts as time 0.
    ASSERT_LT(engine->GetTime().Realtime(), 5.0);
    for (int i = 0; i < 3; ++i)
        engine::Log::Exception("Update of Coin", std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_EQ(native.Count("unity_exception"), 0u);
    EXPECT_EQ(debug.Pending().size(), 1u);

    RunFor(5.5 - engine->GetTime().Realtime());
    engine::Log::Exception("Update of Coin", std::make_exception_ptr(std::runtime_error("boom")));
    auto sent = native.Named("unity_exception");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].record.find(R"(\"scene\":\"\",\"exception\":)"), std::string::npos) << sent[0].record;
    EXPECT_NE(sent[0].record.find("boom"), std::string::npos);

    // The next one within 5 s waits for an exception after them.
    Vantorel::LogException("second", "at Level.Run");
    EXPECT_EQ(native.Count("unity_exception"), 1u);
    RunFor(5.1);
    Vantorel::LogException("third", "");
    EXPECT_EQ(native.Count("unity_exception"), 3u);

    // Other kinds are ignored; the custom switch drops the reports too.
    engine::Log::Error("not an exception");
    EXPECT_TRUE(debug.Pending().empty());
    Remote().gameInternalSettings.events_disable_custom = true;
    RunFor(5.1);
    Vantorel::LogException("fourth", "");
    EXPECT_EQ(native.Count("unity_exception"), 3u);
}

TEST_F(VantorelEventsTest, AnExceptionReportKeepsWithinNineThousandCharacters) {
    StartKit();
    RunFor(5.5);
    Vantorel::LogException(std::string(8000, 'e'), std::string(5000, 's'));
    Vantorel::LogException(std::string(9500, 'f'), "trace");
    auto sent = native.Named("unity_exception");
    ASSERT_EQ(sent.size(), 1u);  // the first one's sending; the second waits
    VantorelSpace::VantorelExceptionRecord cut{"", std::string(8000, 'e'), std::string(1000, 's')};
    EXPECT_NE(sent[0].record.find(VantorelSpace::EscapeForJson(cut.ToJson())), std::string::npos);
    ASSERT_EQ(kit->Debug().Pending().size(), 1u);
    EXPECT_EQ(kit->Debug().Pending()[0].exception.size(), 9000u);
    EXPECT_EQ(kit->Debug().Pending()[0].stackTrace, "");
}

}  // namespace
}  // namespace kit_test
