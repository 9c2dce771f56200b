/*
 * Covers the command line and the settings file, the two places where a user's input reaches the
 * app. Option tests go through Parse and look at the parsed values, the exit code and the texts.
 * Settings tests write JSON into a temporary folder and load it over a defaults file. Bad input in
 * either must give a one-line message that names the problem.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/app_settings.h"
#include "support/temp_folder.h"

namespace app {
namespace {

// Every slot starts as the program name and the arguments overwrite those from index 1, so
// Parse({}) passes an argc of 1.
ParsedOptions Parse(const std::vector<const char*>& args) {
    std::vector<const char*> argv(args.size() + 1, "lumiro");
    std::copy(args.begin(), args.end(), argv.begin() + 1);
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(OptionsTest, ReadsEveryOption) {
    // Mixes both ways of giving a value, as a separate argument and after an equals sign.
    ParsedOptions p = Parse(
        {"--data-dir", "/tmp/d", "--settings=s.json", "--size", "800x600", "--fullscreen", "--developer"});
    // The exit code is optional: unset means the program should go on, 0 that it is done after
    // help or version, and 2 that the options were bad.
    ASSERT_FALSE(p.exitCode) << p.error;
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_EQ(p.options.settingsFile, "s.json");
    ASSERT_TRUE(p.options.size);
    EXPECT_EQ(p.options.size->width, 800);
    EXPECT_EQ(p.options.size->height, 600);
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_TRUE(p.options.developer);

    ParsedOptions none = Parse({});
    EXPECT_FALSE(none.exitCode);
    EXPECT_FALSE(none.options.size);

    ParsedOptions help = Parse({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
    ParsedOptions version = Parse({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "lumiro " + std::string(Version()) + "\n");
}

TEST(OptionsTest, BadOptionsGiveOneLineNamingTheProblemAndExitTwo) {
    struct Case {
        std::vector<const char*> args;
        const char* mentions;
    };
    // The cases cover an unknown option, missing, empty and malformed values, a value given to a
    // switch and a stray argument. "100x100" is well formed and its height is enough, but its
    // width is below the minimum of 160x90 that the message must name.
    for (const Case& c : std::vector<Case>{
             {{"--bogus"}, "--bogus"},
             {{"--size"}, "--size"},
             {{"--size", "wide"}, "'wide'"},
             {{"--size", "1280x"}, "'1280x'"},
             {{"--size", "100x100"}, "160x90"},
             {{"--size", "1280x720x3"}, "'1280x720x3'"},
             {{"--data-dir"}, "--data-dir"},
             {{"--data-dir", ""}, "--data-dir"},
             {{"--fullscreen=maybe"}, "fullscreen"},
             {{"level3"}, "level3"},
         }) {
        ParsedOptions p = Parse(c.args);
        // Copied into strings because the test framework prints char pointers with their
        // addresses.
        std::string what = testing::PrintToString(std::vector<std::string>(c.args.begin(), c.args.end()));
        EXPECT_EQ(p.exitCode, 2) << what;
        EXPECT_TRUE(p.error.starts_with("lumiro: ")) << what << ": " << p.error;
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << what << ": " << p.error;
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << what << ": " << p.error;
    }
    // A capital X separates the numbers as well, but a sign is refused.
    EXPECT_TRUE(ParseSize("1920X1080"));
    EXPECT_FALSE(ParseSize("-1920x1080"));
}

// The members build on each other in declaration order, folder, then dir, then defaults, so they
// must not be rearranged.
struct SettingsTest : testing::Test {
    lumiro_test::TempFolder folder{"settings"};
    std::filesystem::path dir = folder.path;
    std::filesystem::path defaults = dir / "defaults.json";
    void SetUp() override {
        Write(defaults,
              R"({"gameId": "shipped", "appToken": "", "configServer": "", "sdkKeys": {"ads": "a"}})");
    }
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned.
    std::filesystem::path Write(const std::filesystem::path& p, std::string_view text) {
        std::ofstream(p) << text;
        return p;
    }
};

// An empty path means no overlay, which leaves the defaults as they are. With one, keys it does
// not mention keep their default, and "sdkKeys" is merged key by key: the overlay has only
// "video", yet "ads" must survive. The searched texts have no blanks, so they rely on the document
// being written compactly.
TEST_F(SettingsTest, AFileIsLaidOverTheShippedDefaults) {
    AppSettings shipped = LoadAppSettings(defaults, {});
    EXPECT_EQ(shipped.gameId, "shipped");
    EXPECT_EQ(shipped.configServer, "");

    auto overlay =
        Write(dir / "mine.json", R"({"configServer": "https://config.test", "sdkKeys": {"video": "v"}})");
    AppSettings s = LoadAppSettings(defaults, overlay);
    EXPECT_EQ(s.gameId, "shipped");
    EXPECT_EQ(s.configServer, "https://config.test");
    EXPECT_NE(s.document.find(R"("ads":"a")"), std::string::npos) << "nested objects merge: " << s.document;
    EXPECT_NE(s.document.find(R"("video":"v")"), std::string::npos) << s.document;
}

TEST_F(SettingsTest, AnUnusableFileIsRefusedWithItsNameAndTheFix) {
    struct Case {
        const char* text;  // nullptr: the file does not exist
        const char* mentions;
        const char* fix;
    };
    // The later cases are valid JSON that is still refused: an array where an object is needed,
    // and a number for a text key, where the hint is about quotes instead of the option.
    for (const Case& c :
         std::vector<Case>{{nullptr, "No such file", "--settings"},
                           {"{\"gameId\": ", "not valid JSON", "--settings"},
                           // A number too large for any type is refused like any other bad JSON.
                           {R"({"sdkKeys": {"ads": 1e999}})", "not valid JSON", "--settings"},
                           {"[1, 2]", "JSON object", "--settings"},
                           {R"({"appToken": 7})", "\"appToken\" must be a string", "quotes"}}) {
        auto path = dir / "bad.json";
        // Clears the file of the previous case, so that a null text really tests a missing file.
        // Removing a file that is not there is no error.
        std::filesystem::remove(path);
        if (c.text) Write(path, c.text);
        // Only SettingsError is caught, so an exception of another type fails the test.
        try {
            (void)LoadAppSettings(defaults, path);
            ADD_FAILURE() << "accepted " << (c.text ? c.text : "a missing file");
        } catch (const SettingsError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
            EXPECT_NE(message.find(c.fix), std::string::npos) << "names the fix: " << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace app
