#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace engine {

/// A data file refused at load: which file, where in it, and why.
/// what() reads "cat.skeleton.json: animations.run.bones.leg.rotate[2].time: keys must not go back in time".
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string file, std::string place, std::string reason);
    std::string file;
    std::string place;  ///< A path of member names and [indices]; "" for the whole file.
    std::string reason;
};

/// Reads one value of a parsed JSON document and knows where it is, so that every refusal names its
/// place. Members are found by exact name. The document must outlive the readers.
class DataReader {
public:
    DataReader(const Json& value, std::string file, std::string place = {});

    /// Parses a whole text; a syntax error is refused with its line and column.
    static Json Parse(std::string_view text, const std::string& file);

    [[nodiscard]] const std::string& Place() const { return place; }
    [[nodiscard]] const std::string& File() const { return file; }
    [[nodiscard]] const Json& Value() const { return *value; }
    [[noreturn]] void Fail(std::string_view reason) const;

    [[nodiscard]] bool IsNull() const;
    [[nodiscard]] bool IsObject() const;
    [[nodiscard]] bool IsArray() const;
    [[nodiscard]] bool IsString() const;
    [[nodiscard]] bool IsNumber() const;

    /// A required member; refused when missing or null.
    [[nodiscard]] DataReader operator[](std::string_view key) const;
    /// A member that may be missing (or null).
    [[nodiscard]] std::optional<DataReader> Find(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const { return Find(key).has_value(); }
    /// The elements of an array (refused when this is no array).
    [[nodiscard]] std::vector<DataReader> Elements() const;
    /// The members of an object, in file order (refused when this is no object).
    [[nodiscard]] std::vector<std::pair<std::string, DataReader>> Members() const;
    /// Refuses members of other names (usually a misspelling).
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    [[nodiscard]] std::string String() const;
    /// A finite number.
    [[nodiscard]] float Number() const;
    [[nodiscard]] int Int() const;
    [[nodiscard]] bool Bool() const;
    /// "RRGGBB" or "RRGGBBAA" in hexadecimal, with or without a leading '#'.
    [[nodiscard]] Color ColorValue() const;

    // Optional members with a fallback (refused when present with the wrong type).
    [[nodiscard]] std::string String(std::string_view key, std::string_view fallback) const;
    [[nodiscard]] float Number(std::string_view key, float fallback) const;
    [[nodiscard]] int Int(std::string_view key, int fallback) const;
    [[nodiscard]] bool Bool(std::string_view key, bool fallback) const;
    [[nodiscard]] Color ColorValue(std::string_view key, Color fallback) const;

private:
    const Json* value;
    std::string file;
    std::string place;
};

}  // namespace engine
