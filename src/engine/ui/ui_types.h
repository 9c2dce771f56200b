#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// The object layer of screen-overlay canvases; the interface camera draws only this layer.
inline constexpr int UiLayer = 5;

/// Where screen-overlay canvases live in the world: far from any level, so that no world camera sees
/// them. Their world space is screen pixels from the bottom left, shifted by this.
inline constexpr Vec2 OverlayOrigin{0.f, -100000.f};

/// Space inside a rectangle's edges, in canvas units.
struct Edges {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    static constexpr Edges All(float v) { return {v, v, v, v}; }
    static constexpr Edges Symmetric(float horizontal, float vertical) {
        return {horizontal, horizontal, vertical, vertical};
    }
    [[nodiscard]] constexpr float Horizontal() const { return left + right; }
    [[nodiscard]] constexpr float Vertical() const { return top + bottom; }
    friend constexpr bool operator==(const Edges&, const Edges&) = default;
};

/// A point of a rectangle by name: anchors, pivots and alignment of children and text.
enum class Anchor : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// The point of a unit square an Anchor names, from the bottom left.
constexpr Vec2 AnchorPoint(Anchor a) {
    switch (a) {
        case Anchor::TopLeft:
            return {0.f, 1.f};
        case Anchor::Top:
            return {0.5f, 1.f};
        case Anchor::TopRight:
            return {1.f, 1.f};
        case Anchor::Left:
            return {0.f, 0.5f};
        case Anchor::Center:
            return {0.5f, 0.5f};
        case Anchor::Right:
            return {1.f, 0.5f};
        case Anchor::BottomLeft:
            return {0.f, 0.f};
        case Anchor::Bottom:
            return {0.5f, 0.f};
        case Anchor::BottomRight:
            return {1.f, 0.f};
    }
    return {0.5f, 0.5f};
}

}  // namespace engine
