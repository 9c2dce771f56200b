#include "engine/net/http_request.h"

#include <fmt/format.h>

namespace engine {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

std::string_view HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameIgnoringCase(key, name)) return value;
    return {};
}

std::string HttpResponse::FailureText() const {
    if (error != HttpError::None) return errorText;
    if (Succeeded()) return {};
    return fmt::format("HTTP status {} from {}", status, url);
}

}  // namespace engine
