#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Header lines in order, names as written ("Authorization", "Bearer ...").
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One GET request. Only http:// and https:// addresses are fetched; certificates are checked.
struct HttpRequest {
    std::string url;
    HttpHeaders headers;
    /// Seconds for the whole request, connecting and redirects included (3 for a clock probe, 10 to 30
    /// for a document). 0 waits as long as the server keeps the connection.
    double timeoutSeconds = 30.0;
    /// The largest body accepted, after decompression; a larger answer is cut off and fails. 0 for no limit.
    std::size_t maxBytes = 4u << 20;
};

enum class HttpError {
    None,      ///< An answer came, whatever its status.
    Refused,   ///< Not an http or https address (or a redirect to one), or a bad header; nothing sent.
    Timeout,   ///< No complete answer within timeoutSeconds.
    TooLarge,  ///< The body passed maxBytes.
    Network,   ///< No connection, a bad certificate, too many redirects, a broken answer...
    Canceled,  ///< Only seen by an awaiting routine, as TaskCanceled.
};

struct HttpResponse {
    int status = 0;  ///< The HTTP status of the last answer (after redirects); 0 when there was none.
    std::string body;
    HttpHeaders headers;  ///< Of the last answer.
    std::string url;      ///< Where the answer came from, after redirects.
    HttpError error = HttpError::None;
    std::string errorText;  ///< Says what failed, for the log; empty when error is None.

    /// An answer came and its status is 2xx.
    [[nodiscard]] bool Succeeded() const { return error == HttpError::None && status >= 200 && status < 300; }
    /// The first header of that name, ignoring letter case; empty when absent.
    [[nodiscard]] std::string_view Header(std::string_view name) const;
    /// Why it did not succeed: the error text, or "HTTP status 404"; empty on success.
    [[nodiscard]] std::string FailureText() const;
};

}  // namespace engine
