/*
 * Drives the remote config service against a fake cloud whose steps each take a frame and can be
 * told to throw. InitializeAsync goes through initialization, anonymous sign-in and fetch, leaving
 * out what is already done, and a completed fetch leads to OnRemoteConfigUpdated. The fake notes
 * the order of its calls, while the fixture puts log lines and updates into one list, so their
 * order can be checked too. A failed step ends the sequence and is reported once, but the service
 * still counts as initialized.
 */
#include "foundation/kit/remote_config.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/tasks/waits.h"
#include "kit_fixture.h"

namespace Brindle {
namespace {

/// Cloud services whose every step takes a frame and can be made to fail.
class FakeCloud final : public device::CloudConfig {
public:
    State state = State::Uninitialized;
    bool signedIn = false;
    std::string failInit, failSignIn, failFetch;  ///< A step fails with this message when it is set.
    engine::Json next = engine::Json::object();   ///< What the next fetch delivers.
    std::vector<std::string> calls;
    Attributes lastAppAttributes;

    [[nodiscard]] State GetState() const override { return state; }
    engine::Task<> InitializeAsync() override {
        // Noted before the wait and the possible throw, so a step that fails still shows up in the
        // calls.
        calls.push_back("init");
        co_await engine::NextFrame();
        if (!failInit.empty()) throw std::runtime_error(failInit);
        // Reached only when the step succeeds, so after a failure the state still reads
        // uninitialized.
        state = State::Initialized;
    }
    [[nodiscard]] bool IsSignedIn() const override { return signedIn; }
    [[nodiscard]] std::string ProfileName() const override { return "Whiskers"; }
    engine::Task<> SignInAnonymouslyAsync() override {
        calls.push_back("sign in");
        co_await engine::NextFrame();
        if (!failSignIn.empty()) throw std::runtime_error(failSignIn);
        // Set before the event is raised, so a handler that asks IsSignedIn gets the new answer.
        signedIn = true;
        SignedIn.Raise();
    }
    engine::Task<> FetchConfigsAsync(const Attributes&, const Attributes& app) override {
        calls.push_back("fetch");
        lastAppAttributes = app;
        co_await engine::NextFrame();
        if (!failFetch.empty()) throw std::runtime_error(failFetch);
        // Each fetch makes a new object and leaves the old one alone, so whoever still holds an
        // earlier config keeps its values. It has to be in place before FetchCompleted is raised,
        // because a handler may read AppConfig at once.
        config = std::make_shared<engine::Json>(next);
        FetchCompleted.Raise();
    }
    [[nodiscard]] std::shared_ptr<const engine::Json> AppConfig() const override { return config; }

private:
    // Starts as an empty object, so AppConfig is not null even before the first fetch.
    std::shared_ptr<const engine::Json> config = std::make_shared<engine::Json>(engine::Json::object());
};

struct KitRemoteConfig : testing_support::EngineFixture {
    // Declared before remote, which takes it in its constructor. Members are destroyed in reverse
    // order, so the service goes before the cloud it was given.
    FakeCloud cloud;
    RemoteConfig remote{cloud, RemoteConfig::Settings{{"1.4.0"}, {}}};
    // Log messages and the marker that an update adds share this list, which is how a test can
    // tell that the update came after the log lines.
    std::vector<std::string> lines;
    int updates = 0, failures = 0;

