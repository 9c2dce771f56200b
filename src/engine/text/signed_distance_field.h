#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A single-channel signed distance field made from an anti-aliased coverage bitmap.
///
/// Each output byte encodes v = 0.5 + d / (2 * spread), clamped to [0, 1] and scaled to 0..255, where d
/// is the distance in pixels from the pixel's centre to the shape's edge, positive inside. The edge is
/// therefore at 128, a byte of 255 lies `spread` or more pixels inside, 0 as far outside.
struct DistanceField {
    int width = 0;   ///< Coverage width plus twice the padding.
    int height = 0;  ///< Coverage height plus twice the padding.
    std::vector<std::uint8_t> pixels;
};

/// `coverage` holds `height` rows of `width` bytes (0 empty, 255 full), `pitch` bytes apart. The field
/// grows by `padding` pixels on each side so that an outline or a glow has room; a padding equal to the
/// spread (usually 8 to 12 pixels) is what the text layer uses. Uses an exact Euclidean distance
/// transform, with the grey edge pixels giving the sub-pixel position of the edge.
[[nodiscard]] DistanceField MakeSignedDistanceField(std::span<const std::uint8_t> coverage, int width,
                                                    int height, int pitch, int padding, float spread);

}  // namespace engine
