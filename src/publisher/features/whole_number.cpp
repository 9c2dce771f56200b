/*
 * Trims the text, takes one optional sign and gathers the digits in 64 bits, so range is tested
 * before narrowing to int.
 */
#include "publisher/features/whole_number.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace VantorelSpace {

std::optional<int> ParseWholeNumber(std::string_view text) {
    // The cast matters because isspace is undefined for negative char values.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // One past the int maximum is let through because "-2147483648" is valid. Testing after
        // each digit also keeps long input from overflowing 64 bits.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // Turns down an unsigned "2147483648", which passed the loop.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace VantorelSpace
