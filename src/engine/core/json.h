#pragma once

// The JSON value type of records and data files, and the few operations every loader needs.
//
// This header only declares the type, so that headers can name it cheaply. A .cpp that holds, parses,
// builds or walks values (anything past passing a reference along) includes <nlohmann/json.hpp> as
// well; it costs seconds a file, so keep it out of headers.
//
// Json keeps object members in the order they were written or added, holds integers as exact 64-bit
// numbers and other numbers as 32-bit floats, written in their shortest form: 0.1f is "0.1", 150.f is
// "150.0". Values that need more than a float's 7 digits (times, large sums) belong in integers or text.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

/// Where and why a text is not JSON: the line and column (both from 1, the column in bytes) of the
/// character at which reading failed, which is the last character of a bad token.
struct JsonError {
    int line = 0;
    int column = 0;
    std::string reason;  ///< "unexpected '}'; expected string literal"

    /// "line 3, column 14: unexpected ..."; a loader prefixes the file name.
    [[nodiscard]] std::string Describe() const;
};

/// Parses a whole text; on failure returns nothing and, when given, fills `error`.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text, JsonError* error = nullptr);

/// Compact text: no spaces or line breaks. Text that is not UTF-8 is written with U+FFFD in its place.
[[nodiscard]] std::string DumpJson(const Json& value);
/// Indented text, a member or element to a line.
[[nodiscard]] std::string DumpJsonPretty(const Json& value, int indent = 2);
/// Compact text cut to at most `width` characters (a cut one ends in "..."): a value quoted in a message.
[[nodiscard]] std::string DumpJsonShort(const Json& value, size_t width = 40);

/// The member `key` of an object: the one of exactly that name, else the first whose name differs only
/// in ASCII letter case. Null when `object` is no object or has no such member.
[[nodiscard]] const Json* FindMember(const Json& object, std::string_view key);

// Typed reads of a member (found as FindMember finds it) that fall back when it is missing, null or of
// another type. GetFloat also takes integers; GetInt takes no fractions and no unsigned numbers past
// the 64-bit signed range.
[[nodiscard]] bool GetBool(const Json& object, std::string_view key, bool fallback);
[[nodiscard]] std::int64_t GetInt(const Json& object, std::string_view key, std::int64_t fallback);
[[nodiscard]] float GetFloat(const Json& object, std::string_view key, float fallback);
[[nodiscard]] std::string GetString(const Json& object, std::string_view key, std::string_view fallback);

// Strict reads of a member of exactly that name for documents whose every member has one type: a
// missing member leaves `field` as it is and succeeds; a member of another type leaves it too, puts
// "key: expected a number" (or "a whole number", "true or false", "a text") into `error` and fails,
// so a loader can chain the reads with && and report the first wrong one.
[[nodiscard]] bool ReadMember(const Json& object, const char* key, bool& field, std::string& error);
[[nodiscard]] bool ReadMember(const Json& object, const char* key, int& field, std::string& error);
[[nodiscard]] bool ReadMember(const Json& object, const char* key, float& field, std::string& error);
[[nodiscard]] bool ReadMember(const Json& object, const char* key, std::string& field, std::string& error);

/// The name of a value's type, for messages: "object", "array", "string", "number", "boolean", "null".
[[nodiscard]] std::string_view JsonTypeName(const Json& value);

}  // namespace engine
