#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.f;
inline constexpr float Rad2Deg = 180.f / Pi;

/// Linear RGBA in [0, 1]; `a` is straight (not premultiplied) alpha.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    /// From 0xRRGGBBAA, as colours are written in art and data files.
    static constexpr Color Hex(std::uint32_t rgba) {
        return {static_cast<float>((rgba >> 24) & 0xff) / 255.f,
                static_cast<float>((rgba >> 16) & 0xff) / 255.f,
                static_cast<float>((rgba >> 8) & 0xff) / 255.f, static_cast<float>(rgba & 0xff) / 255.f};
    }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] std::uint32_t ToRgba8() const;
    friend constexpr bool operator==(const Color&, const Color&) = default;

    static const Color White, Black, Clear;
};
inline constexpr Color Color::White{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::Black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::Clear{0.f, 0.f, 0.f, 0.f};

Color Lerp(const Color& a, const Color& b, float t);

/// An axis-aligned rectangle by its corners; `min` is the bottom left in the world, the top left on screen.
struct Rect {
    Vec2 min{0.f};
    Vec2 max{0.f};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
    [[nodiscard]] bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    [[nodiscard]] Rect Expanded(float by) const { return {min - Vec2(by), max + Vec2(by)}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.f : (v - a) / (b - a);
}
inline float Clamp01(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}
/// `v` rounded half away from zero, as lround would, without its call; 0 when not above 0 (NaN too).
/// A float below 2^24 plus a half is exact in double, so the truncation is the rounding.
inline std::uint32_t RoundPositive(float v) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): exact for these values, as above
    return v > 0.f ? static_cast<std::uint32_t>(static_cast<double>(v) + 0.5) : 0u;
}
/// Normalises only when the length exceeds 1e-5; shorter vectors become zero.
inline Vec2 SafeNormalize(Vec2 v) {
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 1e-5f ? v / len : Vec2(0.f);
}
/// Rotates by degrees, counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
