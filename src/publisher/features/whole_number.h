#pragma once

#include <optional>
#include <string_view>

namespace VantorelSpace {

/// A 32-bit whole number written in decimal, with surrounding blanks and a sign allowed ("  -12 ");
/// nothing for any other text or a number out of range.
[[nodiscard]] std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace VantorelSpace
