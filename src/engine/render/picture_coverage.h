#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Image;

/// Where a picture has anything to show: rectangles, in fractions of the picture from its bottom left,
/// that hold every texel with some alpha, and whether every texel is fully opaque. Renderers draw only
/// those rectangles (a transparent texel changes no pixel, yet the GPU would shade and blend it), and
/// an opaque picture may be drawn without blending.
struct PictureCoverage {
    /// Empty: the whole picture (it is nearly all covered, or too scattered to be worth cutting).
    std::vector<Rect> rects;
    bool opaque = false;
    /// The picture has not a single visible texel.
    bool empty = false;
};

struct CoverageSettings {
    int cell = 32;  ///< Texels: the grid the rectangles follow.
    /// Texels around visible ones kept too, so that filtering and the first mipmap levels (whose texels
    /// blur over 2, 4, 8 of the picture's) still find all they would have sampled.
    int margin = 8;
    /// Above this share of the picture's area, the rectangles are not worth their extra vertices.
    float maxShare = 0.8f;
    int maxRects = 48;
};

/// Measures a picture (premultiplied or straight; only alpha is read). `pixelSize` is the size the
/// sprite gives it in texels (at most the image's; a reduced odd-sized picture has half a texel less).
/// Whether every texel of the picture is fully opaque.
[[nodiscard]] bool IsOpaque(const Image& image);

PictureCoverage MeasureCoverage(const Image& image, Vec2 pixelSize, const CoverageSettings& settings = {});

}  // namespace engine
