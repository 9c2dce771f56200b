#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// One vertex as the batcher sends it: world position, atlas texture coordinates, a premultiplied
/// colour, and the position within the drawn shape in [0, 1] (effects such as fills and glares use it).
struct Vertex {
    Vec2 position{0.f};
    Vec2 uv{0.f};
    std::uint32_t color = 0xffffffffu;  ///< Premultiplied RGBA8, red in the lowest byte.
    Vec2 local{0.f};
};
static_assert(sizeof(Vertex) == 28);

/// A straight-alpha colour as the premultiplied RGBA8 a vertex carries.
std::uint32_t PackPremultiplied(const Color& c);

/// How a draw is combined with what is already on screen. Textures and vertex colours are
/// premultiplied, so "Normal" is src + dst * (1 - src.a).
enum class BlendMode : std::uint8_t { Normal, Additive, Multiply, Opaque };

enum class StencilTest : std::uint8_t { Always, Equal, NotEqual };

/// The stencil part of a material. Masks write a bit where their shape is drawn; masked drawings
/// test that bit. The camera clears the stencil to 0 before it draws.
struct StencilState {
    StencilTest test = StencilTest::Always;
    std::uint8_t reference = 0;
    std::uint8_t readMask = 0xff;
    std::uint8_t writeMask = 0;  ///< Non-zero: the reference is written into these bits where drawn.
    bool colorWrite = true;      ///< False for invisible masks.
    friend bool operator==(const StencilState&, const StencilState&) = default;
};

/// A pixel rectangle on the render target, origin at the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine
