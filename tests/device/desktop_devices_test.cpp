// The desktop's native plugin, attribution SDK and platform.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "device/desktop/desktop_attribution_sdk.h"
#include "device/desktop/desktop_native_plugin.h"
#include "device/desktop/desktop_platform.h"
#include "engine/core/guid.h"
#include "engine/core/json.h"

namespace device {
namespace {

namespace fs = std::filesystem;

// Checks the plugin, the SDK and the platform through what they leave behind: log lines, a stored
// id, callback answers and started programs. Each test has a temporary folder of its own, made in
// SetUp and removed with its contents in TearDown. The plugin and the platform are given that
// folder as their data folder, so a second object built on it sees what the first one kept. Lines
// reads a file back and gives an empty list when it cannot be opened, which lets a test poll for a
// file that another process has yet to write.
class DesktopDevicesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumiro-device-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }
    static std::vector<std::string> Lines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    fs::path root;
};

TEST_F(DesktopDevicesTest, TheNativePluginKeepsEachEventAsOneLineAndRotatesTheLog) {
    // 600 is the size limit of the log in bytes, and 1700000000 comes back from
    // GetApplicationStartTimestamp.
    DesktopNativePlugin plugin({root, 600, 1700000000});
    std::vector<std::string> messages;
    plugin.SetMessageHandler([&](std::string_view method, std::string_view argument) {
        messages.push_back(std::string(method) + " " + std::string(argument));
    });
    plugin.ShowGoogleCMPPopup();
    EXPECT_EQ(messages, std::vector<std::string>{"GooleCMPCallback Done"}) << "answered at once";
    EXPECT_FALSE(plugin.CheckIdfa());
    EXPECT_EQ(plugin.Idfa(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(plugin.GetApplicationStartTimestamp(), 1700000000);
    plugin.Init("token", "game");
    std::string first = plugin.GetSessionId();
    plugin.Init("token", "game");
    EXPECT_TRUE(engine::Guid::IsValid(first));
    EXPECT_NE(plugin.GetSessionId(), first);

    plugin.SendEvent("ping", R"({"level":1,"context":"a \"b\""})", "[60,59]");
    auto lines = Lines(root / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // The record goes in as a JSON object, its inner escapes untouched, while the frame rates are
    // stored as a string: "[60,59]" keeps its quotes.
    EXPECT_EQ(lines[0], R"({"name":"ping","record":{"level":1,"context":"a \"b\""},"fps":"[60,59]"})");

    // Past 600 bytes the log starts again, the older lines kept in analytics.jsonl.1.
    for (int i = 0; i < 10; ++i)
        plugin.SendEvent("e" + std::to_string(i), R"({"context":"0123456789012345678901234567890123456789"})",
                         "");
    // Ten lines of roughly 87 bytes make some 870, so the limit of 600 is passed at least once.
    EXPECT_LE(fs::file_size(root / "analytics.jsonl"), 600u);
    ASSERT_TRUE(fs::exists(root / "analytics.jsonl.1"));
    auto kept = Lines(root / "analytics.jsonl");
    auto older = Lines(root / "analytics.jsonl.1");
    // Eleven events were sent, the ping and ten more. The sum is an upper bound because a further
    // rotation may drop older lines; a larger sum would mean that a line was written twice.
    EXPECT_EQ(kept.size() + older.size() <= 11u, true);
    EXPECT_NE(kept.back().find(R"("name":"e9")"), std::string::npos);
    // Parsing line by line shows that the rotation cut no event in half.
    for (const auto& line : kept) EXPECT_TRUE(engine::ParseJson(line).has_value()) << line;
}

TEST_F(DesktopDevicesTest, TheAttributionSdkStartsAndDeliversNothing) {
    DesktopAttributionSdk sdk;
    sdk.Start({});
    EXPECT_TRUE(sdk.Started());
    int answers = 0;
    sdk.GetAdid([&](const std::string& adid) {
        ++answers;
        EXPECT_EQ(adid, "");
    });
    sdk.GetAttribution([&](const std::optional<AttributionAnswer>& answer) {
        ++answers;
        EXPECT_FALSE(answer);
    });
    // Both callbacks have run by now although nothing was pumped, so the answers come within the
    // calls.
    EXPECT_EQ(answers, 2);
}

TEST_F(DesktopDevicesTest, TheDeviceIdIsRandomStableAndNotTheMachines) {
    std::string id;
    {
        DesktopPlatform platform({root});
        id = platform.DeviceUniqueIdentifier();
        EXPECT_TRUE(engine::Guid::IsValid(id));
        EXPECT_EQ(platform.DeviceUniqueIdentifier(), id);
    }
    DesktopPlatform again({root});
    EXPECT_EQ(again.DeviceUniqueIdentifier(), id) << "kept in the data folder";
    std::ifstream machine("/etc/machine-id");
    std::string machineId;
    machine >> machineId;
    std::string plain = id;
    // The machine id is written without dashes, so they are taken out first; otherwise the two
    // texts would differ even for the same digits.
    std::erase(plain, '-');
    EXPECT_NE(plain, machineId);
    DesktopPlatform elsewhere({root / "other"});
    EXPECT_NE(elsewhere.DeviceUniqueIdentifier(), id);
    EXPECT_FALSE(again.OperatingSystem().empty());
}

TEST_F(DesktopDevicesTest, LanguagesComeFromTheLocale) {
    struct Case {
        const char* locale;
        const char* language;
        const char* code;
    };
    // The code is the part before the underscore, so "fr_FR.UTF-8" gives "fr". Chinese also needs
    // the region: TW means traditional and CN simplified. "hi" has a code but no language name,
    // and "C.UTF-8" has neither, which makes DefaultLocaleLanguage throw.
    for (Case c :
         {Case{"fr_FR.UTF-8", "French", "fr"}, Case{"de_AT", "German", "de"}, Case{"hi_IN", "", "hi"},
          Case{"zh_TW.UTF-8", "ChineseTraditional", "zh"}, Case{"zh_CN", "ChineseSimplified", "zh"},
          Case{"nb_NO", "Norwegian", "nb"}, Case{"C.UTF-8", "", nullptr}}) {
        DesktopPlatform platform({root, c.locale});
        EXPECT_EQ(platform.SystemLanguage(), c.language) << c.locale;
        if (c.code)
            EXPECT_EQ(platform.DefaultLocaleLanguage(), c.code);
        else
            EXPECT_THROW((void)platform.DefaultLocaleLanguage(), std::runtime_error);
    }
}

TEST_F(DesktopDevicesTest, OnlyWebAndStoreAddressesAreOpenedAndNeverThroughAShell) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"market://details?id=x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://a b", false},
        {"https://x\n--help", false},
        {"", false},
        {"https:", false},
        {"ftp://example.com", false},
    };
    // A handler that only writes its arguments, one per line: a shell would have split or run them.
    fs::path handler = root / "handler.sh";
    fs::path out = root / "opened.txt";
    {
        std::ofstream script(handler);
        // Appends with >> because several handlers may run at once, and each must add its line
        // without wiping the others'.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << out.string() << "'; done\n";
    }
    // A file made by a stream has no execute permission, and the handler could not be started
    // without it.
    fs::permissions(handler, fs::perms::owner_all);
    DesktopPlatform platform({root, "", true, handler.string()});
    int expected = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(platform.OpenUrl(c.url), c.opened) << c.url;
        expected += c.opened;
    }
    // Holds a command substitution, a semicolon and backquotes, yet has to reach the handler
    // unchanged as one argument.
    EXPECT_TRUE(platform.OpenUrl("https://example.com/?q=$(id>pwned);x`id`"));
    ++expected;
    // OpenUrl does not wait for the handler, so the output is polled, 200 times 10 ms or about two
    // seconds at most.
    for (int i = 0; i < 200 && Lines(out).size() < static_cast<size_t>(expected); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto lines = Lines(out);
    EXPECT_EQ(lines.size(), static_cast<size_t>(expected));
    // The handlers run side by side, so their lines come in any order.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "https://example.com/?q=$(id>pwned);x`id`"), lines.end());
    // A shell would have created this file in the working directory, hence the relative path.
    EXPECT_FALSE(fs::exists("pwned"));
    DesktopPlatform missing({root, "", true, "no-such-handler-program"});
    // A handler that cannot be started is reported by the return value, not by a later event.
    EXPECT_FALSE(missing.OpenUrl("https://example.com"));
}

}  // namespace
}  // namespace device
