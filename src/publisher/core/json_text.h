#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace VantorelSpace {

/// `text` as the inside of a JSON string, without the quotes: quotes, backslashes and control
/// characters escaped, bytes that are not UTF-8 replaced by U+FFFD. Every value joined into a context
/// text goes through here, so that a name with a quote in it cannot end the string early.
[[nodiscard]] std::string EscapeForJson(std::string_view text);

/// `text` as a quoted JSON string.
[[nodiscard]] std::string QuoteForJson(std::string_view text);

/// The length in characters (code points; a byte that is not UTF-8 counts as one).
[[nodiscard]] std::size_t CharacterCount(std::string_view text);

/// The first `maxCharacters` characters of `text`; it is never cut inside a UTF-8 sequence.
[[nodiscard]] std::string_view CutAtCharacter(std::string_view text, std::size_t maxCharacters);

}  // namespace VantorelSpace
