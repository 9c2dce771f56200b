/*
 * Turns members of parsed JSON objects into typed values and stops at the first bad one. The typed
 * readers share one path: look the member up, return the caller's fallback unchecked if it is
 * absent, otherwise test its type and convert it. A failed test goes through Refuse, which throws,
 * so the code after it can rely on the test. OnlyMembers complements them, because a misspelt
 * optional key would otherwise just yield its fallback.
 */
#include "gameplay/rooms/themes/theme_data_reader.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cstdint>

#include "foundation/template/data_error.h"

namespace Lumiro {

void ThemeDataReader::Refuse(std::string_view place, std::string_view reason) const {
    throw Corvel::DataError(fmt::format("{}: {}: {}", file, place, reason));
}

void ThemeDataReader::OnlyMembers(const engine::Json& object, std::initializer_list<std::string_view> allowed,
                                  const std::string& place) const {
    if (!object.is_object())
        Refuse(place, fmt::format("must be an object, not {}", engine::JsonTypeName(object)));
    // Just this level is checked; a nested object needs its own call with its own place.
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || key == a;
        if (!known) Refuse(std::string(place).append(".").append(key), "unknown member");
    }
}

float ThemeDataReader::Number(const engine::Json& object, std::string_view key, float fallback,
                              const std::string& place) const {
    const engine::Json* v = engine::FindMember(object, key);
    if (!v) return fallback;
    if (!v->is_number()) Refuse(fmt::format("{}.{}", place, key), "must be a number");
    return v->get<float>();
}

engine::Color ThemeDataReader::ColorOf(const engine::Json& object, std::string_view key,
                                       engine::Color fallback, const std::string& place) const {
    const engine::Json* v = engine::FindMember(object, key);
    if (!v) return fallback;
    std::string where = fmt::format("{}.{}", place, key);
    if (!v->is_string()) Refuse(where, "must be a colour text such as \"#cfe9f5\"");
    std::string text = v->get<std::string>();
    // The size includes the '#'. Testing it first also keeps an empty text from reaching text[0].
    if (text.size() != 7 && text.size() != 9) Refuse(where, "must be \"#rrggbb\" or \"#rrggbbaa\"");
    if (text[0] != '#') Refuse(where, "must start with '#'");
    std::uint32_t value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) Refuse(where, "holds a character that is no hexadecimal digit");
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    // Six digits carry no alpha, so full opacity is appended: "#cfe9f5" becomes 0xcfe9f5ff. Eight
    // digits fill the 32 bits exactly, so the loop cannot overflow.
    if (text.size() == 7) value = value * 256u + 255u;
    return engine::Color::Hex(value);
}

std::string ThemeDataReader::Text(const engine::Json& object, std::string_view key, std::string fallback,
                                  const std::string& place) const {
    const engine::Json* v = engine::FindMember(object, key);
    if (!v) return fallback;
    // Present but empty is refused, not replaced by the fallback.
    if (!v->is_string() || v->get<std::string>().empty())
        Refuse(fmt::format("{}.{}", place, key), "must be an art name");
    return v->get<std::string>();
}

}  // namespace Lumiro
