/*
 * Packs a colour into 0xRRGGBBAA and blends two colours channel by channel, alpha included.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint32_t Color::ToRgba8() const {
    auto byte = [](float v) {
        // Clamping first keeps each channel within 8 bits; 0.5 gives 127.5, which rounds to 128.
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return (byte(r) << 24) | (byte(g) << 16) | (byte(b) << 8) | byte(a);
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
