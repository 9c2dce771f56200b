/*
 * Fetches addresses over HTTP with curl, either in the background or blocking in GetBlocking.
 * Start prepares a transfer and lists it; Poll must be called repeatedly to drop canceled
 * transfers, advance the network and deliver answers, and callbacks run from there. Fetch builds
 * an awaitable task on the same path. Canceling through a handle only sets a flag that Poll acts
 * on later.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/tasks/completion_source.h"

namespace engine {

/// One request and its curl handle. Owned by the client while pending; handles watch it weakly.
struct HttpTransfer {
    HttpRequest request;
    HttpResponse response;
    Http::Callback done;
    LifeWatch owner;
    // Tells a request without an owner from one whose owner has died; owner is consulted only when
    // this is true.
    bool owned = false;
    // Unlike the canceled flag, this token produces a Canceled answer, which an awaiting routine
    // receives.
    CancellationToken cancel;
    bool notifyOnClose = false;  ///< Told of the client's end (an awaiting routine); callbacks are not.
    bool canceled = false;       ///< Through its handle, or its owner ended: dropped without a word.
    bool delivered = false;
    bool answered = false;  ///< The response is known without the network (a refused address).
    bool leaving = false;   ///< Being taken out of the client's list in this Poll.
    // Set by OnBody when it aborts on purpose, so that Finish can tell this from other write
    // errors.
    bool tooLarge = false;
    // Null when the request never started and again after Detach; Start derives answered from it.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // curl holds raw pointers to this buffer and to the transfer itself, so a transfer must stay
    // at one address while its easy handle exists.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Only marks the transfer. The curl handle is released by the next Poll or by the client's
// destructor, and a transfer that is already gone is ignored.
void HttpHandle::Cancel() {
    if (auto t = transfer.lock()) t->canceled = true;
}

bool HttpHandle::Pending() const {
    auto t = transfer.lock();
    return t && !t->canceled && !t->delivered;
}

struct Http::Impl {
    Settings settings;
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    LifeToken life;
    bool closing = false;

    // The order is curl's: the easy handle leaves the multi handle before its cleanup, and the
    // header list is freed last because the handle refers to it without a copy. The pointers are
    // cleared, so a second call does nothing.
    void Detach(HttpTransfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headerList) {
            curl_slist_free_all(t.headerList);
            t.headerList = nullptr;
        }
    }
};

namespace {

// Wipes whatever had already arrived, so a failed response never carries a partial body or a
// status. The url is kept.
void Answer(HttpTransfer& t, HttpError error, std::string text) {
    t.response.status = 0;
    t.response.body.clear();
    t.response.headers.clear();
    t.response.error = error;
    t.response.errorText = std::move(text);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

/// Why `url` may not be fetched, or empty when it may.
std::string RefuseUrl(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) return "out of memory";
    std::string refusal;
    // With no flags set, curl does not guess a scheme, so a bare host name is refused here.
    CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
    if (rc != CURLUE_OK) {
        refusal = fmt::format("refused \"{}\": not an absolute http or https address ({})", url,
                              curl_url_strerror(rc));
    } else {
        char* scheme = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || !scheme) {
            refusal = fmt::format("refused \"{}\": no scheme", url);
        } else {
            std::string s = scheme;
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
            if (s != "http" && s != "https")
                refusal =
                    fmt::format("refused \"{}\": only http and https addresses are fetched, not {}", url, s);
        }
        curl_free(scheme);
    }
    curl_url_cleanup(parsed);
    return refusal;
}

/// Why a header may not be sent, or empty. Line breaks would let a value smuggle in other headers.
std::string RefuseHeader(const std::string& name, const std::string& value) {
    // The explicit lengths keep the zero byte in each set; built from the literal alone, the view
    // would stop before it. A zero matters because the header line is later passed to curl as a C
    // string.
    constexpr std::string_view nameBreakers(":\r\n\t \0", 6), valueBreakers("\r\n\0", 3);
    bool badName = name.empty() || name.find_first_of(nameBreakers) != std::string::npos;
    bool badValue = value.find_first_of(valueBreakers) != std::string::npos;
    if (badName) return fmt::format("refused header name \"{}\"", name);
    if (badValue) return fmt::format("refused the value of header \"{}\": it holds a line break", name);
    return {};
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<HttpTransfer*>(user);
    size_t length = size * count;
    // A maxBytes of 0 means no limit, and reaching the limit exactly is allowed: with a limit of
    // 100 and 90 bytes held, 10 more are accepted and 11 abort the transfer.
    if (t.request.maxBytes && t.response.body.size() + length > t.request.maxBytes) {
        t.tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    t.response.body.append(data, length);
    return length;
}

// curl passes one complete header line per call. Splitting at the first colon leaves later colons
// in the value, and the blank line that ends the headers has none and is skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<HttpTransfer*>(user);
    size_t length = size * count;
    std::string_view line(data, length);
    if (line.starts_with("HTTP/")) {
        // A new answer (after a redirect): only the last one's headers are kept.
        t.response.headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        t.response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return length;
}

// Rounds up so that a tiny positive limit does not become 0, which curl would not treat as a limit
// of zero: 0.0004 s gives 1 ms.
long Milliseconds(double seconds) {
    return static_cast<long>(std::ceil(seconds * 1000.0));
}

// Reads the result out of the easy handle, so it must run before that handle is detached or
// cleaned up.
void Finish(HttpTransfer& t, CURLcode code, int maxRedirects) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    char* effective = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective);
    // Copied, since the string belongs to the curl handle. After redirects this is the last
    // address, not the requested one.
    t.response.url = effective ? effective : t.request.url;
    const std::string& url = t.response.url;
    std::string detail = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    switch (code) {
        case CURLE_OK:
            // A status such as 404 ends here too: to curl, any complete answer is a success, so
            // callers must look at the status themselves.
            t.response.status = static_cast<int>(status);
            return;
        case CURLE_OPERATION_TIMEDOUT:
            return Answer(t, HttpError::Timeout,
                          fmt::format("no answer from {} within {} s", url, t.request.timeoutSeconds));
        case CURLE_FILESIZE_EXCEEDED:
            // curl can raise this from the announced length, before OnBody sees any data; the
            // write error below covers a limit hit while the body arrives.
            return Answer(t, HttpError::TooLarge,
                          fmt::format("response larger than {} bytes from {}", t.request.maxBytes, url));
        case CURLE_WRITE_ERROR:
            if (t.tooLarge)
                return Answer(t, HttpError::TooLarge,
                              fmt::format("response larger than {} bytes from {}", t.request.maxBytes, url));
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:
            // RefuseUrl has already checked the scheme of the first address, so this is reported
            // as a redirect.
            return Answer(
                t, HttpError::Refused,
                fmt::format("refused a redirect from {}: only http and https addresses are fetched ({})", url,
                            detail));
        case CURLE_TOO_MANY_REDIRECTS:
            return Answer(t, HttpError::Network,
                          fmt::format("more than {} redirects from {}", maxRedirects, url));
        default:
            break;
    }
    Answer(t, HttpError::Network, fmt::format("request to {} failed: {}", url, detail));
}

/// Sets up the curl handle of `t`, or answers it with the reason it cannot be sent.
void Prepare(HttpTransfer& t, const Http::Settings& settings) {
    // Checked before any curl handle is made, so a refusal leaves easy null and nothing goes out
    // on the network.
    if (std::string refusal = RefuseUrl(t.request.url); !refusal.empty())
        return Answer(t, HttpError::Refused, std::move(refusal));
    for (const auto& [name, value] : t.request.headers) {
        if (std::string refusal = RefuseHeader(name, value); !refusal.empty())
            return Answer(t, HttpError::Refused, std::move(refusal));
        // curl drops "Name:" with an empty value; "Name;" sends it empty.
        std::string line = name;
        line += value.empty() ? ";" : ": ";
        line += value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    CURL* e = t.easy = curl_easy_init();
    if (!e) return Answer(t, HttpError::Network, "could not start a request");
    // Lets Poll get from a finished curl handle back to its transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
    // Signals affect the whole process, so curl is kept from using them for its timeouts.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    double connect = settings.connectTimeoutSeconds;
    if (t.request.timeoutSeconds > 0) {
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(t.request.timeoutSeconds));
        // Connecting may not outlast the whole request: a 10 s connect limit with a 3 s request
        // limit becomes 3 s. Without a request limit, only the connect limit is set.
        connect = std::min(connect, t.request.timeoutSeconds);
    }
    if (connect > 0) curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connect));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_USERAGENT, settings.userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (t.request.maxBytes)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxBytes));
    if (!settings.useSystemProxy) curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
}

// Marks the transfer delivered and moves the callback out before calling it, so inside the
// callback the handle is no longer pending. An exception is logged and stops here, which lets Poll
// go on to the next answer.
void Deliver(HttpTransfer& t) {
    t.delivered = true;
    auto done = std::move(t.done);
    if (!done) return;
    try {
        done(t.response);
    } catch (...) {
        Log::Exception(fmt::format("HTTP callback of {}", t.request.url));
    }
}

void DeliverCanceled(HttpTransfer& t) {
    Answer(t, HttpError::Canceled, fmt::format("request to {} canceled", t.request.url));
    Deliver(t);
}

/// Drops the request when the routine's frame goes (the routine died or was stopped).
struct CancelOnExit {
    HttpHandle handle;
    // Also runs after a normal finish, where the flag changes nothing because the answer has
    // already been delivered.
    ~CancelOnExit() { handle.Cancel(); }
};

}  // namespace

Http::Http() : Http(Settings{}) {}

Http::Http(Settings settings) : impl(std::make_unique<Impl>()) {
    impl->settings = std::move(settings);
    // Reference-counted by curl; the matching cleanup is in the destructor.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("HTTP: curl failed to start");
    impl->multi = curl_multi_init();
    if (!impl->multi) {
        // The destructor does not run when a constructor throws, so the global init is undone
        // here.
        curl_global_cleanup();
        throw std::runtime_error("HTTP: curl failed to start");
    }
}

Http::~Http() {
    // Set first, because a routine resumed at the end of this destructor may start another
    // request; Start then returns a canceled one without touching the multi handle.
    impl->closing = true;
    auto pending = std::move(impl->transfers);
    impl->transfers.clear();
    // Every easy handle must be out of the multi handle before that is cleaned up, and curl's
    // global cleanup comes last.
    for (auto& t : pending) impl->Detach(*t);
    curl_multi_cleanup(impl->multi);
    impl->multi = nullptr;
    curl_global_cleanup();
    // Awaiting routines resume (with TaskCanceled) only once nothing of the client is in use.
    for (auto& t : pending)
        if (t->notifyOnClose && !t->canceled && !t->delivered) DeliverCanceled(*t);
}

HttpHandle Http::Get(HttpRequest request, Callback done) {
    return Start(std::move(request), std::move(done), LifeWatch{}, false, {}, false);
}

HttpHandle Http::GetOwned(LifeWatch owner, HttpRequest request, Callback done) {
    return Start(std::move(request), std::move(done), std::move(owner), true, {}, false);
}

// Never calls back from inside: even a refused address waits for the next Poll, so the caller has
// its handle before any answer arrives.
HttpHandle Http::Start(HttpRequest request, Callback done, LifeWatch owner, bool owned,
                       CancellationToken cancel, bool notifyOnClose) {
    auto t = std::make_shared<HttpTransfer>();
    t->request = std::move(request);
    t->response.url = t->request.url;
    t->done = std::move(done);
    t->owner = std::move(owner);
    t->owned = owned;
    t->cancel = std::move(cancel);
    t->notifyOnClose = notifyOnClose;
    if (impl->closing) {
        // Started from a routine that the client's end resumed: nothing will ever answer it.
        t->canceled = true;
        return HttpHandle(t);
    }
    Prepare(*t, impl->settings);
    if (t->easy && curl_multi_add_handle(impl->multi, t->easy) != CURLM_OK) {
        impl->Detach(*t);
        Answer(*t, HttpError::Network, "could not start a request");
    }
    // Covers both a refusal in Prepare and a failed add; in either case the response is already
    // filled in.
    t->answered = !t->easy;
    impl->transfers.push_back(t);
    return HttpHandle(t);
}

// A canceled token or the end of the client cancels the task, while other failures come back as a
// normal response with error set. Passing true for notifyOnClose matters: without it the routine
// would not be resumed when the client ends.
Task<HttpResponse> Http::Fetch(HttpRequest request, CancellationToken cancel) {
    CompletionSource<HttpResponse> result;
    auto onDone = [result](const HttpResponse& response) mutable {
        if (response.error == HttpError::Canceled)
            result.SetCanceled();
        else
            result.SetResult(response);
    };
    CancelOnExit guard{
        Start(std::move(request), std::move(onDone), LifeWatch{}, false, std::move(cancel), true)};
    auto wait = result.Wait();
    HttpResponse response = co_await wait;
    co_return response;
}

// Uses a transfer on the stack and curl's easy interface, outside the list and the multi handle.
// It blocks the caller until curl finishes, and Poll, handles and cancellation have no part in it.
HttpResponse Http::GetBlocking(HttpRequest request) {
    HttpTransfer t;
    t.request = std::move(request);
    t.response.url = t.request.url;
    Prepare(t, impl->settings);
    if (t.easy) {
        CURLcode code = curl_easy_perform(t.easy);
        Finish(t, code, impl->settings.maxRedirects);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.headerList) {
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }
    // The explicit move is needed because returning a member of a local would copy it.
    return std::move(t.response);
}

// Works in three stages: sort out transfers that are canceled or already answered, let curl
// advance and collect what finished, then call back. Callbacks come last because they may change
// the list or destroy the client.
void Http::Poll() {
    Impl& d = *impl;
    // Shared ownership keeps these transfers alive after they leave the list, even if a callback
    // ends the client.
    std::vector<std::shared_ptr<HttpTransfer>> ready;

    for (auto& t : d.transfers) {
        // Tested before the token, so a request dropped through its handle or by its owner's end
        // stays silent even when its token is canceled too. It is not added to ready.
        if (t->canceled || (t->owned && !t->owner.Alive())) {
            d.Detach(*t);
            t->canceled = true;
            t->leaving = true;
        } else if (t->cancel.IsCanceled()) {
            d.Detach(*t);
            Answer(*t, HttpError::Canceled, fmt::format("request to {} canceled", t->request.url));
            t->leaving = true;
            ready.push_back(t);
        } else if (t->answered) {
            t->leaving = true;
            ready.push_back(t);
        }
    }

    int running = 0;
    // Does what can be done now and returns without waiting for the network.
    curl_multi_perform(d.multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(d.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURLcode code = message->data.result;  // `message` is gone once its handle is removed.
        HttpTransfer* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
        auto it = std::find_if(d.transfers.begin(), d.transfers.end(),
                               [&](const auto& t) { return t.get() == raw; });
        if (it == d.transfers.end() || (*it)->leaving) continue;
        Finish(**it, code, d.settings.maxRedirects);
        d.Detach(**it);
        (*it)->leaving = true;
        ready.push_back(*it);
    }
    // Done before the callbacks, so a request started by one of them joins a list that is no
    // longer being walked.
    std::erase_if(d.transfers, [](const auto& t) { return t->leaving; });

    // Callbacks may start, cancel or finish requests, or end the client itself.
    LifeWatch alive = d.life.Watch();
    for (auto& t : ready) {
        if (!alive.Alive()) {
            // The client is gone, so neither d nor impl may be used from here on. These transfers
            // had already left the list that the destructor works through, so a routine still
            // waiting for one has to be told here.
            if (t->notifyOnClose && !t->canceled && !t->delivered) DeliverCanceled(*t);
            continue;
        }
        // Checked again because an earlier callback in this loop may have canceled this request or
        // ended its owner.
        if (t->canceled || (t->owned && !t->owner.Alive())) continue;
        // Cancellation by token is reported to an awaiting routine only; a plain callback is
        // dropped unheard.
        if (t->response.error == HttpError::Canceled && !t->notifyOnClose) continue;
        Deliver(*t);
    }
}

// A transfer canceled through its handle stays in the list until the next Poll but is no longer
// counted.
size_t Http::Pending() const {
    return static_cast<size_t>(std::count_if(impl->transfers.begin(), impl->transfers.end(),
                                             [](const auto& t) { return !t->canceled && !t->delivered; }));
}

}  // namespace engine
