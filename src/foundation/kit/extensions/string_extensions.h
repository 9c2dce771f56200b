#pragma once

#include <optional>
#include <string>

namespace StringExtensions {

/// True for a missing text or one of length 0 (the save record's optional names, such as the graffiti).
[[nodiscard]] inline bool IsNullOrEmpty(const std::optional<std::string>& value) {
    return !value || value->empty();
}
[[nodiscard]] inline bool IsNullOrEmpty(const std::string* value) {
    return !value || value->empty();
}

}  // namespace StringExtensions
