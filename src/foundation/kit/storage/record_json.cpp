/*
 * Copies members of a parsed JSON object into typed fields, checking the JSON type before each
 * assignment. Present folds a null member into a missing one, so most readers simply return and
 * keep the default. A mismatch throws midway, leaving the fields read so far changed, so a caller
 * that catches it must discard the record. Both integer widths share ToInt64.
 */
#include "foundation/kit/storage/record_json.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/kit/storage/storage.h"

namespace Brindle {
namespace {

// Being noreturn, it can end a function that returns a value, as in ToInt64.
[[noreturn]] void Mismatch(std::string_view name, std::string_view expected, const engine::Json& value) {
    throw RecordFormatError(
        fmt::format("\"{}\" should be {}, not {}", name, expected, engine::JsonTypeName(value)));
}

/// The member, or nullptr when it is missing or null.
const engine::Json* Present(const engine::Json& object, std::string_view name) {
    const engine::Json* member = engine::FindMember(object, name);
    return member && !member->is_null() ? member : nullptr;
}

}  // namespace

std::int64_t ToInt64(const engine::Json& value, std::string_view what) {
    // The unsigned test must come first, because is_number_integer is also true for unsigned
    // values. 9223372036854775808 is held as unsigned and is refused here; a plain cast would make
    // it negative.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw RecordFormatError(fmt::format("\"{}\" is too large: {}", what, v));
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        float f = value.get<float>();
        // 2^63 is exactly representable as a float; the largest int64 is not.
        if (!std::isfinite(f) || f != std::trunc(f) || f < -9.2233720368547758e18f ||
            f >= 9.2233720368547758e18f)
            throw RecordFormatError(fmt::format("\"{}\" should be a whole number, not {}", what, f));
        return static_cast<std::int64_t>(f);
    }
    Mismatch(what, "an integer", value);
}

void ReadMember(const engine::Json& object, std::string_view name, std::string& field) {
    const engine::Json* m = Present(object, name);
    if (!m) return;
    if (!m->is_string()) Mismatch(name, "a string", *m);
    field = m->get<std::string>();
}

void ReadMember(const engine::Json& object, std::string_view name, std::optional<std::string>& field) {
    // Looks the member up directly because Present would hide a null, and a default string would
    // then survive where the record says null.
    const engine::Json* m = engine::FindMember(object, name);
    if (!m) return;
    if (m->is_null()) {
        field.reset();
        return;
    }
    if (!m->is_string()) Mismatch(name, "a string or null", *m);
    field = m->get<std::string>();
}

void ReadMember(const engine::Json& object, std::string_view name, bool& field) {
    const engine::Json* m = Present(object, name);
    if (!m) return;
    // There is no conversion from numbers or text: 1 and "true" are both mismatches.
    if (!m->is_boolean()) Mismatch(name, "true or false", *m);
    field = m->get<bool>();
}

void ReadMember(const engine::Json& object, std::string_view name, std::int32_t& field) {
    const engine::Json* m = Present(object, name);
    if (!m) return;
    // Reading 64 bits first makes the range check possible: 2147483648 gets through ToInt64 and is
    // refused below instead of wrapping to a negative number.
    std::int64_t v = ToInt64(*m, name);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw RecordFormatError(fmt::format("\"{}\" does not fit 32 bits: {}", name, v));
    field = static_cast<std::int32_t>(v);
}

void ReadMember(const engine::Json& object, std::string_view name, std::int64_t& field) {
    const engine::Json* m = Present(object, name);
    if (m) field = ToInt64(*m, name);
}

void ReadMember(const engine::Json& object, std::string_view name, float& field) {
    const engine::Json* m = Present(object, name);
    if (!m) return;
    // Integers are accepted too, so 150 reads as 150.0.
    if (!m->is_number()) Mismatch(name, "a number", *m);
    field = m->get<float>();
}

void ReadMember(const engine::Json& object, std::string_view name, std::vector<std::string>& field) {
    const engine::Json* m = Present(object, name);
    if (!m) return;
    if (!m->is_array()) Mismatch(name, "a list of strings", *m);
    // The list is not cleared first: a default of "a" and a saved "b" give both, in that order.
    // Strings ahead of a bad element are already appended when it throws.
    for (const auto& element : *m) {
        if (element.is_null()) continue;
        if (!element.is_string()) Mismatch(name, "a list of strings", element);
        field.push_back(element.get<std::string>());
    }
}

const engine::Json* FindObject(const engine::Json& object, std::string_view name) {
    const engine::Json* m = Present(object, name);
    if (!m) return nullptr;
    // An empty object still gives a pointer; only a missing or null member gives nullptr, which
    // callers must test for.
    if (!m->is_object()) Mismatch(name, "an object", *m);
    return m;
}

}  // namespace Brindle
