// Server time (blocking, for the facade) and offline time (awaited, so that no frame stalls).

#include "kit_fixture.h"
#include "publisher/core/vantorel_manager_component.h"
#include "publisher/core/vantorel_offline_manager.h"

namespace kit_test {
namespace {

// Runs the kit against a configuration server whose replies the test controls, and checks the
// times, stored preferences and native events that result. One test calls GetServerTime in four
// server modes. Another bypasses the network and feeds TrackingStep hand-made clock values, where
// -1 means no server answer. The last lets the kit's own loop run, so settings, server document
// and stored seconds are in place before Init.
class VantorelTimeTest : public KitFixture {
protected:
    VantorelSpace::VantorelOfflineManager& Offline() const { return kit->Offline(); }
};

TEST_F(VantorelTimeTest, GetServerTimeReadsTheClockOrAnswersMinusOne) {
    ConfigServer server;
    settings.configServer = server.Url();
    // A hanging server is given up after 0.4 s, which leaves 1.1 s of slack under the 1500 ms
    // limit below.
    settings.serverTimeTimeoutSeconds = 0.4;
    MakeKit();
    struct Case {
        ConfigServer::Mode mode;
        int expected;
    };
    for (Case c : {Case{ConfigServer::Mode::Good, 1234}, Case{ConfigServer::Mode::Error500, -1},
                   Case{ConfigServer::Mode::Garbage, -1}, Case{ConfigServer::Mode::Hang, -1}}) {
        server.mode = c.mode;
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Vantorel::GetServerTime(), c.expected) << static_cast<int>(c.mode);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    }
    EXPECT_TRUE(Logged("Error parsing server response: "));
    auto seen = server.Seen();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "/info? Bearer " + settings.appToken);

    EndKit();
    settings.configServer = "";
    MakeKit();
    EXPECT_EQ(Vantorel::GetServerTime(), -1);
    // seen is a copy taken before the second kit was made, so equal sizes show that nothing new
    // arrived.
    EXPECT_EQ(server.Seen().size(), seen.size()) << "no server configured, no request";
}

TEST_F(VantorelTimeTest, OfflineSpellsAddUpAndAreReportedOnceBackOnline) {
    StartKit();
    auto& offline = Offline();
    offline.WaitForSecounds = 10.f;
    // Offline for 25 s of steady one-second steps, starting at 100 s.
    for (int t = 100; t <= 125; ++t) offline.TrackingStep(float(t), -1, float(t));
    // Ten seconds are banked at t=110 and again at t=120, which makes 20; the steps up to 125 fill
    // no third ten.
    EXPECT_FLOAT_EQ(Prefs().GetFloat("vantorel_offlineTime"), 20.f);
    EXPECT_EQ(native.Count("offline_time"), 0u);
    // The first server answer reports the banked 20 s and clears them; the seconds after t=120 are
    // dropped.
    offline.TrackingStep(126.f, 1234, 126.f);
    auto sent = native.Named("offline_time");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].record.find(R"("level":0,"stage":0,"context":"20")"), std::string::npos);
    EXPECT_EQ(Prefs().GetFloat("vantorel_offlineTime"), 0.f);
    EXPECT_EQ(offline._startTime, 0.f);

    // Five seconds offline add nothing; a later spell counts from its own first step.
    for (int t = 200; t <= 205; ++t) offline.TrackingStep(float(t), -1, float(t));
    offline.TrackingStep(206.f, 1, 206.f);
    EXPECT_EQ(native.Count("offline_time"), 1u);
    for (int t = 300; t <= 311; ++t) offline.TrackingStep(float(t), -1, float(t));
    EXPECT_FLOAT_EQ(Prefs().GetFloat("vantorel_offlineTime"), 10.f);

    // Halves round to the even neighbour.
    Prefs().SetFloat("vantorel_offlineTime", 12.5f);
    // This answer comes 90 s after the last banked step at t=310, yet only the stored 12.5 is
    // reported: an online step adds no time itself.
    offline.TrackingStep(400.f, 1, 400.f);
    EXPECT_NE(native.Named("offline_time").back().record.find(R"("context":"12")"), std::string::npos);
}

TEST_F(VantorelTimeTest, TrackingAServerThatNeverAnswersStallsNoFrame) {
    ConfigServer server;
    server.document = R"({"internals":{"offline_time_enabled":true}})";
    settings.configServer = server.Url();
    // The timeout is twice the 1.5 s watched below, so a blocking request would show as a frame
    // far over 100 ms.
    settings.serverTimeTimeoutSeconds = 3.0;
    MakeKit();
    Prefs().SetFloat("vantorel_offlineTime", 30.f);  // left over from a run that ended offline
    Vantorel::Init();
    ASSERT_TRUE(RunRealtimeUntil([] { return Vantorel::initialized(); }, 10.0));
    EXPECT_TRUE(Offline().Tracking());
    // Sending the stored 30 s needs a server answer, so the loop is known to work before the
    // server is made to hang.
    ASSERT_TRUE(RunRealtimeUntil([&] { return native.Count("offline_time") == 1; }, 5.0));
    EXPECT_NE(native.Named("offline_time")[0].record.find(R"("context":"30")"), std::string::npos);

    server.mode = ConfigServer::Mode::Hang;
    auto start = std::chrono::steady_clock::now();
    auto longest = std::chrono::steady_clock::duration::zero();
    while (std::chrono::steady_clock::now() - start < 1500ms) {
        auto before = std::chrono::steady_clock::now();
        Frame(0.01);
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_LT(longest, 100ms) << "a frame waited for the server";

    // Disabling the manager's component stops the loop.
    Manager().instance->SetEnabled(false);
    EXPECT_FALSE(Offline().Tracking());
}

}  // namespace
}  // namespace kit_test
