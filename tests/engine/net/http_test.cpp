/*
 * Tests the HTTP client in the form a frame loop uses: requests start at once, and their callbacks
 * or awaiting routines are served by Poll on the calling thread. A loopback server on its own
 * thread offers a route for each behaviour, such as slow answers, bodies of a given size, error
 * statuses and redirects. Most tests send a request through GetAndWait, which polls until the
 * answer is there. The others drive Poll themselves to show what happens to a request that is
 * canceled, loses its owner or outlives its client.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/tasks/scheduler.h"

namespace engine {
namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Answers on 127.0.0.1 from a thread of its own, with the few behaviours the client must handle.
class LoopbackServer {
public:
    // Takes a ready-made server so that the certificate test can pass a TLS one and get the same
    // routes.
    explicit LoopbackServer(std::unique_ptr<httplib::Server> s = std::make_unique<httplib::Server>())
        : server(std::move(s)) {
        // Kept short, since an idle connection kept open by the client could otherwise delay the
        // server's shutdown.
        server->set_keep_alive_timeout(1);
        server->Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string body = "auth=" + req.get_header_value("Authorization");
            body += " second=" + req.get_header_value("X-Second");
            res.set_header("X-Reply", "yes");
            res.set_content(body, "text/plain");
        });
        server->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Up to 1.5 s, cut short when the server is being destroyed.
            for (int i = 0; i < 150 && !stopping; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        server->Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "application/octet-stream");
        });
        // Sends a body without a Content-Length, so the client cannot tell its size beforehand and
        // has to count what arrives.
        server->Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            size_t total = std::stoul(req.matches[1]);
            res.set_chunked_content_provider(
                "application/octet-stream",
                [total, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                    // At most 500 bytes a call: a total of 1000 takes two pieces and 5000 takes
                    // ten.
                    size_t n = std::min<size_t>(500, total - sent);
                    // With a total of 0 nothing is written and done is called at once.
                    if (n > 0) sink.write(std::string(n, 'c').data(), n);
                    sent += n;
                    if (sent == total) sink.done();
                    return true;
                });
        });
        server->Get("/gone", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such level", "text/plain");
        });
        server->Get("/redirect",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
        server->Get("/loop",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server->Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        // Bound here and not on the thread, so Url is right as soon as the constructor returns.
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
    }
    ~LoopbackServer() {
        // Must come before the stop and the join, or a handler in /slow would hold up the
        // destructor until its wait ran out.
        stopping = true;
        server->stop();
        thread.join();
    }
    [[nodiscard]] std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
    }
    // A failed bind gives a negative port.
    [[nodiscard]] bool Listening() const { return port > 0; }

private:
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    int port = 0;
};

Http::Settings LoopbackSettings() {
    Http::Settings s;
    s.useSystemProxy = false;  // The loopback server is here, whatever proxy the machine has.
    return s;
}

/// Polls as a frame loop would, until `done` or a bound of ten seconds.
template <class Done>
void PollUntil(Http& http, Done done) {
    auto deadline = Clock::now() + 10s;
    // The condition is checked before each Poll, so the loop ends without a further Poll once the
    // answer is in. After the deadline it returns quietly, and the caller has to check for itself.
    while (!done() && Clock::now() < deadline) {
        http.Poll();
        std::this_thread::sleep_for(2ms);
    }
}

HttpResponse GetAndWait(Http& http, HttpRequest request) {
    std::optional<HttpResponse> answer;
    http.Get(std::move(request), [&](const HttpResponse& r) { answer = r; });
    // Holds even for requests that are refused at once: they too are reported through Poll, so a
    // caller never has its callback run in the middle of its own Get.
    EXPECT_FALSE(answer) << "callbacks come from Poll, never from inside Get";
    PollUntil(http, [&] { return answer.has_value(); });
    EXPECT_TRUE(answer) << "no answer within the test's bound";
    // By the time the callback has run, the request no longer counts as pending.
    EXPECT_EQ(http.Pending(), 0u);
    // After a failure to answer, an empty response lets the calling test go on and report its own
    // expectations.
    return answer.value_or(HttpResponse{});
}

class HttpTest : public testing::Test {
protected:
    LoopbackServer server;
};

TEST_F(HttpTest, SendsItsHeadersFollowsRedirectsAndReadsTheAnswer) {
    ASSERT_TRUE(server.Listening());
    Http http(LoopbackSettings());
    // The fields are the URL, the headers and the timeout in seconds; a fourth, used further down,
    // limits the size of the body.
    HttpRequest request{server.Url("/echo"), {{"Authorization", "Bearer 0f4c"}, {"X-Second", "two"}}, 3.0};
    HttpResponse r = GetAndWait(http, request);
    EXPECT_TRUE(r.Succeeded()) << r.FailureText();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "auth=Bearer 0f4c second=two");
    // The server sent "X-Reply": header names are looked up without regard to case.
    EXPECT_EQ(r.Header("x-reply"), "yes");
    EXPECT_EQ(r.Header("Content-Type"), "text/plain");
    EXPECT_EQ(r.FailureText(), "");

    HttpResponse redirected = GetAndWait(http, {server.Url("/redirect")});
    EXPECT_EQ(redirected.status, 200);
    // The response names the address that finally answered, not the one that was asked for.
    EXPECT_EQ(redirected.url, server.Url("/echo"));
    // This request set no headers, so the echo shows both values empty.
    EXPECT_EQ(redirected.body, "auth= second=");
}

TEST_F(HttpTest, AnErrorStatusIsAnAnswerButNotASuccess) {
    Http http(LoopbackSettings());
    HttpResponse r = GetAndWait(http, {server.Url("/gone")});
    // The exchange itself worked, so there is no transport error. Callers have to use Succeeded,
    // since checking the error alone would let a 404 through.
    EXPECT_EQ(r.error, HttpError::None);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "no such level");
    EXPECT_FALSE(r.Succeeded());
    EXPECT_NE(r.FailureText().find("404"), std::string::npos);
}

TEST_F(HttpTest, ARequestWithoutAnAnswerInTimeTimesOut) {
    Http http(LoopbackSettings());
    auto start = Clock::now();
    HttpResponse r = GetAndWait(http, {server.Url("/slow"), {}, 0.3});
    EXPECT_EQ(r.error, HttpError::Timeout);
    EXPECT_EQ(r.status, 0);
    // Less than the 1.5 s that /slow takes, so the client did not simply wait for the late answer.
    EXPECT_LT(Clock::now() - start, 1200ms);
    EXPECT_NE(r.errorText.find("0.3 s"), std::string::npos) << r.errorText;
}

TEST_F(HttpTest, AnAnswerLargerThanTheLimitFailsWithOrWithoutAStatedLength) {
    struct Case {
        const char* path;
        size_t limit;
        bool fits;
    };
    // A body of exactly the limit still fits and one byte more does not. A limit of 0 means no
    // limit, as the last case shows with 5000 bytes.
    const Case cases[] = {
        {"/bytes/1000", 1000, true},    {"/bytes/1001", 1000, false}, {"/chunked/1000", 1000, true},
        {"/chunked/5000", 1000, false}, {"/chunked/5000", 0, true},
    };
    Http http(LoopbackSettings());
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} limit {}", c.path, c.limit));
        HttpResponse r = GetAndWait(http, {server.Url(c.path), {}, 5.0, c.limit});
        if (c.fits) {
            EXPECT_TRUE(r.Succeeded()) << r.FailureText();
            // The expected size is the number after the last slash of the path, 1000 for
            // "/bytes/1000".
            EXPECT_EQ(r.body.size(),
                      std::stoul(std::string(c.path).substr(std::string(c.path).rfind('/') + 1)));
        } else {
            EXPECT_EQ(r.error, HttpError::TooLarge);
            EXPECT_NE(r.errorText.find("response larger than 1000 bytes"), std::string::npos) << r.errorText;
            // The part that arrived before the limit was passed is discarded, so a cut-off body
            // cannot be taken for a whole one.
            EXPECT_TRUE(r.body.empty());
        }
    }
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetchedAndHeadersCannotBreakLines) {
    Http http(LoopbackSettings());
    struct Case {
        std::string url;
        HttpHeaders headers;
        HttpError error;
        const char* says;
    };
    // The cases cover the scheme in either letter case, addresses without one, and headers that
    // would add lines to the request. The scheme rule holds for redirect targets too: /to-file
    // starts as plain http and is refused at its second step. A redirect loop and a port where
    // nothing listens are network errors, since those requests were allowed but could not be
    // completed.
    const Case cases[] = {
        {"file:///etc/passwd", {}, HttpError::Refused, "only http and https"},
        {"ftp://127.0.0.1/", {}, HttpError::Refused, "only http and https"},
        {"FILE:///etc/passwd", {}, HttpError::Refused, "only http and https"},
        {"127.0.0.1/echo", {}, HttpError::Refused, "not an absolute"},
        {"", {}, HttpError::Refused, "refused"},
        {server.Url("/echo"), {{"X-Evil", "a\r\nHost: elsewhere"}}, HttpError::Refused, "line break"},
        {server.Url("/echo"), {{"Bad Name", "x"}}, HttpError::Refused, "header name"},
        {server.Url("/to-file"), {}, HttpError::Refused, "redirect"},
        {server.Url("/loop"), {}, HttpError::Network, "more than 5 redirects"},
        {"http://127.0.0.1:1/", {}, HttpError::Network, "failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        HttpResponse r = GetAndWait(http, {c.url, c.headers, 5.0});
        EXPECT_EQ(r.error, c.error);
        EXPECT_NE(r.errorText.find(c.says), std::string::npos) << r.errorText;
        EXPECT_EQ(r.FailureText(), r.errorText);
        EXPECT_FALSE(r.Succeeded());
    }
}

// The request and the token are taken by value, so they live in the routine's own frame while it
// is suspended. The client, the answer and the flag are references and have to outlive the
// routine.
Task<> FetchInto(Http& http, HttpRequest request, CancellationToken cancel,
                 std::optional<HttpResponse>& answer, bool& canceled) {
    try {
        auto fetch = http.Fetch(std::move(request), std::move(cancel));
        HttpResponse response = co_await fetch;
        answer = std::move(response);
    } catch (const TaskCanceled&) {
        canceled = true;
    }
}

TEST_F(HttpTest, ARoutineAwaitsTheAnswerAndCancellingItsTokenResumesItWithTaskCanceled) {
    Time time;
    Scheduler scheduler(time);
    Http http(LoopbackSettings());

    std::optional<HttpResponse> answer;
    bool canceled = false;
    HttpRequest echo{server.Url("/echo"), {{"Authorization", "Bearer routine"}}};
    scheduler.Start(FetchInto(http, echo, {}, answer, canceled), "fetch");
    PollUntil(http, [&] { return answer.has_value(); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "auth=Bearer routine second=");
    EXPECT_FALSE(canceled);

    CancellationSource source;
    std::optional<HttpResponse> late;
    scheduler.Start(FetchInto(http, {server.Url("/slow")}, source.Token(), late, canceled), "slow");
    // One Poll with the request still under way, to show that it is waiting before the token is
    // canceled.
    http.Poll();
    EXPECT_EQ(http.Pending(), 1u);
    source.Cancel();
    http.Poll();
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(late);
    // The canceled request is gone at once, although the server is still holding its answer back.
    EXPECT_EQ(http.Pending(), 0u);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(HttpTest, DroppedRequestsNeverCallBack) {
    Time time;
    Scheduler scheduler(time);
    auto http = std::make_unique<Http>(LoopbackSettings());
    int callbacks = 0;
    auto count = [&](const HttpResponse&) { ++callbacks; };

    // By its handle.
    HttpHandle handle = http->Get({server.Url("/echo")}, count);
    EXPECT_TRUE(handle.Pending());
    handle.Cancel();
    EXPECT_FALSE(handle.Pending());
    // With its owner.
    auto owner = std::make_unique<LifeToken>();
    // The callback is tied to the token's lifetime: destroying the owner has the same effect as
    // canceling by the handle.
    http->Get(*owner, {server.Url("/echo")}, count);
    owner.reset();
    // With the awaiting routine, stopped.
    std::optional<HttpResponse> stoppedAnswer;
    bool stoppedCanceled = false;
    RoutineHandle routine = scheduler.Start(
        FetchInto(*http, {server.Url("/echo")}, {}, stoppedAnswer, stoppedCanceled), "stopped");
    routine.Stop();
    // Disposes of the stopped routine, and with it the wait for its request.
    scheduler.Collect();
    http->Poll();
    EXPECT_EQ(http->Pending(), 0u);
    // The server needs a moment to answer, so polling goes on for a while: a callback that was
    // wrongly kept would show up in this time.
    auto settle = Clock::now() + 200ms;
    while (Clock::now() < settle) {
        http->Poll();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(stoppedAnswer);
    // A stopped routine is not resumed at all, so not even its catch block runs.
    EXPECT_FALSE(stoppedCanceled);

    // With the client: a callback is dropped, an awaiting routine resumes with TaskCanceled.
    http->Get({server.Url("/slow")}, count);
    std::optional<HttpResponse> answer;
    bool canceled = false;
    scheduler.Start(FetchInto(*http, {server.Url("/slow")}, {}, answer, canceled), "awaits the client");
    http->Poll();
    EXPECT_EQ(http->Pending(), 2u);
    // The routine is resumed from within the client's destruction, which is why the flag is set on
    // the next line without a Poll. FetchInto must not touch the client after that point, and it
    // does not.
    http.reset();
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(answer);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(scheduler.RunningCount(), 0u);

    // A callback may end the client; what was still to be delivered is dropped.
    http = std::make_unique<Http>(LoopbackSettings());
    // Three requests share a callback that destroys the client from inside its own Poll. The first
    // to be delivered ends it, and the other two must not follow even if their answers are already
    // in.
    for (int i = 0; i < 3; ++i)
        http->Get({server.Url("/echo")}, [&](const HttpResponse&) {
            ++callbacks;
            http.reset();
        });
    auto deadline = Clock::now() + 10s;
    // The callback empties the pointer, which has to be checked before each Poll.
    while (http && Clock::now() < deadline) {
        http->Poll();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(callbacks, 1);
}

// Uses one TLS server and two clients that differ only in their trusted certificates, so the
// outcome can depend on nothing but the certificate check.
TEST(HttpCertificates, AServerWhoseCertificateIsNotTrustedIsRefused) {
    const std::string folder = std::string(LUMIRO_SOURCE_DIR) + "/tests/engine/net/";
    const std::string cert = folder + "loopback-cert.pem", key = folder + "loopback-key.pem";
    auto tls = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
    // Stops here if the files could not be loaded, before a server without a certificate is
    // started.
    ASSERT_TRUE(tls->is_valid()) << "could not load " << cert;
    LoopbackServer server(std::move(tls));

    Http untrusting(LoopbackSettings());
    HttpResponse refused = GetAndWait(untrusting, {server.Url("/echo", "https"), {}, 5.0});
    EXPECT_EQ(refused.error, HttpError::Network);
    // The text has to name the certificate, or a server that simply was not reachable would pass
    // as well.
    EXPECT_NE(refused.errorText.find("certificate"), std::string::npos) << refused.errorText;

    Http::Settings trusting = LoopbackSettings();
    // The server's own certificate serves as the trusted authority, which makes the same server
    // acceptable.
    trusting.caFile = cert;
    Http http(trusting);
    HttpResponse r = GetAndWait(http, {server.Url("/echo", "https"), {{"Authorization", "Bearer tls"}}, 5.0});
    EXPECT_TRUE(r.Succeeded()) << r.FailureText();
    EXPECT_EQ(r.body, "auth=Bearer tls second=");
}

}  // namespace
}  // namespace engine
