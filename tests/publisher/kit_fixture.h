/*
 * Runs a real kit and engine with simulated time, fake devices and a temporary data folder, so
 * that tests control the inputs and can inspect the calls made. The fakes read their public fields
 * at the time of each call and record what they receive; the fixture owns them and passes them to
 * each kit it makes. Frames advance the clock and then the engine, and the waiting helpers repeat
 * this until a condition holds. A small HTTP server on the loopback address supplies good or
 * deliberately broken configuration answers from its own thread, so tests that use it must let
 * real time pass too.
 */
#pragma once

// Fakes of the device interfaces and a fixture that runs a real kit on a simulated clock. The ads half
// of the kit can reuse them: make a KitFixture, plug its wrapper in with kit->SetAds, and run frames.

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "device/attribution_sdk.h"
#include "device/native_plugin.h"
#include "device/platform.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/storage/preferences.h"
#include "publisher/core/vantorel.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"
#include "support/temp_folder.h"

namespace kit_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A scripted native plugin that records every call.
class FakeNativePlugin final : public device::NativePlugin {
public:
    struct Event {
        std::string name, record, fps;
    };

    // --- script ---
    bool answerConsent = true;       ///< Answer "Done" from inside ShowGoogleCMPPopup.
    // With 2, the calls answer true, true and then false; the value is used up as it counts down.
    int idfaChecksWhileWorking = 0;  ///< CheckIdfa answers true this many times (-1: forever).
    bool checkIdfaThrows = false;
    bool idfaThrows = false;
    std::string idfa = "6d1f0c2a-0000-4000-8000-00000000abcd";
    std::string installStore = "test_store";
    std::string fcmToken = "fcm-token";
    std::int64_t startTimestamp = 0;
    bool sendThrows = false;

    // --- what happened ---
    std::vector<Event> events;
    // Calls as plain text, with arguments appended after a blank, in the order they arrived.
    // Events, crash keys and a few others are kept elsewhere or not recorded here.
    std::vector<std::string> calls;
    std::map<std::string, std::string> crashKeys;
    int sessions = 0;
    MessageHandler handler;

    void SetMessageHandler(MessageHandler h) override { handler = std::move(h); }
    void Init(std::string_view token, std::string_view gameId) override {
        ++sessions;
        calls.push_back("Init " + std::string(token) + " " + std::string(gameId));
    }
    // Follows the number of Init calls: "session-0" before the first, "session-1" after it, so a
    // restarted session can be told from the old one.
    std::string GetSessionId() override { return "session-" + std::to_string(sessions); }
    std::string GetInstallStore() override { return installStore; }
    void SendEvent(std::string_view name, std::string_view record, std::string_view fps) override {
        // Thrown before the event is stored, so a failed send leaves no trace in events.
        if (sendThrows) throw std::runtime_error("native SendEvent failed");
        events.push_back({std::string(name), std::string(record), std::string(fps)});
    }
    void ShowRatePopup() override { calls.push_back("showRatePopup"); }
    // The handler is called before this function returns, so the kit has to be ready for an answer
    // that arrives during its own call. With answerConsent off, the test sends the answer later
    // through Answer.
    void ShowGoogleCMPPopup() override {
        calls.push_back("ShowGoogleCMPPopup");
        if (answerConsent) Answer("Done");
    }
    void InitializeFB() override { calls.push_back("initializeFB"); }
    void DetermineAdvertisingInfo() override { calls.push_back("determineAdvertisingInfo"); }
    bool CheckIdfa() override {
        // The throwing script wins over the counter, which is then left untouched.
        if (checkIdfaThrows) throw std::runtime_error("no such field CheckIdfa");
        if (idfaChecksWhileWorking < 0) return true;
        if (idfaChecksWhileWorking == 0) return false;
        --idfaChecksWhileWorking;
        return true;
    }
    std::string Idfa() override {
        if (idfaThrows) throw std::runtime_error("no such field IDFA");
        return idfa;
    }
    std::int64_t GetApplicationStartTimestamp() override { return startTimestamp; }
    void FirebaseNotifications() override { calls.push_back("firebaseNotifications"); }
    void FirebaseLevelEnd(int level) override {
        calls.push_back("firebaseLevelEnd " + std::to_string(level));
    }
    void CrashlyticsCustomKey(std::string_view key, std::string_view value) override {
        crashKeys[std::string(key)] = std::string(value);
    }
    std::string GetFcmTokeForVantorelAnalytic() override { return fcmToken; }
    void FirebaseAdRevenue(std::string_view, double, std::string_view, std::string_view) override {}

