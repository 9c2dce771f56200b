#pragma once

#include <string>
#include <string_view>

namespace Lumiro {

/// Prices as the stores write them ("4,99 EUR", "$1.99"): the first number, and what follows it.
class StringUtils {
public:
    /// The first run of digits, with an optional '.' or ',' and more digits, as a number (a comma
    /// reads as a point); 0 when there is none.
    static float ParseFloatFromString(std::string_view input);
    /// What follows that first number, without surrounding white space; empty when there is no number.
    static std::string GetCurrencyFromString(std::string_view input);
};

}  // namespace Lumiro