    KitRemoteConfig() {
        engine.GetLog().AddListener([this](engine::LogKind, std::string_view m) { lines.emplace_back(m); });
        remote.OnRemoteConfigUpdated.Connect([this](const engine::Json&) {
            ++updates;
            lines.emplace_back("updated");
        });
        remote.OnRemoteConfigFetchFailed.Connect([this] { ++failures; });
    }
    void Start() {
        ASSERT_TRUE(RunToEnd(remote.InitializeAsync()));
        EXPECT_TRUE(remote.IsInitialized());
    }
};

TEST_F(KitRemoteConfig, StartsSignsInFetchesAndLogsEveryEntryBeforeTheUpdate) {
    cloud.next = engine::Json::parse(R"({"speed": 1.5, "name": "cat", "levels": [1, 2]})");
    Start();
    EXPECT_EQ(cloud.calls, (std::vector<std::string>{"init", "sign in", "fetch"}));
    EXPECT_EQ(cloud.lastAppAttributes.at("appVersion"), "1.4.0");
    // The last five items are the heading, one line for each of the three keys, and the update
    // marker. The sign-in line comes earlier and is searched for on its own.
    std::vector<std::string> tail(lines.end() - 5, lines.end());
    // The entries keep the order of the document; sorted by key, levels would come first. Strings
    // appear without quotes, and an array is written as JSON with an indent of two.
    EXPECT_EQ(tail, (std::vector<std::string>{"Receive remote config: ", "[speed, 1.5]", "[name, cat]",
                                              "[levels, [\n  1,\n  2\n]]", "updated"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "AuthenticationService: SignedIn: <color=green>Whiskers</color>"),
              lines.end());
    ASSERT_NE(remote.CashedConfig(), nullptr);
    EXPECT_EQ(remote.CashedConfig()->at("name"), "cat");
    EXPECT_EQ(failures, 0);

    cloud.next = engine::Json::parse(R"({"speed": 2})");
    // A later fetch replaces the config and does not merge into it: name and levels are gone,
    // which leaves speed alone and a size of 1.
    ASSERT_TRUE(RunToEnd(remote.FetchConfigsAsync()));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(remote.CashedConfig()->size(), 1u);
}

TEST_F(KitRemoteConfig, ServicesAlreadyUpAndSignedInGoStraightToTheFetch) {
    // The service looks at the state and at the sign-in separately, so both have to be set for the
    // two steps to be left out.
    cloud.state = device::CloudConfig::State::Initialized;
    cloud.signedIn = true;
    Start();
    EXPECT_EQ(cloud.calls, (std::vector<std::string>{"fetch"}));
    EXPECT_EQ(cloud.SignedIn.Count(), 0u);  // the sign-in handlers were not attached
    EXPECT_EQ(updates, 1);
}

TEST_F(KitRemoteConfig, EveryFailureIsLoggedReportedOnceAndTheStartStillCompletes) {
    struct Case {
        const char* name;
        // Points to the message field of the step that should fail, so one loop can run all the
        // rows.
        std::string FakeCloud::*step;
        std::vector<std::string> calls;
        const char* line;
    } cases[] = {
        {"init",
         &FakeCloud::failInit,
         {"init"},
         "<color=red>Failed to initialize remote config: offline</color>"},
        {"sign in",
         &FakeCloud::failSignIn,
         {"init", "sign in"},
         "<color=red>Failed to sign in anonymously: offline</color>"},
        {"fetch",
         &FakeCloud::failFetch,
         {"init", "sign in", "fetch"},
         "<color=red>Failed to fetch remote config: offline</color>"},
    };
    for (const Case& c : cases) {
        FakeCloud failing;
        // In the sign in row, for example, this sets failSignIn: init succeeds, sign in throws,
        // and fetch is not called, which is what the row's calls list says.
        failing.*c.step = "offline";
        RemoteConfig service(failing);
        int reported = 0;
        service.OnRemoteConfigFetchFailed.Connect([&] { ++reported; });
        // The messages of this row's service reach the fixture's listener as well, so the list is
        // emptied to hold only the lines of the current row.
        lines.clear();
        ASSERT_TRUE(RunToEnd(service.InitializeAsync())) << c.name;
        // A failed start still completes, so code that waits for the service is not held up. The
        // null CashedConfig below tells that no config was received, although the fake's own
        // AppConfig is an empty object and not null.
        EXPECT_TRUE(service.IsInitialized()) << c.name;
        EXPECT_EQ(reported, 1) << c.name;
        EXPECT_EQ(failing.calls, c.calls) << c.name;
        EXPECT_EQ(service.CashedConfig(), nullptr) << c.name;
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.name;
    }
}

}  // namespace
}  // namespace Brindle