    // Delivers a consent status to the registered handler at once, on the caller's thread. Without
    // a handler the status is dropped and not kept for later.
    void Answer(std::string_view status) {
        if (handler) handler("GooleCMPCallback", status);
    }
    /// The events of that name, in order.
    [[nodiscard]] std::vector<Event> Named(std::string_view name) const {
        std::vector<Event> found;
        for (const auto& e : events)
            if (e.name == name) found.push_back(e);
        return found;
    }
    [[nodiscard]] size_t Count(std::string_view name) const { return Named(name).size(); }
    // Compares the whole text, arguments included: after FirebaseLevelEnd(3), "firebaseLevelEnd 3"
    // matches and "firebaseLevelEnd" alone does not.
    [[nodiscard]] bool Called(std::string_view call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// Questions are answered inside the call, with whatever the fields hold at that moment. An empty
// attribution is still an answer, and attributionQuestions shows how often the kit asked.
class FakeAttributionSdk final : public device::AttributionSdk {
public:
    std::optional<device::AttributionStart> started;
    std::string adid;
    std::optional<device::AttributionAnswer> attribution;
    int attributionQuestions = 0;
    // A parameter set twice keeps its last value.
    std::map<std::string, std::string> globals;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> tracked;

    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override {
        globals[key] = value;
    }
    void Start(const device::AttributionStart& s) override { started = s; }
    void GetAdid(std::function<void(const std::string&)> answer) override { answer(adid); }
    void GetAttribution(
        std::function<void(const std::optional<device::AttributionAnswer>&)> answer) override {
        ++attributionQuestions;
        answer(attribution);
    }
    void TrackEvent(const std::string& token, const std::map<std::string, std::string>& partner) override {
        tracked.emplace_back(token, partner);
    }
    void TrackAdRevenue(const device::AttributionAdRevenue&) override {}
};

class FakePlatform final : public device::Platform {
public:
    std::string systemLanguage = "English";
    std::string localeCode = "en";
    bool localeThrows = false;
    std::string uniqueId = "device-unique-1";
    std::vector<std::string> opened;

    std::string OperatingSystem() override { return "TestOS 1.0"; }
    std::string DeviceModel() override { return "TestPhone"; }
    std::string DeviceUniqueIdentifier() override { return uniqueId; }
    std::string SystemLanguage() override { return systemLanguage; }
    std::string DefaultLocaleLanguage() override {
        if (localeThrows) throw std::runtime_error("no default locale");
        return localeCode;
    }
    bool InternetReachable() override { return true; }
    bool OpenUrl(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
};

using lumiro_test::TempFolder;

// Binary mode keeps line endings as they are. A file that can't be opened reads as an empty
// string, so an empty result doesn't prove that the file exists.
inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before the function returns. An existing file is replaced.
    std::ofstream(file, std::ios::binary) << text;
}

/// A kit on a simulated clock with fake devices, in a data folder of its own. The engine's log is
/// kept off the terminal; warnings and errors are collected.
class KitFixture : public testing::Test {
protected:
    // These are only starting values; a test can change settings until MakeKit passes them to the
    // kit.
    KitFixture() {
        settings.gameId = "01HV6TESTGAME0000000000000";
        settings.appToken = "0e3c5d2a-7b1f-4c8e-9a6d-2f4b8c1e5a7d";
        settings.appVersion = "1.4.0";
        settings.bundleId = "com.example.lumiro";
    }
    // Ends the engine before the members are destroyed. The log's listener writes to problems and
    // messages, which are declared after the engine and would otherwise be gone before it.
    ~KitFixture() override { EndKit(); }

    /// Makes the engine (once) and a new kit with the current settings.
    void MakeKit() {
        // An existing engine is kept, so a second kit in the same test meets the same engine,
        // preferences and collected log.
        if (!engine) {
            engine::EngineSettings es;
            es.folders.dataDir = data.path;
            engine = std::make_unique<engine::Engine>(clock, es);
            engine->GetLog().SetEchoLevel(engine::LogKind::Exception);
            engine->GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
                // Information goes to messages alone, while warnings and errors land in both
                // lists.
                if (kind != engine::LogKind::Info) problems.emplace_back(message);
                messages.emplace_back(message);
            });
        }
        kit = std::make_unique<VantorelSpace::VantorelKit>(
            *engine, settings, VantorelSpace::VantorelDevices{native, attribution, platform});
    }
    void EndKit() {
        // The kit holds on to services of the engine, so it has to go first.
        kit.reset();
        engine.reset();
    }
    /// Makes the kit, starts it, and runs frames until it is ready.
    void StartKit() {
        // A kit made earlier is used as it is, which lets a test call MakeKit, adjust things and
        // then start.
        if (!kit) MakeKit();
        Vantorel::Init();
        RunUntil([] { return Vantorel::initialized(); }, 30.0);
        // A failed assertion here returns from StartKit only; the calling test continues unless it
        // checks for the failure itself.
        ASSERT_TRUE(Vantorel::initialized()) << "the kit did not become ready";
    }

