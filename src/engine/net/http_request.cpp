/*
 * Reads a finished response: Header scans the list in order, FailureText puts a transport error
 * before a bad status.
 */
#include "engine/net/http_request.h"

#include <fmt/format.h>
#include "engine/core/ascii.h"

namespace engine {
namespace {}  // namespace

// The view can point into `headers`, so keep the response unchanged while using it.
std::string_view HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name)) return value;
    return {};
}

std::string HttpResponse::FailureText() const {
    if (error != HttpError::None) return errorText;
    if (Succeeded()) return {};
    return fmt::format("HTTP status {} from {}", status, url);
}

}  // namespace engine
