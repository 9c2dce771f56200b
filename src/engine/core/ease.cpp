/*
 * Computes easing curves and converts their identifiers to and from text. Evaluate settles the two
 * ends of the range first, then picks one formula by Ease, handing the power and bounce families
 * to small helpers. EaseName indexes the name table by enum value, while ParseEase searches it and
 * casts the position back, so table and enum must keep the same order. Nothing here holds mutable
 * state; results depend only on the arguments.
 */
#include "engine/core/ease.h"

#include <cmath>
#include <iterator>

namespace engine {
namespace {

constexpr float HalfPi = 1.57079632679f;
constexpr float TwoPi = 6.28318530718f;

// Four parabolas of equal steepness, each shifted to its own centre and raised so that neighbours
// meet at 1. With d = 2.75 the first reaches 7.5625 / 2.75² = 1 at t = 1/d; the second bottoms out
// at 0.75 when t = 1.5/d and is back at 1 when t = 2/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

/// Power eases: In is t^n, Out mirrors it, InOut joins the two halves at 0.5.
float InPower(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPower(float t, int n) {
    return 1.f - std::pow(1.f - t, static_cast<float>(n));
}
float InOutPower(float t, int n) {
    // The factor 2^(n-1) makes the first half end at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125, and t = 0.75 gives 1 - 0.5² * 0.5 = 0.875, its mirror image.
    return t < 0.5f ? std::pow(2.f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1.f - std::pow(-2.f * t + 2.f, static_cast<float>(n)) * 0.5f;
}

constexpr std::string_view names[] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Checks the length only. Two swapped entries would still compile and give wrong names, and an
// ease added after InOutBounce needs this line changed as well.
static_assert(std::size(names) == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t) {
    // The early returns do more than clamp: InExpo would give 2^-10, about 0.001, at 0 instead of
    // 0, and the square roots of the Circ eases would go negative for t outside the range.
    if (!(t > 0.f)) return 0.f;  // also catches NaN
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return -(std::cos(2.f * HalfPi * t) - 1.f) * 0.5f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo:
            return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) * 0.5f
                            : (2.f - std::pow(2.f, -20.f * t + 10.f)) * 0.5f;
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) * 0.5f
                            : (std::sqrt(1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f)) + 1.f) * 0.5f;
        case Ease::InBack: {
            constexpr float c = BackOvershoot;
            // Negative for small t: the curve dips to about -0.1 near t = 0.42 before it climbs to
            // 1.
            return (c + 1.f) * t * t * t - c * t * t;
        }
        case Ease::OutBack: {
            constexpr float c = BackOvershoot;
            float u = t - 1.f;
            return 1.f + (c + 1.f) * u * u * u + c * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would halve the overshoot too; the factor
            // 1.525 enlarges it beforehand so that it stays near 0.1. Both halves give 0.5 at the
            // midpoint, where u is 1 before the shift and -1 after it.
            constexpr float c = BackOvershoot * 1.525f;
            float u = 2.f * t;
            if (t < 0.5f) return u * u * ((c + 1.f) * u - c) * 0.5f;
            u -= 2.f;
            return (u * u * ((c + 1.f) * u + c) + 2.f) * 0.5f;
        }
        case Ease::InElastic:
            // A sine of period 0.3 in t under an envelope that doubles every 0.1. The phase 10.75
            // puts the sine at -1 when t = 1, so the curve arrives at exactly 1 on a crest.
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * (TwoPi / 3.f));
        case Ease::OutElastic:
            return std::pow(2.f, -10.f * t) * std::sin((10.f * t - 0.75f) * (TwoPi / 3.f)) + 1.f;
        case Ease::InOutElastic: {
            // Shared by both halves: at t = 0.5 the sine is -1, so either branch gives 0.5 and the
            // curve has no jump.
            float s = std::sin((20.f * t - 11.125f) * (TwoPi / 4.5f));
            return t < 0.5f ? -std::pow(2.f, 20.f * t - 10.f) * s * 0.5f
                            : std::pow(2.f, -20.f * t + 10.f) * s * 0.5f + 1.f;
        }
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) * 0.5f
                            : (1.f + OutBounce(2.f * t - 1.f)) * 0.5f;
    }
    // Reached only by a value outside the enumeration, which then behaves as Linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    auto index = static_cast<size_t>(ease);
    // A negative enum value turns into a huge index, so this one comparison covers both ends.
    return index < std::size(names) ? names[index] : std::string_view{};
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < std::size(names); ++i) {
        // Equal lengths keep the indexing of both strings in bounds below, and rule out an empty
        // name.
        if (names[i].size() != name.size()) continue;
        bool same = true;
        for (size_t c = 0; c < name.size() && same; ++c) {
            auto lower = [](char ch) {
                return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
            };
            same = lower(names[i][c]) == lower(name[c]);
        }
        if (same) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