    void Frame(double seconds = 1.0 / 60.0) {
        // The clock moves first, so code run by the frame already sees the new time.
        clock.Advance(seconds);
        engine->RunFrame(seconds);
    }
    void RunFor(double seconds, double frame = 1.0 / 60.0) {
        // The small margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0 and
        // would otherwise cause an eleventh frame. Frames are whole, so RunFor(0.25, 0.1) runs
        // three of them and simulates 0.3 seconds.
        for (double t = 0; t + 1e-9 < seconds; t += frame) Frame(frame);
    }
    /// Frames of simulated time until `done`, at most `simulatedBound` seconds of it. When `realPace`,
    /// each frame also lets real time pass, so that a real server can answer.
    template <class Done>
    bool RunUntil(Done done, double simulatedBound, bool realPace = false) {
        // Used only with realPace, as a limit in real time for a server that doesn't answer.
        auto realDeadline = std::chrono::steady_clock::now() + 20s;
        // The condition is tested before each frame, so one that already holds costs no frame. A
        // bound of 30 seconds allows about 1800 frames.
        for (double t = 0; t < simulatedBound && !done(); t += 1.0 / 60.0) {
            if (realPace) {
                if (std::chrono::steady_clock::now() > realDeadline) break;
                // Each simulated frame of about 16.7 ms takes at least 2 ms of real time, so
                // simulated time can run up to about eight times faster than real time: 30
                // simulated seconds need at least 3.6 real ones.
                std::this_thread::sleep_for(2ms);
            }
            Frame();
        }
        return done();
    }
    /// Runs frames in step with real time until `done` or `realSeconds` have passed.
    template <class Done>
    bool RunRealtimeUntil(Done done, double realSeconds) {
        auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!done() &&
               std::chrono::steady_clock::now() - start < std::chrono::duration<double>(realSeconds)) {
            std::this_thread::sleep_for(5ms);
            auto now = std::chrono::steady_clock::now();
            // The frame gets the real time measured since the last one, which keeps the simulated
            // clock in step with the server's.
            Frame(std::chrono::duration<double>(now - last).count());
            // Takes the moment before the frame ran, so the time spent in the frame itself counts
            // towards the next one.
            last = now;
        }
        return done();
    }

    // This and Remote() need a kit, and Prefs() needs an engine; before MakeKit there is nothing
    // behind these pointers.
    [[nodiscard]] VantorelSpace::VantorelManager& Manager() const { return kit->Manager(); }
    [[nodiscard]] VantorelSpace::VantorelRemoteConfig& Remote() const { return kit->RemoteConfig(); }
    [[nodiscard]] engine::Preferences& Prefs() const { return engine->GetPreferences(); }
    [[nodiscard]] bool Logged(std::string_view part) const {
        for (const auto& m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the folder, the clock and the fakes are declared
    // before the engine and the kit that use them.
    TempFolder data;
    engine::SimulatedClock clock;
    VantorelSpace::VantorelSettings settings;
    FakeNativePlugin native;
    FakeAttributionSdk attribution;
    FakePlatform platform;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<VantorelSpace::VantorelKit> kit;
    std::vector<std::string> problems, messages;
};

/// A configuration server on 127.0.0.1 that behaves as told, from a thread of its own. Paths:
/// /configs/version/... (the first answer), /doc (the document), /info (the clock).
class ConfigServer {
public:
    // What the server does with a request. The first answer reacts to every value except
    // BadDocument, which breaks /doc alone; /info reacts to Hang, Error500 and Garbage and
    // otherwise answers normally.
    enum class Mode {
        Good,
        Hang,
        Error500,
        Garbage,
        Endless,
        NoUrl,
        FileUrl,
        BadDocument,
        RedirectElsewhere
    };

    ConfigServer() {
        server.set_keep_alive_max_count(1);  // one request a connection: stop() need not wait for idle ones
        server.Get(R"(/configs/version/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Note(req);
            // Read once for each request, so a test that changes the mode meanwhile can't make one
            // answer mix two behaviours.
            Mode m = mode;
            if (m == Mode::Hang) return Hang(res);
            if (m == Mode::Error500) return void(res.status = 500);
            if (m == Mode::Garbage) return res.set_content("<html>not json", "text/html");
            if (m == Mode::Endless) return Endless(res);
            if (m == Mode::RedirectElsewhere) return res.set_redirect(redirectTarget);
            // Good and BadDocument both point to this server's own /doc; NoUrl sends an empty
            // address and FileUrl one with a scheme other than HTTP.
            std::string url = m == Mode::NoUrl ? "" : m == Mode::FileUrl ? "file:///etc/passwd" : Url("/doc");
            res.set_content(R"({"version":"","debug":false,"mediation_debugger":false,"gdpr":true,)"
                            R"("country":"Germany","country_code":"DE","url":")" +
                                url + "\"}",
                            "application/json");
        });
        server.Get("/doc", [this](const httplib::Request& req, httplib::Response& res) {
            Note(req);
            // The JSON breaks off after an opening brace, so the download succeeds and the parsing
            // has to fail.
            if (mode == Mode::BadDocument) return res.set_content("{\"game_config\": {", "application/json");
            res.set_content(document, "application/json");
        });
        server.Get("/info", [this](const httplib::Request& req, httplib::Response& res) {
            Note(req);
            Mode m = mode;
            if (m == Mode::Hang) return Hang(res);
            if (m == Mode::Error500) return void(res.status = 500);
            if (m == Mode::Garbage) return res.set_content("ts_int=12", "text/plain");
            res.set_content(R"({"ts_int":1234})", "application/json");
        });
        server.Get("/echo-auth", [this](const httplib::Request& req, httplib::Response& res) {
            Note(req);
            // The answer itself carries nothing useful; the Authorization header that came with
            // the request can be read through Seen().
            res.set_content(R"({"url":""})", "application/json");
        });
        // The system picks a free port, so several servers or test runs don't collide. It is known
        // before the thread starts, and Url() works as soon as the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~ConfigServer() {
        // Set before stop() so that a handler still in Hang or Endless ends soon; otherwise the
        // shutdown could wait up to ten seconds for a hanging one. The join must follow, since
        // destroying a running std::thread terminates the program.
        stopping = true;
        server.stop();
        thread.join();
    }
    [[nodiscard]] std::string Url(std::string_view path = "") const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }
    /// Requests seen: "PATH?QUERY Authorization".
    [[nodiscard]] std::vector<std::string> Seen() const {
        // Requests are recorded on the server's threads while the test reads on its own, so the
        // list is copied under the lock.
        std::lock_guard lock(mutex);
        return seen;
    }

    std::atomic<Mode> mode{Mode::Good};
    // Read by the server's threads without a lock, as is redirectTarget, so set both before the
    // request that needs them is sent.
    std::string document = R"({"version":"2.0","ad_config":{"after_start":12}})";
    std::string redirectTarget;

private:
    void Note(const httplib::Request& req) {
        std::string query;
        // Parameters are joined with "&": a=1 and b=2 on /info are recorded as "/info?a=1&b=2 "
        // followed by the header. Without parameters the question mark stays.
        for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
        std::lock_guard lock(mutex);
        seen.push_back(req.path + "?" + query + " " + req.get_header_value("Authorization"));
    }
    void Hang(httplib::Response& res) {
        // Waits in steps of 10 ms, at most 1000 of them or about ten seconds, and looks at
        // stopping between steps so that the destructor isn't held up for long.
        for (int i = 0; i < 1000 && !stopping; ++i) std::this_thread::sleep_for(10ms);
        res.set_content("late", "text/plain");
    }
    void Endless(httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
            std::string chunk(64 * 1024, ' ');
            // Sends blanks in pieces of 64 KiB with no end, so the client has to stop by a limit
            // of its own. Returning false ends the transfer, either at shutdown or when the write
            // fails.
            return !stopping && sink.write(chunk.data(), chunk.size());
        });
    }

    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<std::string> seen;
    int port = 0;
};

}  // namespace kit_test
