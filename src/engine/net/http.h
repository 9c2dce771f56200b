#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/net/http_request.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace engine {

struct HttpTransfer;

/// A request in flight, as its starter sees it. Cancel() drops it: its callback never runs.
class HttpHandle {
public:
    HttpHandle() = default;
    explicit HttpHandle(std::weak_ptr<HttpTransfer> t) : transfer(std::move(t)) {}
    void Cancel();
    /// Until its callback has run or it was cancelled.
    [[nodiscard]] bool Pending() const;

private:
    std::weak_ptr<HttpTransfer> transfer;
};

/// The engine's HTTP client. Requests run without threads of our own: the engine calls Poll() once a
/// frame, which moves every transfer on without blocking and delivers the finished ones, so a
/// callback or an awaiting routine always resumes inside Poll() on the main thread.
///
///     http.Get({.url = server + "/info", .headers = {{"Authorization", "Bearer " + token}},
///               .timeoutSeconds = 3}, [](const HttpResponse& r) { ... });
///
///     auto fetch = http.Fetch(request);      // in a routine
///     HttpResponse response = co_await fetch;
///
/// When the client ends, pending requests are dropped: their callbacks never run and awaiting
/// routines resume with TaskCanceled.
class Http {
public:
    struct Settings {
        int maxRedirects = 5;                 ///< Followed only to http and https addresses.
        double connectTimeoutSeconds = 10.0;  ///< Also bounded by each request's own time-out.
        std::string userAgent = "lumiro";
        bool useSystemProxy = true;    ///< Honour http_proxy and friends from the environment.
        std::filesystem::path caFile;  ///< Certificates to trust instead of the system's; empty for those.
    };
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    explicit Http(Settings settings);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    /// Starts a GET; `done` runs exactly once, from a later Poll(), unless the request is cancelled
    /// or the client ends first. A refused address also answers from Poll(), never from inside Get.
    HttpHandle Get(HttpRequest request, Callback done);
    /// The same, dropped (callback and all) once `owner` (anything with Watch()) ends.
    template <class Owner>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved on.
    HttpHandle Get(const Owner& owner, HttpRequest request, Callback done) {
        return GetOwned(owner.Watch(), std::move(request), std::move(done));
    }
    HttpHandle GetOwned(LifeWatch owner, HttpRequest request, Callback done);

    /// The awaitable form, for routines. Resumes with the response (check Succeeded()); throws
    /// TaskCanceled into the routine when `cancel` fires or the client ends. When the awaiting routine
    /// dies, the request is dropped. Name the task before awaiting it (a g++ 12 rule, see Task).
    Task<HttpResponse> Fetch(HttpRequest request, CancellationToken cancel = {});

    /// Sends a GET and waits for its answer on the calling thread, with the same checks and settings as
    /// Get. Its time-out bounds the wait (0 waits as long as the server keeps the connection open). It
    /// stalls the frame loop: only for the rare caller that needs the answer as a return value, with a
    /// time-out of a few seconds. Pending requests of the client do not move meanwhile.
    HttpResponse GetBlocking(HttpRequest request);

    /// Moves transfers on and delivers finished ones. Once a frame; never blocks.
    void Poll();
    /// Requests started and not yet delivered or dropped.
    [[nodiscard]] size_t Pending() const;

private:
    struct Impl;
    HttpHandle Start(HttpRequest request, Callback done, LifeWatch owner, bool owned,
                     CancellationToken cancel, bool notifyOnClose);
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
