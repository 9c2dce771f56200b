#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Lumiro {

/// Checked reads of the theme data files. Every refusal is a Corvel::DataError whose message is
/// "FILE: PLACE: REASON", e.g. "themes.json: City.palette.sky: must be \"#rrggbb\" or \"#rrggbbaa\"".
class ThemeDataReader {
public:
    explicit ThemeDataReader(std::string_view file) : file(file) {}

    [[noreturn]] void Refuse(std::string_view place, std::string_view reason) const;
    /// Refuses a value that is no object, or one with a member not in `allowed`.
    void OnlyMembers(const engine::Json& object, std::initializer_list<std::string_view> allowed,
                     const std::string& place) const;
    [[nodiscard]] float Number(const engine::Json& object, std::string_view key, float fallback,
                               const std::string& place) const;
    /// A colour written "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] engine::Color ColorOf(const engine::Json& object, std::string_view key,
                                        engine::Color fallback, const std::string& place) const;
    /// A non-empty text such as an art name.
    [[nodiscard]] std::string Text(const engine::Json& object, std::string_view key, std::string fallback,
                                   const std::string& place) const;

private:
    std::string file;
};

}  // namespace Lumiro
