#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The replacement character that stands in for every byte sequence that is not UTF-8.
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Decodes UTF-8 and never fails: each ill-formed subsequence (a stray continuation byte, a truncated
/// sequence, an overlong form, a surrogate, a value past U+10FFFF, the bytes C0, C1 and F5 to FF) becomes
/// one U+FFFD, following the "maximal subpart" practice, so a broken byte never swallows the valid
/// character after it. NUL and other control characters decode as themselves.
/// When `byteOffsets` is given it receives, for every decoded code point, the offset of its first byte.
void DecodeUtf8(std::string_view utf8, std::u32string& out,
                std::vector<std::uint32_t>* byteOffsets = nullptr);
[[nodiscard]] std::u32string DecodeUtf8(std::string_view utf8);

/// Appends one code point; a surrogate or a value past U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view codePoints);

/// The length in UTF-16 code units of the decoded text (characters past U+FFFF count twice), as the
/// display-time rules of messages count it.
[[nodiscard]] std::size_t Utf16Length(std::string_view utf8);

/// The text made valid: the same bytes where they were UTF-8, U+FFFD elsewhere.
[[nodiscard]] std::string SanitizeUtf8(std::string_view utf8);

}  // namespace engine
