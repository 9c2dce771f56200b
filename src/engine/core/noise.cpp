/*
 * Computes repeatable 2D gradient noise from a permutation table built at compile time.
 * PerlinNoise splits a point into a lattice cell and an offset within it, hashes the four corners
 * through the table to choose gradients, and blends their dot products with Fade weights. The
 * result is then rescaled and clamped.
 */
#include "engine/core/noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

/// A fixed shuffle of 0..255, repeated once so that lookups of i + 1 need no wrap.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
    std::uint64_t state = 0x4c756d69726f2dULL;
    for (int i = 255; i > 0; --i) {
        // Unsigned arithmetic wraps modulo 2^64; the next line takes high bits because the low
        // bits of such a generator repeat quickly.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        auto j = static_cast<size_t>((state >> 33) % static_cast<std::uint64_t>(i + 1));
        std::uint8_t t = p[static_cast<size_t>(i)];
        p[static_cast<size_t>(i)] = p[j];
        p[j] = t;
    }
    std::array<std::uint8_t, 512> doubled{};
    for (size_t i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}
constexpr auto permutation = MakePermutation();

// Slope and curvature are zero at 0 and 1, so neighbouring cells join smoothly; Fade(0.5) is 0.5.
double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

/// Dot product of the offset with one of eight unit gradients (the axes and the diagonals).
double Gradient(int hash, double x, double y) {
    constexpr double d = 0.70710678118654752;
    switch (hash & 7) {
        case 0:
            return x;
        case 1:
            return -x;
        case 2:
            return y;
        case 3:
            return -y;
        case 4:
            return (x + y) * d;
        case 5:
            return (x - y) * d;
        case 6:
            return (-x + y) * d;
        default:
            return (-x - y) * d;
    }
}

}  // namespace

float PerlinNoise(float xf, float yf) {
    double x = xf, y = yf;
    double fx = std::floor(x), fy = std::floor(y);
    // Masking after the floor also wraps negative cells: -0.25 floors to -1, which becomes 255,
    // with an offset of 0.75.
    int xi = static_cast<int>(static_cast<long long>(fx) & 255);
    int yi = static_cast<int>(static_cast<long long>(fy) & 255);
    x -= fx;
    y -= fy;
    auto hash = [](int i, int j) {
        // The largest index is 255 + 256 = 511, the last entry of the doubled table.
        return permutation[static_cast<size_t>(permutation[static_cast<size_t>(i)]) + static_cast<size_t>(j)];
    };
    double u = Fade(x), v = Fade(y);
    double n00 = Gradient(hash(xi, yi), x, y);
    double n10 = Gradient(hash(xi + 1, yi), x - 1.0, y);
    double n01 = Gradient(hash(xi, yi + 1), x, y - 1.0);
    double n11 = Gradient(hash(xi + 1, yi + 1), x - 1.0, y - 1.0);
    double nx0 = n00 + u * (n10 - n00);
    double nx1 = n01 + u * (n11 - n01);
    double n = nx0 + v * (nx1 - nx0);
    // With unit gradients the raw value stays within +-sqrt(1/2).
    double scaled = 0.5 + n * 0.70710678118654752;
    return static_cast<float>(scaled < 0.0 ? 0.0 : (scaled > 1.0 ? 1.0 : scaled));
}

}  // namespace engine
