/*
 * Checks a cloud config that takes its entries from a JSON file in a temporary folder. Its
 * operations are coroutines, so Outcome runs one on the engine's scheduler and turns a thrown
 * failure into text that a test can compare. Up initializes and signs in, in that order, because a
 * fetch before the sign-in fails.
 */
#include "device/desktop/desktop_cloud_config.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/host/engine.h"
#include "engine/storage/file_io.h"
#include "foundation/kit/kit_fixture.h"

namespace device {
namespace {

struct DesktopCloud : Brindle::testing_support::EngineFixture {
    Brindle::testing_support::TempFolder folder;
    // Must stay declared after folder: members are built in that order, and this initializer reads
    // folder.path.
    DesktopCloudConfig cloud{{folder.path / "remote_config.json", "Player"}};
    int fetched = 0, signedIn = 0;

    DesktopCloud() {
        cloud.FetchCompleted.Connect([this] { ++fetched; });
        cloud.SignedIn.Connect([this] { ++signedIn; });
    }
    /// Runs the task to its end; the text of its failure, or "" when it succeeded.
    std::string Outcome(engine::Task<> task) {
        // Stays in place when the task does not end within the one frame below, so a stuck task
        // cannot pass for a success.
        std::string failure = "unfinished";
        // Takes parameters and no captures: parameters live in the coroutine's frame, while
        // captures would live in the lambda object.
        auto run = [](engine::Task<> t, std::string& out) -> engine::Task<> {
            try {
                co_await t;
                out.clear();
            } catch (const std::exception& e) {
                out = e.what();
            }
        };
        engine.GetScheduler().Start(run(std::move(task), failure));
        Frame();
        return failure;
    }
    void Up() {
        ASSERT_EQ(Outcome(cloud.InitializeAsync()), "");
        ASSERT_EQ(Outcome(cloud.SignInAnonymouslyAsync()), "");
    }
};

TEST_F(DesktopCloud, SignsInAnonymouslyAndHasNoEntriesWithoutTheFile) {
    EXPECT_NE(Outcome(cloud.FetchConfigsAsync({}, {})), "");  // not signed in yet
    Up();
    EXPECT_TRUE(cloud.IsSignedIn());
    EXPECT_EQ(cloud.ProfileName(), "Player");
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(Outcome(cloud.FetchConfigsAsync({}, {{"appVersion", "1.0"}})), "");
    EXPECT_EQ(fetched, 1);
    EXPECT_TRUE(cloud.AppConfig()->is_object());
    EXPECT_TRUE(cloud.AppConfig()->empty());
}

TEST_F(DesktopCloud, ReadsTheEntriesOfTheFileAndRefusesOneThatIsNoObject) {
    Up();
    ASSERT_TRUE(
        engine::WriteFileAtomically(folder.path / "remote_config.json", R"({"b": 1, "a": "x"})").Ok());
    EXPECT_EQ(Outcome(cloud.FetchConfigsAsync({}, {})), "");
    // A container sorted by key would begin with "a" here.
    EXPECT_EQ(cloud.AppConfig()->begin().key(), "b");  // in the file's order
    EXPECT_EQ(cloud.AppConfig()->at("a"), "x");

    // The first text is valid JSON of the wrong kind, the second is cut off.
    for (const char* bad : {"[1, 2]", "{\"a\": "}) {
        ASSERT_TRUE(engine::WriteFileAtomically(folder.path / "remote_config.json", bad).Ok());
        std::string failure = Outcome(cloud.FetchConfigsAsync({}, {}));
        EXPECT_NE(failure.find("remote_config.json"), std::string::npos) << failure;
        EXPECT_EQ(cloud.AppConfig()->at("a"), "x") << bad;  // the last good one stays
    }
    EXPECT_EQ(fetched, 1);
}

}  // namespace
}  // namespace device
