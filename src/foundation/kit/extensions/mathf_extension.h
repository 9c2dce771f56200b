#pragma once

#include <span>

namespace Brindle::MathfExtension {

/// On equality the second argument is returned.
[[nodiscard]] constexpr double Min(double a, double b) {
    return a < b ? a : b;
}
[[nodiscard]] constexpr double Max(double a, double b) {
    return a > b ? a : b;
}
/// The least element; 0 for none.
[[nodiscard]] constexpr double Min(std::span<const double> values) {
    if (values.empty()) return 0.0;
    double least = values[0];
    for (double v : values)
        if (v < least) least = v;
    return least;
}
/// The greatest element; 0 for none.
[[nodiscard]] constexpr double Max(std::span<const double> values) {
    if (values.empty()) return 0.0;
    double greatest = values[0];
    for (double v : values)
        if (v > greatest) greatest = v;
    return greatest;
}

}  // namespace Brindle::MathfExtension
