#include "engine/text/signed_distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Infinite = 1e20f;

// The squared distance transform of one row or column (Felzenszwalb and Huttenlocher): each entry
// becomes the least (q - p)^2 + grid[p] over all p.
void Transform1d(float* grid, int offset, int stride, int length, std::vector<float>& f,
                 std::vector<float>& z, std::vector<int>& v) {
    for (int q = 0; q < length; ++q) f[q] = grid[offset + q * stride];
    int k = 0;
    v[0] = 0;
    z[0] = -Infinite;
    z[1] = Infinite;
    for (int q = 1; q < length; ++q) {
        // z[0] is minus infinity and every s here lies far above it; the guard is only a backstop.
        auto intersection = [&](int r) {
            return ((f[q] + static_cast<float>(q * q)) - (f[r] + static_cast<float>(r * r))) /
                   static_cast<float>(2 * q - 2 * r);
        };
        float s = intersection(v[k]);
        while (k > 0 && s <= z[k]) {
            --k;
            s = intersection(v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = Infinite;
    }
    k = 0;
    for (int q = 0; q < length; ++q) {
        while (z[k + 1] < static_cast<float>(q)) ++k;
        int r = v[k];
        grid[offset + q * stride] = f[r] + static_cast<float>((q - r) * (q - r));
    }
}

void Transform2d(std::vector<float>& grid, int width, int height) {
    int longest = std::max(width, height);
    std::vector<float> f(static_cast<std::size_t>(longest));
    std::vector<float> z(static_cast<std::size_t>(longest) + 1);
    std::vector<int> v(static_cast<std::size_t>(longest));
    for (int x = 0; x < width; ++x) Transform1d(grid.data(), x, width, height, f, z, v);
    for (int y = 0; y < height; ++y) Transform1d(grid.data(), y * width, 1, width, f, z, v);
}

}  // namespace

DistanceField MakeSignedDistanceField(std::span<const std::uint8_t> coverage, int width, int height,
                                      int pitch, int padding, float spread) {
    DistanceField field;
    if (width <= 0 || height <= 0) return field;
    padding = std::max(padding, 0);
    spread = std::max(spread, 1e-3f);
    field.width = width + 2 * padding;
    field.height = height + 2 * padding;
    const auto count = static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height);

    // toInside: squared distance to the nearest inside point (zero within the shape);
    // toOutside: squared distance to the nearest outside point (zero outside the shape).
    std::vector<float> toInside(count, Infinite);
    std::vector<float> toOutside(count, 0.f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::size_t source =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x);
            if (source >= coverage.size()) continue;
            float a = static_cast<float>(coverage[source]) / 255.f;
            std::size_t index =
                static_cast<std::size_t>(y + padding) * static_cast<std::size_t>(field.width) +
                static_cast<std::size_t>(x + padding);
            if (a >= 1.f) {
                toInside[index] = 0.f;
                toOutside[index] = Infinite;
            } else if (a > 0.f) {
                // A grey pixel: the edge crosses it, at about (0.5 - a) pixels from its centre.
                float d = 0.5f - a;
                toInside[index] = d > 0.f ? d * d : 0.f;
                toOutside[index] = d < 0.f ? d * d : 0.f;
            }
        }
    }
    Transform2d(toInside, field.width, field.height);
    Transform2d(toOutside, field.width, field.height);

    field.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        float distance = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
        float value = 0.5f + distance / (2.f * spread);
        value = std::clamp(value, 0.f, 1.f);
        field.pixels[i] = static_cast<std::uint8_t>(std::lround(value * 255.f));
    }
    return field;
}

}  // namespace engine
