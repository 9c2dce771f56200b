/*
 * Checks how Log treats markup tags, passes messages to listeners and counts them by kind.
 * Messages are sent through static functions, which reach whichever Log object was created last
 * and still exists. Each test that sends messages therefore creates its own Log first.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(Log, TagsBecomeTerminalColoursOrAreStripped) {
    struct Case {
        std::string_view message;
        std::string_view stripped;
        std::string_view ansi;
    };
    // Hex colours come out as the matching basic terminal colour, so #00FF00 gives the code 32. A
    // closing tag writes a full reset, and size has no terminal form and is dropped. Brackets that
    // form no known, complete tag stay as text.
    const Case cases[] = {
        {"plain", "plain", "plain"},
        {"<color=red>hot</color> stuff", "hot stuff", "\033[31mhot\033[0m stuff"},
        {"<color=#00FF00>Load</color>", "Load", "\033[32mLoad\033[0m"},
        {"<color=#FFEB04>[FSM]</color>: enter", "[FSM]: enter", "\033[33m[FSM]\033[0m: enter"},
        {"<color=\"blue\">x</color>", "x", "\033[34mx\033[0m"},
        {"<b>bold</b> <i>it</i>", "bold it", "\033[1mbold\033[0m \033[3mit\033[0m"},
        {"<size=20>big</size>", "big", "big"},
        {"a < b and c > d", "a < b and c > d", "a < b and c > d"},  // not tags
        {"<unknown>kept", "<unknown>kept", "<unknown>kept"},
        {"unclosed <color=red", "unclosed <color=red", "unclosed <color=red"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Log::StripTags(c.message), c.stripped) << c.message;
        EXPECT_EQ(Log::TagsToAnsi(c.message), c.ansi) << c.message;
    }
}

TEST(Log, ListenersHearEveryMessageWithItsTagsAndCountsAreKept) {
    Log log;
    log.SetEchoLevel(LogKind::Exception);
    std::vector<std::pair<LogKind, std::string>> heard;
    // The view does not own its text, so the listener copies each message in order to keep it.
    int id =
        log.AddListener([&](LogKind kind, std::string_view m) { heard.emplace_back(kind, std::string(m)); });
    // A listener that logs does not hear itself again, and one that throws does not stop the others.
    log.AddListener([](LogKind kind, std::string_view) {
        if (kind == LogKind::Error) Log::Info("echo of an error");
    });
    log.AddListener([](LogKind, std::string_view) { throw std::runtime_error("listener failed"); });

    Log::Info("<color=red>{}</color>", 3);
    Log::Warning("careful");
    Log::Error("broken {}", "file");
    try {
        throw std::runtime_error("boom");
    } catch (...) {
        // Only the context is passed. The text "boom" is taken from the exception being handled,
        // so the call has to stand inside a catch block.
        Log::Exception("Update of Coin");
    }
    // Four messages were sent from outside. The echo sent from within a listener is counted below
    // but is not heard here.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], std::make_pair(LogKind::Info, std::string("<color=red>3</color>")));
    EXPECT_EQ(heard[1].first, LogKind::Warning);
    EXPECT_EQ(heard[2].second, "broken file");
    EXPECT_EQ(heard[3], std::make_pair(LogKind::Exception, std::string("Update of Coin: boom")));
    EXPECT_EQ(log.Count(LogKind::Info), 2u);  // with the listener's echo
    EXPECT_EQ(log.Count(LogKind::Error), 1u);

    // The id returned by AddListener is the handle for removal.
    log.RemoveListener(id);
    Log::Info("unheard");
    EXPECT_EQ(heard.size(), 4u);
}

TEST(Log, TheNewestLogReceivesAndTheOlderOneResumesAfterIt) {
    Log outer;
    outer.SetEchoLevel(LogKind::Exception);
    {
        // The inner log takes over on construction and hands back when its block ends. Nested
        // scopes make sure that the newest log goes first.
        Log inner;
        inner.SetEchoLevel(LogKind::Exception);
        Log::Warning("to the inner");
        EXPECT_EQ(inner.Count(LogKind::Warning), 1u);
        EXPECT_EQ(outer.Count(LogKind::Warning), 0u);
    }
    Log::Warning("to the outer");
    EXPECT_EQ(outer.Count(LogKind::Warning), 1u);
}

}  // namespace
}  // namespace engine
