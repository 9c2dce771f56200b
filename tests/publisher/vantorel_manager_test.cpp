// The kit's start-up, identity, sessions and heartbeat.

#include <chrono>

#include <nlohmann/json.hpp>
#include "device/desktop/desktop_attribution_sdk.h"
#include "device/desktop/desktop_native_plugin.h"
#include "device/desktop/desktop_platform.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/scene/object.h"
#include "kit_fixture.h"
#include "publisher/core/vantorel_manager_component.h"
#include "publisher/core/vantorel_saved_settings.h"

namespace kit_test {
namespace {

class VantorelManagerTest : public KitFixture {
protected:
    // Worked out from data.path on each call, so it follows when a test swaps that folder. Tests
    // write this file before StartKit to play the part of an earlier run.
    fs::path SettingsFile() const { return data.path / "VantorelSettings.json"; }
};

TEST_F(VantorelManagerTest, AFirstStartWritesTheIdentityAndASecondInitDoesNothing) {
    // With consent unanswered the start-up stops between Init and readiness. That window lets the
    // test see what Init does at once, and call Init a second time.
    native.answerConsent = false;
    MakeKit();
    Vantorel::Init();
    // No frame has run since Init, so the fixture's clock still shows the moment that was stored
    // and the comparison can be exact.
    int now = static_cast<int>(engine::ToUnixSeconds(clock.UtcNow()));
    EXPECT_EQ(Prefs().GetInt("vantorel_game_start_count"), 1);
    EXPECT_EQ(Prefs().GetInt("vantorel_init_install_time"), now);
    EXPECT_EQ(Prefs().GetString("vantorel_deviceId"), "device-unique-1");
    // The settings file is written before the start-up routine runs.
    auto saved = VantorelSpace::VantorelSavedSettings::FromJson(ReadText(SettingsFile()), nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->deviceId, "device-unique-1");
    // The whole text is compared, which fixes the order of the keys and the form of the values:
    // offlineTime is written as 0.0 even when it is zero, and the flags as true or false rather
    // than 0 or 1.
    EXPECT_EQ(ReadText(SettingsFile()),
              R"({"deviceId":"device-unique-1","source":"","campaign":"","creative":"","tracker":"",)"
              R"("externalDeviceId":"","sourceAppId":"","offlineTime":0.0,"level":0,"stage":0,)"
              R"("trackingPopupShown":false,"registeredSKAD":false,"noads":false})");
    EXPECT_TRUE(native.Called("firebaseNotifications"));
    EXPECT_EQ(Manager().installStore, "test_store");

    // A second Init while the first still waits for consent changes nothing.
    Vantorel::Init();
    EXPECT_EQ(Prefs().GetInt("vantorel_game_start_count"), 1);
    // The manager lives in the persistent scene, where a second Init must find it rather than add
    // another.
    EXPECT_EQ(engine->GetWorld().PersistentScene().FindAll<VantorelSpace::VantorelManagerComponent>().size(),
              1u);
    native.Answer("Done");
    RunUntil([] { return Vantorel::initialized(); }, 5.0);
    // Two calls of Init, yet the player is asked for consent once.
    EXPECT_EQ(std::count(native.calls.begin(), native.calls.end(), "ShowGoogleCMPPopup"), 1);
    EXPECT_EQ(native.Count("app_start"), 1u);
    EXPECT_EQ(native.Named("app_store")[0].record.find(R"("context":"test_store")") != std::string::npos,
              true);
    EXPECT_NE(native.Named("fcm_token")[0].record.find(R"("context":"fcm-token")"), std::string::npos);
    // The match ends before the load time itself, which depends on how the frames ran.
    EXPECT_NE(native.Named("app_start")[0].record.find(R"("context":"05-02-2025; Load time: )"),
              std::string::npos);
    EXPECT_EQ(Vantorel::info().sessionId(), "session-1");
    EXPECT_EQ(Vantorel::info().deviceIDFA(), native.idfa);
    EXPECT_EQ(Vantorel::info().gameId(), settings.gameId);
    EXPECT_TRUE(native.Called("Init " + settings.appToken + " " + settings.gameId));
    for (const char* key : {"app_init", "remote_config_init", "adjust_init", "app_start"})
        EXPECT_EQ(native.crashKeys.count(key), 1u) << key;
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(VantorelManagerTest, WipedPreferencesComeBackFromTheSettingsFile) {
    // The fields get values that differ from an empty string, zero and false, so one that is lost
    // on the way back from the file shows up in the checks below.
    VantorelSpace::VantorelSavedSettings s;
    s.deviceId = "kept-device";
    s.source = "network-a";
    s.campaign = "camp";
    s.creative = "cre";
    s.tracker = "trk";
    s.externalDeviceId = "ext";
    s.sourceAppId = "grp";
    // 12.5 has an exact binary form, so it survives the trip through text and can be compared with
    // plain equality.
    s.offlineTime = 12.5f;
    s.level = 7;
    s.stage = 2;
    s.trackingPopupShown = true;
    s.registeredSKAD = true;
    s.noads = true;
    WriteText(SettingsFile(), s.ToJson());
    StartKit();
    EXPECT_EQ(Manager().deviceId, "kept-device");
    EXPECT_EQ(Manager().source, "network-a");
    EXPECT_EQ(Manager().sourceAppId, "grp");
    EXPECT_TRUE(Manager().noAds);
    // The values must be back in the preferences too, not just in the manager's fields, since
    // later starts read them from there.
    EXPECT_EQ(Prefs().GetFloat("vantorel_offlineTime"), 12.5f);
    EXPECT_EQ(Prefs().GetInt("vantorel_level"), 7);
    EXPECT_EQ(Prefs().GetInt("vantorel_stage"), 2);
    EXPECT_EQ(Prefs().GetInt("vantorel_trackingPopupShown"), 1);
    EXPECT_EQ(Prefs().GetInt("vantorel_registeredSKAD"), 1);
    EXPECT_EQ(Prefs().GetString("vantorel_tracker"), "trk");
}

TEST_F(VantorelManagerTest, TheSettingsFileDoesNotOverrideLivePreferencesAndABadOneIsLogged) {
    WriteText(SettingsFile(), R"({"deviceId":"from-file","source":"file"})");
    MakeKit();
    // Set after MakeKit and before StartKit, so the preference is in place when the start-up
    // decides between it and the file.
    Prefs().SetString("vantorel_deviceId", "from-prefs");
    StartKit();
    EXPECT_EQ(Manager().deviceId, "from-prefs");
    // The file does have a source, and the preferences have none. It is still not taken: a live
    // device id leaves the whole file aside, not just the field that conflicts.
    EXPECT_EQ(Manager().source, "");
    EndKit();

    TempFolder other;
    // Gives the second half an empty folder, after EndKit so that no kit is using the old one. The
    // swap at the end hands each path back to its owner.
    data.path.swap(other.path);
    WriteText(SettingsFile(), "{not json");
    StartKit();
    EXPECT_TRUE(Logged("Error loading settings from JSON: "));
    // With no preference and no readable file the id comes from the platform, as on a first start.
    EXPECT_EQ(Manager().deviceId, "device-unique-1");
    data.path.swap(other.path);
}

TEST_F(VantorelManagerTest, LegacyKeysMoveAndTheRemoteVersionBecomesTheRunningOne) {
    MakeKit();
    // These are the old key names. The start-up has to carry their values over to the new names
    // and then remove them, so that they are not moved again on the next start.
    Prefs().SetString("first_game_install_version", "0.9");
    Prefs().SetInt("first_game_install_time", 1600000000);
    Prefs().SetInt("vantorel_game_start_count", 4);
    Remote().version = "";
    StartKit();
    EXPECT_FALSE(Prefs().HasKey("first_game_install_version"));
    EXPECT_FALSE(Prefs().HasKey("first_game_install_time"));
    EXPECT_EQ(Prefs().GetString("vantorel_init_app_version"), "0.9");
    EXPECT_EQ(Manager().firstGameInstallTime, 1600000000);
    // Counting goes on from the stored value: 4 earlier starts and this one make 5.
    EXPECT_EQ(Manager().gameStartCount, 5);
    // The record carries the running version as init_app_ver; the preference keeps the first one.
    Vantorel::SendEvent("after", "");
    EXPECT_NE(native.Named("after")[0].record.find(R"("init_app_ver":"1.4.0","init_ts":1600000000)"),
              std::string::npos);
}

TEST_F(VantorelManagerTest, ARemoteVersionReplacesTheApplicationVersionInEveryEvent) {
    // The device copy carries a version of its own, so the checks below would show it if it were
    // taken in place of the server's.
    WriteText(data.path / ("GameConfig_" + settings.gameId + "_1.4.0"),
              R"({"version":"ignored from the device"})");
    ConfigServer server;
    server.document = R"({"version":"2.0"})";
    settings.configServer = server.Url();
    MakeKit();
    Vantorel::Init();
    ASSERT_TRUE(RunUntil([] { return Vantorel::initialized(); }, 30.0, true));
    EXPECT_EQ(Vantorel::appVersion(), "2.0");
    EXPECT_EQ(Vantorel::info().gameVersion(), "2.0");
    Vantorel::SendEvent("later", "");
    EXPECT_NE(native.Named("later")[0].record.find(R"("app_ver":"2.0")"), std::string::npos);
    EXPECT_NE(native.Named("later")[0].record.find(R"("init_app_ver":"2.0")"), std::string::npos);
    // No first version was stored before this start, so the remote 2.0 is kept as the first one
    // and not the application's 1.4.0.
    EXPECT_EQ(Prefs().GetString("vantorel_init_app_version"), "2.0");
}

TEST_F(VantorelManagerTest, ANativeSideThatNeverAnswersHoldsTheStartUpTenSecondsAtMost) {
    struct Case {
        const char* what;
        bool consent;
        // How many checks still find the identifier being worked out: 0 means it is known at once,
        // 30 after thirty checks, and -1 never.
        int idfaChecks;
        bool checkThrows, idfaThrows;
        std::string expectedIdfa;
        // A lower bound in seconds. Zero means the case is held only to the upper bound of 10.5
        // that all of them share.
        double readyAfterAtLeast;
    };
    const std::string zeros = "00000000-0000-0000-0000-000000000000";
    // At about 60 frames a second, 30 frames take 0.5 s, and the bound of 0.4 leaves some room. An
    // unreadable flag ends the wait but the identifier is still read; when reading the identifier
    // itself throws, the zeros take its place.
    const Case cases[] = {
        {"no consent answer", false, 0, false, false, "6d1f0c2a-0000-4000-8000-00000000abcd", 10.0},
        {"identifier never known", true, -1, false, false, "6d1f0c2a-0000-4000-8000-00000000abcd", 10.0},
        {"identifier known after 30 frames", true, 30, false, false, "6d1f0c2a-0000-4000-8000-00000000abcd",
         0.4},
        {"flag unreadable", true, 0, true, false, "6d1f0c2a-0000-4000-8000-00000000abcd", 0.0},
        {"identifier unreadable", true, 0, false, true, zeros, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new plugin drops the answers and records of the round before. The kit of that round
        // was already reset, so the object is never replaced under a live kit.
        native = FakeNativePlugin();
        native.answerConsent = c.consent;
        native.idfaChecksWhileWorking = c.idfaChecks;
        native.checkIdfaThrows = c.checkThrows;
        native.idfaThrows = c.idfaThrows;
        MakeKit();
        double start = engine->GetTime().Realtime();
        Vantorel::Init();
        // The limit of 12 lies above the 10.5 checked below, so a start-up that is slightly late
        // fails there with its measured time.
        ASSERT_TRUE(RunUntil([] { return Vantorel::initialized(); }, 12.0));
        double took = engine->GetTime().Realtime() - start;
        EXPECT_GE(took, c.readyAfterAtLeast);
        EXPECT_LT(took, 10.5);
        EXPECT_EQ(Manager().deviceIDFA, c.expectedIdfa);
        kit.reset();
    }
}

TEST_F(VantorelManagerTest, TheRealDesktopKitWithNoServerIsReadyWithinAQuarterSecond) {
    engine::EngineSettings es;
    es.folders.dataDir = data.path;
    engine::RealClock realClock;
    engine::Engine realEngine(realClock, es);
    realEngine.GetLog().SetEchoLevel(engine::LogKind::Exception);
    device::DesktopNativePlugin desktopNative({data.path});
    device::DesktopAttributionSdk desktopAttribution;
    device::DesktopPlatform desktopPlatform({data.path});
    settings.builtInDocument = fs::path(LUMIRO_SOURCE_DIR) / "assets/data/remote_config.json";
    {
        // The inner block ends this kit before the log is read and before the last check. The
        // engine and the three device objects are declared outside it and so outlive the kit.
        VantorelSpace::VantorelKit desktopKit(realEngine, settings,
                                              {desktopNative, desktopAttribution, desktopPlatform});
        auto start = std::chrono::steady_clock::now();
        auto last = start;
        Vantorel::Init();
        // Gives up after two seconds, so a kit that never becomes ready fails the checks instead
        // of hanging the test. The stricter limit of 250 ms is checked afterwards.
        while (!Vantorel::initialized() && std::chrono::steady_clock::now() - start < 2s) {
            std::this_thread::sleep_for(16ms);  // a 60 Hz frame loop
            auto now = std::chrono::steady_clock::now();
            // Passes the time that really went by, since a sleep of 16 ms may last longer.
            realEngine.RunFrame(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        EXPECT_TRUE(Vantorel::initialized());
        EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms);
        EXPECT_EQ(Vantorel::info().deviceIDFA(), "00000000-0000-0000-0000-000000000000");
        EXPECT_TRUE(desktopKit.RemoteConfig().initialized);
    }
    // Each event is one line of the data folder's analytics log.
    std::string log = ReadText(data.path / "analytics.jsonl");
    EXPECT_NE(log.find(R"({"name":"app_start","record":{"level":0,)"), std::string::npos) << log;
    EXPECT_FALSE(Vantorel::initialized()) << "no kit lives now";
}

TEST_F(VantorelManagerTest, AFreshKitStartsFreshAfterAnotherEnded) {
    StartKit();
    Vantorel::LevelStart(2, "");
    EXPECT_TRUE(Manager()._level_started);
    // The ready state must go with the kit, since the facade's calls are static and would
    // otherwise still report the old one as ready.
    kit.reset();
    EXPECT_FALSE(Vantorel::initialized());
    MakeKit();
    EXPECT_FALSE(Vantorel::initialized());
    EXPECT_FALSE(Manager()._level_started);
    StartKit();
    // Preferences outlive a kit, unlike the running-level flag, so the second start counts on to
    // 2.
    EXPECT_EQ(Manager().gameStartCount, 2);
}

TEST_F(VantorelManagerTest, ALongAbsenceStartsANewSession) {
    StartKit();
    int sessions = native.sessions;
    size_t starts = native.Count("app_start");
    struct Case {
        double away;
        bool newSession;
    };
    // 119 and 120 seconds lie on either side of the limit, which itself counts as a long absence.
    // The last case shows that each absence is measured afresh: 5 seconds right after a long one
    // open no session.
    for (Case c : {Case{119.0, false}, Case{120.0, true}, Case{5.0, false}}) {
        engine->SetFocus(false);
        // The clock moves while the focus is away and no frame runs, so the absence has to be
        // measured in UTC and not in frame time.
        clock.SetUtc(clock.UtcNow() + std::chrono::milliseconds(static_cast<int>(c.away * 1000)));
        engine->SetFocus(true);
        EXPECT_EQ(native.sessions, sessions + (c.newSession ? 1 : 0)) << c.away;
        EXPECT_EQ(native.Count("app_start"), starts + (c.newSession ? 1 : 0)) << c.away;
        // The counts are read again after each case, so every case is compared with the one before
        // it and not with the start.
        sessions = native.sessions;
        starts = native.Count("app_start");
    }
    EXPECT_EQ(Vantorel::info().sessionId(), "session-" + std::to_string(native.sessions));
    // A session opened on return has no load time to report, so its context is empty, unlike that
    // of the first app_start.
    EXPECT_EQ(native.Named("app_start").back().record.find(R"("context":"")") != std::string::npos, true);
    engine->SetPaused(true);
    EXPECT_EQ(Manager().timePause, Manager().CurrentTimestampInSeconds());
    // Pausing must also save the preferences, because changes still unsaved would be lost if the
    // process ended while paused.
    EXPECT_FALSE(Prefs().Unsaved());
}

TEST_F(VantorelManagerTest, ThePingReportsFrameRatesAndTheLevelThatWasRunning) {
    MakeKit();
    // The test runs 0.5, 1 and 20 seconds of frames, 21.5 in all, so a stored 100 must grow to at
    // least 121.
    Prefs().SetInt("vantorel_play_time", 100);
    StartKit();
    // Start the heartbeat's count afresh at a whole second.
    RunFor(0.5);
    Vantorel::LevelStart(6, "");
    RunFor(1.0);
    auto pings = native.Named("ping");
    ASSERT_EQ(pings.size(), 1u) << "the level's start shows at the next tick";
    // The ping is sent because the level changed, but it describes the time before the change,
    // hence level 0 and not 6.
    EXPECT_NE(pings[0].record.find(R"("level":0,"stage":0,"context":"")"), std::string::npos);

    RunFor(20.0);
    pings = native.Named("ping");
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_NE(pings[1].record.find(R"("level":6,"stage":0,)"), std::string::npos);
    // About 60 frames a second; the tick of the change was dropped and the 20th goes to the next list.
    auto rates = engine::ParseJson(pings[1].fps);
    ASSERT_TRUE(rates && rates->is_array()) << pings[1].fps;
    EXPECT_EQ(rates->size(), 19u);
    for (const auto& rate : *rates) EXPECT_NEAR(rate.get<int>(), 60, 1) << pings[1].fps;
    EXPECT_GE(Prefs().GetInt("vantorel_play_time"), 121);
    EXPECT_FALSE(Prefs().Unsaved());
}

}  // namespace
}  // namespace kit_test
