/*
 * Wraps nlohmann::json so that callers see optionals, fallbacks and error texts instead of
 * exceptions. ParseJson turns a library failure into a JsonError with a position counted from the
 * text. Two families read members: the Get functions go through FindMember and fall back quietly,
 * while the ReadMember overloads match the key exactly and report a wrong type through Expected.
 */
#include "engine/core/json.h"

#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include "engine/core/ascii.h"

namespace engine {
namespace {

/// The library's message without its own prefix and position ("[json.exception...] parse error at
/// line 1, column 2: "), which JsonError carries apart.
std::string ReasonOf(const char* what) {
    std::string_view message = what;
    // The library's bracketed id spells parse_error with an underscore, so this finds the phrase
    // after it, and the next ": " ends the position. A message without the phrase keeps its full
    // text.
    if (auto at = message.find("parse error"); at != std::string_view::npos) {
        if (auto colon = message.find(": ", at); colon != std::string_view::npos)
            message.remove_prefix(colon + 2);
    }
    if (message.starts_with("syntax error while parsing ")) {
        // "syntax error while parsing value - invalid literal; last read: 'tru'" reads better without it.
        if (auto dash = message.find(" - "); dash != std::string_view::npos) message.remove_prefix(dash + 3);
    }
    return std::string(message);
}

}  // namespace

std::string JsonError::Describe() const {
    return fmt::format("line {}, column {}: {}", line, column, reason);
}

std::optional<Json> ParseJson(std::string_view text, JsonError* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        if (error) {
            // `byte` is the 1-based offset of the character that failed (one past the end at the end).
            size_t end = std::min(e.byte == 0 ? 0 : e.byte - 1, text.size());
            int line = 1, column = 1;
            for (size_t i = 0; i < end; ++i) {
                if (text[i] == '\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
            }
            *error = {line, column, ReasonOf(e.what())};
        }
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = {0, 0, ReasonOf(e.what())};
    }
    return std::nullopt;
}

std::string DumpJson(const Json& value) {
    // The replace handler matters: the library's default throws on text that is not valid UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DumpJsonPretty(const Json& value, int indent) {
    // The library takes a negative indent as a request for compact output, so it is raised to 0,
    // which still breaks lines.
    return value.dump(indent < 0 ? 0 : indent, ' ', false, Json::error_handler_t::replace);
}

std::string DumpJsonShort(const Json& value, size_t width) {
    std::string text = DumpJson(value);
    if (text.size() > width) {
        // The dots come out of the width: at 40, a text of 50 is cut to 37 and ends up 40 long.
        // The test keeps the unsigned subtraction from wrapping.
        text.resize(width > 3 ? width - 3 : 0);
        text.append("...");
    }
    return text;
}

const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    // Only remembered, since an exact match may still follow: in {"Name":1,"name":2} the key
    // "name" finds 2, while "NAME" finds 1. The result points into the object and lasts only as
    // long as that member does.
    const Json* loose = nullptr;
    for (const auto& [name, member] : object.items()) {
        if (name == key) return &member;
        if (!loose && EqualsIgnoringCase(name, key)) loose = &member;
    }
    return loose;
}

bool GetBool(const Json& object, std::string_view key, bool fallback) {
    const Json* m = FindMember(object, key);
    return m && m->is_boolean() ? m->get<bool>() : fallback;
}

std::int64_t GetInt(const Json& object, std::string_view key, std::int64_t fallback) {
    const Json* m = FindMember(object, key);
    if (!m) return fallback;
    // The parser stores non-negative integers as unsigned, so this is the usual path for them. A
    // value of 2^63 or more yields the fallback instead of wrapping to a negative number.
    if (m->is_number_unsigned()) {
        auto v = m->get<std::uint64_t>();
        return v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? fallback
                   : static_cast<std::int64_t>(v);
    }
    return m->is_number_integer() ? m->get<std::int64_t>() : fallback;
}

float GetFloat(const Json& object, std::string_view key, float fallback) {
    const Json* m = FindMember(object, key);
    return m && m->is_number() ? m->get<float>() : fallback;
}

std::string GetString(const Json& object, std::string_view key, std::string_view fallback) {
    const Json* m = FindMember(object, key);
    return m && m->is_string() ? m->get<std::string>() : std::string(fallback);
}

std::string_view JsonTypeName(const Json& value) {
    if (value.is_number()) return "number";
    return value.type_name();
}

namespace {

// Returns false in every case, so a caller can set the message and fail in one statement.
bool Expected(std::string& error, const char* key, const char* expected) {
    error = std::string(key) + ": expected " + expected;
    return false;
}

}  // namespace

bool ReadMember(const Json& object, const char* key, bool& field, std::string& error) {
    auto member = object.find(key);
    // find also gives end() when the value is no object, so that counts as a missing member and
    // succeeds.
    if (member == object.end()) return true;
    if (!member->is_boolean()) return Expected(error, key, "true or false");
    field = member->get<bool>();
    return true;
}

bool ReadMember(const Json& object, const char* key, int& field, std::string& error) {
    auto member = object.find(key);
    if (member == object.end()) return true;
    // Goes by how the number is stored: 2.0 is held as a float and is refused although it has no
    // fraction.
    if (!member->is_number_integer()) return Expected(error, key, "a whole number");
    field = static_cast<int>(member->get<std::int64_t>());
    return true;
}

bool ReadMember(const Json& object, const char* key, float& field, std::string& error) {
    auto member = object.find(key);
    if (member == object.end()) return true;
    if (!member->is_number()) return Expected(error, key, "a number");
    field = member->get<float>();
    return true;
}

bool ReadMember(const Json& object, const char* key, std::string& field, std::string& error) {
    auto member = object.find(key);
    if (member == object.end()) return true;
    // A null member is present but no string, so it fails here, where GetString would fall back.
    if (!member->is_string()) return Expected(error, key, "a text");
    field = member->get<std::string>();
    return true;
}

}  // namespace engine
