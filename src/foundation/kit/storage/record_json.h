#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Brindle {

// Reads of a saved record's members, for the ReadJson functions of records. A member is found by its
// name, or else by a name that differs only in letter case. A missing member, and a null in place of
// a value that cannot be null, leaves the field as the record's constructor made it. A member of the
// wrong type, or a number that does not fit the field, throws RecordFormatError naming the member.

void ReadMember(const engine::Json& object, std::string_view name, std::string& field);
/// A null member stores null.
void ReadMember(const engine::Json& object, std::string_view name, std::optional<std::string>& field);
void ReadMember(const engine::Json& object, std::string_view name, bool& field);
/// Integral numbers only (3 and 3.0), within the 32-bit range.
void ReadMember(const engine::Json& object, std::string_view name, std::int32_t& field);
void ReadMember(const engine::Json& object, std::string_view name, std::int64_t& field);
void ReadMember(const engine::Json& object, std::string_view name, float& field);
/// Appends the array's strings to the list; null elements are skipped.
void ReadMember(const engine::Json& object, std::string_view name, std::vector<std::string>& field);

/// The member as an object for a nested record, or nullptr when it is missing or null.
[[nodiscard]] const engine::Json* FindObject(const engine::Json& object, std::string_view name);

/// A JSON value as a 64-bit integer; throws RecordFormatError naming `what` for anything else.
[[nodiscard]] std::int64_t ToInt64(const engine::Json& value, std::string_view what);

}  // namespace Brindle
