/*
 * Reads typed values out of parsed JSON and refuses bad ones with a DataFileError that names the
 * place. Parse produces the document, and a DataReader points at one value in it; Find, Elements
 * and Members hand out further readers whose place extends their parent's. The typed reads check
 * the JSON type before converting, and their versions with a key go through Find and return the
 * fallback when it yields nothing. Refusals of a value end in Fail, which throws.
 */
#include "engine/core/data_reader.h"

#include <fmt/format.h>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string Describe(const std::string& file, const std::string& place, const std::string& reason) {
    if (place.empty()) return fmt::format("{}: {}", file, reason);
    return fmt::format("{}: {}: {}", file, place, reason);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The base class is initialised before the members, so Describe reads the three strings before
// they are moved from.
DataFileError::DataFileError(std::string f, std::string p, std::string r)
    : std::runtime_error(Describe(f, p, r)), file(std::move(f)), place(std::move(p)), reason(std::move(r)) {}

// Keeps the address of v, not a copy, so a temporary must not be passed here.
DataReader::DataReader(const Json& v, std::string f, std::string p)
    : value(&v), file(std::move(f)), place(std::move(p)) {}

// With no value to point at yet, the line and column take the role of the place. The caller has to
// keep the returned document alive while readers use it.
Json DataReader::Parse(std::string_view text, const std::string& file) {
    JsonError error;
    auto parsed = ParseJson(text, &error);
    if (!parsed)
        throw DataFileError(file, fmt::format("line {}, column {}", error.line, error.column), error.reason);
    return std::move(*parsed);
}

void DataReader::Fail(std::string_view reason) const {
    throw DataFileError(file, place, std::string(reason));
}

bool DataReader::IsNull() const {
    return value->is_null();
}
bool DataReader::IsObject() const {
    return value->is_object();
}
bool DataReader::IsArray() const {
    return value->is_array();
}
bool DataReader::IsString() const {
    return value->is_string();
}
bool DataReader::IsNumber() const {
    return value->is_number();
}

// Null counts as missing, but looking for a member in something that is not an object is refused.
// A member "time" under "keys[2]" gets the place "keys[2].time"; at the top level it is just
// "time".
std::optional<DataReader> DataReader::Find(std::string_view key) const {
    if (!value->is_object()) Fail(fmt::format("expected an object, found {}", JsonTypeName(*value)));
    auto it = value->find(key);
    if (it == value->end() || it->is_null()) return std::nullopt;
    std::string at = place.empty() ? std::string(key) : fmt::format("{}.{}", place, key);
    return DataReader(*it, file, std::move(at));
}

DataReader DataReader::operator[](std::string_view key) const {
    auto found = Find(key);
    // Reported at the place of the enclosing object, as a missing member has none. Fail does not
    // return, so found holds a reader below.
    if (!found) Fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

std::vector<DataReader> DataReader::Elements() const {
    if (!value->is_array()) Fail(fmt::format("expected an array, found {}", JsonTypeName(*value)));
    std::vector<DataReader> out;
    out.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i)
        out.emplace_back((*value)[i], file, fmt::format("{}[{}]", place, i));
    return out;
}

// Unlike Find, this also hands out members whose value is null.
std::vector<std::pair<std::string, DataReader>> DataReader::Members() const {
    if (!value->is_object()) Fail(fmt::format("expected an object, found {}", JsonTypeName(*value)));
    std::vector<std::pair<std::string, DataReader>> out;
    for (auto it = value->begin(); it != value->end(); ++it) {
        std::string at = place.empty() ? it.key() : fmt::format("{}.{}", place, it.key());
        out.emplace_back(it.key(), DataReader(it.value(), file, std::move(at)));
    }
    return out;
}

void DataReader::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [key, member] : Members()) {
        bool known = false;
        for (auto n : names) known = known || n == key;
        if (!known) {
            std::string list;
            for (auto n : names) list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", n);
            // Called on the member's own reader, so the message points at the unknown name and not
            // at the object around it. A null member with an unknown name is refused too.
            member.Fail(fmt::format("unknown member; expected one of {}", list));
        }
    }
}

std::string DataReader::String() const {
    if (!value->is_string()) Fail(fmt::format("expected a string, found {}", JsonTypeName(*value)));
    return value->get<std::string>();
}

float DataReader::Number() const {
    if (!value->is_number()) Fail(fmt::format("expected a number, found {}", JsonTypeName(*value)));
    float v = value->get<float>();
    // A number too large for float, such as 1e300, becomes infinite in the conversion and is
    // caught here.
    if (!std::isfinite(v)) Fail("expected a finite number");
    return v;
}

int DataReader::Int() const {
    // A number written with a fraction or exponent, even 3.0, is stored as floating point and is
    // refused.
    if (!value->is_number_integer())
        Fail(fmt::format("expected a whole number, found {}", JsonTypeName(*value)));
    auto v = value->get<std::int64_t>();
    // Reading 64 bits first lets 3000000000 be seen whole and refused instead of cut short. The
    // limits are symmetric: -2147483648 is refused too, so a result can be negated without
    // overflow.
    if (v < -2147483647 || v > 2147483647) Fail("number out of range");
    return static_cast<int>(v);
}

bool DataReader::Bool() const {
    if (!value->is_boolean()) Fail(fmt::format("expected true or false, found {}", JsonTypeName(*value)));
    return value->get<bool>();
}

Color DataReader::ColorValue() const {
    std::string text = String();
    std::string_view hex = text;
    if (hex.starts_with('#')) hex.remove_prefix(1);
    // Checked before the loop, so at most eight digits of four bits each go into the 32-bit value.
    if (hex.size() != 6 && hex.size() != 8) Fail("expected a colour as \"RRGGBB\" or \"RRGGBBAA\"");
    std::uint32_t rgba = 0;
    for (char ch : hex) {
        int d = HexDigit(ch);
        if (d < 0) Fail("expected a colour as \"RRGGBB\" or \"RRGGBBAA\"");
        rgba = rgba * 16 + static_cast<std::uint32_t>(d);
    }
    // Six digits carry no alpha, so full opacity is added: "ff8000" becomes 0xff8000ff.
    if (hex.size() == 6) rgba = rgba << 8 | 0xffu;
    return Color::Hex(rgba);
}

// The fallback stands in only for a missing or null member; a present one of the wrong type still
// throws from the plain read. The four overloads below work the same way.
std::string DataReader::String(std::string_view key, std::string_view fallback) const {
    auto m = Find(key);
    return m ? m->String() : std::string(fallback);
}

float DataReader::Number(std::string_view key, float fallback) const {
    auto m = Find(key);
    return m ? m->Number() : fallback;
}

int DataReader::Int(std::string_view key, int fallback) const {
    auto m = Find(key);
    return m ? m->Int() : fallback;
}

bool DataReader::Bool(std::string_view key, bool fallback) const {
    auto m = Find(key);
    return m ? m->Bool() : fallback;
}

Color DataReader::ColorValue(std::string_view key, Color fallback) const {
    auto m = Find(key);
    return m ? m->ColorValue() : fallback;
}

}  // namespace engine
