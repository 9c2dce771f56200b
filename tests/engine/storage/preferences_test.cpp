/*
 * Checks that the preference store keeps typed values across a save and a reload, and that neither
 * a damaged file nor a failed save loses data. A store loads its file when constructed and writes
 * it on Save, so the tests construct a second store on the same path to see what reached the disk.
 * Warnings and errors are collected from the log and counted.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumiro-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The "data" folder is not created here, so the first save has to make it.
        file = root / "data" / Preferences::FileName;
        log.SetEchoLevel(LogKind::Exception);
        log.AddListener([this](LogKind kind, std::string_view message) {
            // Info messages are left out, so an empty list means that nothing went wrong.
            if (kind != LogKind::Info) messages.emplace_back(message);
        });
    }
    void TearDown() override { fs::remove_all(root); }
    static std::string Contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void Put(const std::string& bytes) {
        // Needed because a test may write the file before any store has created its folder.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path root, file;
    Log log;
    std::vector<std::string> messages;
};

TEST_F(PreferencesTest, ValuesSurviveASaveAndAReloadWithTheirTypes) {
    {
        // This store lives in its own scope, so it is gone before the next one reads the file.
        Preferences prefs(file);
        EXPECT_EQ(prefs.Count(), 0u);
        prefs.SetInt("start_count", 3);
        // The lowest int, written as a difference because 2147483648 on its own does not fit an
        // int.
        prefs.SetInt("negative", -2147483647 - 1);
        prefs.SetFloat("offline", 0.1f);
        // Just under the largest finite float, to show that the text form does not overflow on the
        // way back.
        prefs.SetFloat("big", 3.4e38f);
        prefs.SetString("nick", "Käthe \"the cat\" \\ 猫\n");
        prefs.SetString("empty", "");
        prefs.SetInt("flag", 1);
        prefs.SetInt("flag", 1);
        prefs.SetString("replaced", "text");
        // A key holds one value of one type, so the int replaces the string instead of standing
        // beside it.
        prefs.SetInt("replaced", 7);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        EXPECT_TRUE(prefs.Unsaved());
        auto saved = prefs.Save();
        ASSERT_TRUE(saved.Ok()) << saved.Error();
        EXPECT_FALSE(prefs.Unsaved());
    }
    // The float is written in its short form, not as the longer digits of 0.1f widened to a
    // double. It must still read back as exactly the same float.
    EXPECT_NE(Contents(file).find("\"offline\":0.1"), std::string::npos) << Contents(file);

    Preferences prefs(file);
    // Eight keys: "flag" and "replaced" count once although they were set twice, and "gone" was
    // deleted.
    EXPECT_EQ(prefs.Count(), 8u);
    EXPECT_EQ(prefs.GetInt("start_count"), 3);
    EXPECT_EQ(prefs.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("offline"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("big"), 3.4e38f);
    EXPECT_EQ(prefs.GetString("nick"), "Käthe \"the cat\" \\ 猫\n");
    // An empty string is a stored value, not a missing one.
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetInt("replaced"), 7);
    EXPECT_FALSE(prefs.HasKey("gone"));

    // The wrong type or a missing key gives the default.
    EXPECT_EQ(prefs.GetInt("offline", -1), -1);
    EXPECT_EQ(prefs.GetFloat("start_count", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("flag", "none"), "none");
    EXPECT_EQ(prefs.GetInt("missing", 9), 9);
    // Asking for missing keys must not store their defaults.
    EXPECT_FALSE(prefs.Unsaved());

    prefs.DeleteAll();
    ASSERT_TRUE(prefs.Save().Ok());
    // Clearing reaches the disk only with the save above, so a fresh store is loaded to prove it.
    EXPECT_EQ(Preferences(file).Count(), 0u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideWithAWarningAndTheStoreStartsEmpty) {
    // These all count as damaged, even the empty file. A file that does not exist is different:
    // the test above starts that way without a warning. The out of range number is 2 to the power
    // of 32.
    const std::string bad[] = {
        "{\"int\":{\"a\":1",             // cut short
        "",                              // empty
        "[1,2]",                         // not an object
        "{\"int\":{\"a\":1.5}}",         // a float among the ints
        "{\"int\":{\"a\":4294967296}}",  // out of range
        "{\"string\":{\"a\":3}}",        // a number among the strings
        "{\"float\":[]}",                // a section that is not an object
    };
    for (size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(bad[i]);
        Put(bad[i]);
        // Cleared in each round, so the count below covers this load alone.
        messages.clear();
        Preferences prefs(file);
        EXPECT_EQ(prefs.Count(), 0u);
        ASSERT_EQ(messages.size(), 1u);
        // Copies from earlier rounds stay in the folder, so round 0 gets the plain name, round 1
        // gets .1 and so on.
        std::string copy =
            i == 0 ? "preferences.json.corrupt" : "preferences.json.corrupt." + std::to_string(i);
        EXPECT_NE(messages[0].find(copy), std::string::npos) << messages[0];
        // The damaged bytes are kept unchanged, so they can still be examined or repaired by hand.
        EXPECT_EQ(Contents(file.parent_path() / copy), bad[i]);
        EXPECT_FALSE(fs::exists(file));

        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Save().Ok());
        EXPECT_EQ(Preferences(file).GetInt("fresh"), 1);
        // A new save goes to the original name and must leave the kept copy alone.
        EXPECT_EQ(Contents(file.parent_path() / copy), bad[i]);
    }
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndKeepsTheChangesForTheNextTry) {
    fs::create_directories(root);
    // A plain file has the name of the folder the store needs, so the folder cannot be created.
    std::ofstream(root / "blocker") << "a file where the folder should be";
    Preferences prefs(root / "blocker" / Preferences::FileName);
    prefs.SetString("key", "value");
    auto saved = prefs.Save();
    EXPECT_FALSE(saved.Ok());
    EXPECT_TRUE(prefs.Unsaved());
    // One message in all: the failed save logged it, and constructing the store on that path said
    // nothing.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
    EXPECT_EQ(prefs.GetString("key"), "value");

    // With the obstacle gone, a second Save succeeds without the value being set again, because
    // the failed one left it marked as unsaved.
    fs::remove(root / "blocker");
    EXPECT_TRUE(prefs.Save().Ok());
    EXPECT_EQ(Preferences(root / "blocker" / Preferences::FileName).GetString("key"), "value");
}

}  // namespace
}  // namespace engine
