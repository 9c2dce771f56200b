/*
 * Splits a price text at its first number. Both public methods take the number's span from
 * FirstNumber, so the amount and the currency agree on where the number ends.
 */
#include "foundation/utilities/string_utils.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace Lumiro {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Where the first number is: its start and its length.
std::optional<std::pair<size_t, size_t>> FirstNumber(std::string_view s) {
    size_t start = 0;
    while (start < s.size() && !IsDigit(s[start])) ++start;
    if (start == s.size()) return std::nullopt;
    size_t end = start;
    while (end < s.size() && IsDigit(s[end])) ++end;
    // A separator counts only with a digit right after it: "4,99 EUR" gives start 0 and length 4,
    // while "5. " ends after the 5. The size test comes first and keeps both reads in range.
    if (end + 1 < s.size() && (s[end] == '.' || s[end] == ',') && IsDigit(s[end + 1])) {
        end += 1;
        while (end < s.size() && IsDigit(s[end])) ++end;
    }
    return std::pair{start, end - start};
}

std::string_view Trim(std::string_view s) {
    // std::isspace is undefined for negative values, which UTF-8 bytes become where char is
    // signed; hence the cast.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

float StringUtils::ParseFloatFromString(std::string_view input) {
    auto number = FirstNumber(input);
    if (!number) return 0.f;
    std::string text(input.substr(number->first, number->second));
    for (char& c : text)
        if (c == ',') c = '.';
    float value = 0.f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of float's range also yields 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0.f;
    return value;
}

std::string StringUtils::GetCurrencyFromString(std::string_view input) {
    auto number = FirstNumber(input);
    if (!number) return {};
    return std::string(Trim(input.substr(number->first + number->second)));
}

}  // namespace Lumiro
