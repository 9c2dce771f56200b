/*
 * Builds JSON string text through the engine's JSON writer and measures or cuts text by UTF-8
 * character. Counting and cutting share one step function, so they agree on where characters end.
 */
#include "publisher/core/json_text.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace VantorelSpace {
namespace {

/// The byte length of the UTF-8 sequence starting at `i`, or 1 when it is not a whole valid one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    // The unsigned cast keeps bytes from 0x80 up positive, which the shifts and comparisons below
    // rely on.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xe  ? 3
                         : (lead >> 3) == 0x1e ? 4
                                               : 0;
    // A sequence running past the end counts as one byte, so callers never step beyond the text.
    if (length <= 1 || i + length > s.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 1;
    return length;
}

}  // namespace

std::string QuoteForJson(std::string_view text) {
    return engine::DumpJson(engine::Json(std::string(text)));
}

std::string EscapeForJson(std::string_view text) {
    std::string quoted = QuoteForJson(text);
    // Drops the outer quotes: a"b is quoted in six characters, and the middle four, a\"b, remain.
    return quoted.substr(1, quoted.size() - 2);
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
    return count;
}

std::string_view CutAtCharacter(std::string_view text, std::size_t maxCharacters) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < maxCharacters && i < text.size(); ++n) i += SequenceLength(text, i);
    return text.substr(0, i);
}

}  // namespace VantorelSpace
