/*
 * Tests the blocking form of the HTTP client against a small server that runs on a thread of its
 * own within the test. GetBlocking returns its answer directly, so no polling is needed, and the
 * test checks that success, an error status, a timeout and refused requests come back in the
 * response.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/net/http.h"

namespace engine {
namespace {
using namespace std::chrono_literals;

class BlockingServer {
public:
    BlockingServer() {
        server.Get("/info", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("{\"ts_int\":1234,\"auth\":\"" + req.get_header_value("Authorization") + "\"}",
                            "application/json");
        });
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer back for up to 3 s, far beyond the client's timeout, but gives up
            // early once the server is being destroyed.
            for (int i = 0; i < 300 && !stopping; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        server.Get("/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // Binding before the thread starts means the port is known when the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~BlockingServer() {
        // Set before the stop, so that a handler still waiting in /hang ends soon and the join
        // does not have to sit out its 3 s.
        stopping = true;
        server.stop();
        thread.join();
    }
    [[nodiscard]] std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", port, path);
    }

private:
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    int port = 0;
};

// Leaves out the system's proxy, which might not reach a server on the loopback address.
Http::Settings Direct() {
    Http::Settings s;
    s.useSystemProxy = false;
    return s;
}

TEST(HttpBlockingTest, AnswersTimesOutAndRefusesAsTheFrameFormDoes) {
    BlockingServer server;
    Http http(Direct());

    HttpResponse ok = http.GetBlocking({server.Url("/info"), {{"Authorization", "Bearer t"}}, 3.0});
    EXPECT_TRUE(ok.Succeeded()) << ok.FailureText();
    EXPECT_EQ(ok.body, R"({"ts_int":1234,"auth":"Bearer t"})");

    HttpResponse failed = http.GetBlocking({server.Url("/fail"), {}, 3.0});
    EXPECT_EQ(failed.status, 500);
    EXPECT_FALSE(failed.Succeeded());

    auto start = std::chrono::steady_clock::now();
    HttpResponse late = http.GetBlocking({server.Url("/hang"), {}, 0.3});
    EXPECT_EQ(late.error, HttpError::Timeout);
    // Well under the 3 s of /hang, so the call must have ended by its own 0.3 s limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);

    HttpResponse refused = http.GetBlocking({"file:///etc/hostname", {}, 3.0});
    EXPECT_EQ(refused.error, HttpError::Refused);
    HttpResponse badHeader = http.GetBlocking({server.Url("/info"), {{"X", "a\r\nB: c"}}, 3.0});
    EXPECT_EQ(badHeader.error, HttpError::Refused);
    // Blocking requests leave nothing behind for Poll to deliver, whether they were answered,
    // timed out or refused.
    EXPECT_EQ(http.Pending(), 0u);
}

}  // namespace
}  // namespace engine
