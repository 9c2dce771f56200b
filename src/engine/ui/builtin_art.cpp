/*
 * Renders the toolkit's built-in shapes in memory, chosen by name. Most branches of MakeBuiltinArt
 * supply a signed distance function that Paint samples at texel centres, turning distance into
 * alpha and blending the outline into a grey fill. The shadow fills its image itself, because it
 * needs a wide falloff instead of an edge. Nothing is cached, so each call with a known name
 * paints again.
 */
#include "engine/ui/builtin_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr Color Outline = Color::Hex(0x2b1d3aff);

// Red goes in the top byte and alpha in the lowest. Clamping before the shift keeps an
// out-of-range channel from spilling into its neighbour.
std::uint32_t Pack(float r, float g, float b, float a) {
    auto c = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

// A ramp one texel wide centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

/// Signed distance from a rounded box of half size `half` and corner radius `r` centred at 0.
float RoundedBox(Vec2 p, Vec2 half, float r) {
    // `q` is measured from the corner circle's centre. With half 63 and radius 40, p = (63, 0)
    // gives q = (40, -23), so 40 + 0 - 40 = 0, exactly on the edge.
    Vec2 q = glm::abs(p) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

float Segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    // Clamping keeps the nearest point between the ends, which rounds the caps. The ends must
    // differ, or this divides zero by zero.
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h);
}

/// Paints a shape given by its signed distance (texels, negative inside), with an outline of
/// `outline` texels inside its edge and a fill shaded by `shade(y)` (y from 0 at the top to 1).
Image Paint(int w, int h, const std::function<float(Vec2)>& distance, float outline,
            const std::function<float(float)>& shade) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows run down while `p.y` runs up from the centre: row 0 of a 64-texel image has p.y
            // = 31.5.
            Vec2 p{static_cast<float>(x) + 0.5f - static_cast<float>(w) * 0.5f,
                   static_cast<float>(h) * 0.5f - (static_cast<float>(y) + 0.5f)};
            float d = distance(p);
            float shape = Coverage(d);
            if (shape <= 0.f) continue;
            // The same ramp moved inward. Without an outline the fill must be 1, or the edge
            // texels would pick up the dark colour.
            float fill = outline > 0.f ? Coverage(d + outline) : 1.f;
            float s = shade((static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            float r = Lerp(Outline.r, s, fill), g = Lerp(Outline.g, s, fill), b = Lerp(Outline.b, s, fill);
            img.Set(x, y, Pack(r, g, b, shape));
        }
    return img;
}

float TwoTone(float y) {
    if (y < 0.16f) return 1.f;  // lit top edge
    return y > 0.72f ? 0.86f : 0.95f;
}

}  // namespace

std::optional<BuiltinArt> MakeBuiltinArt(std::string_view name) {
    if (name == "ui/builtin/rounded" || name == "ui/builtin/rounded_flat") {
        bool outlined = name == "ui/builtin/rounded";
        const int size = 128;
        float half = size * 0.5f - 1.f;
        auto d = [&](Vec2 p) { return RoundedBox(p, Vec2(half), 40.f); };
        // The 52-texel borders hold the 40-texel corners and both of TwoTone's bands (rows up to
        // 20 and from 92), so stretching the middle widens neither.
        BuiltinArt art{
            Paint(
                size, size, d, outlined ? 9.f : 0.f, outlined ? TwoTone : [](float) { return 1.f; }),
            Vec4(52.f)};
        return art;
    }
    if (name == "ui/builtin/round") {
        const int size = 128;
        auto d = [&](Vec2 p) { return glm::length(p) - (size * 0.5f - 1.f); };
        return BuiltinArt{Paint(size, size, d, 9.f, TwoTone), Vec4(0.f)};
    }
    if (name == "ui/builtin/pill") {
        const int w = 128, h = 64;
        auto d = [&](Vec2 p) { return RoundedBox(p, Vec2(w * 0.5f - 1.f, h * 0.5f - 1.f), h * 0.5f - 1.f); };
        return BuiltinArt{Paint(w, h, d, 7.f, [](float y) { return y > 0.6f ? 0.9f : 1.f; }),
                          Vec4(32.f, 31.f, 32.f, 31.f)};
    }
    if (name == "ui/builtin/check") {
        const int size = 96;
        auto d = [](Vec2 p) {
            float a = Segment(p, {-28.f, 2.f}, {-8.f, -20.f});
            float b = Segment(p, {-8.f, -20.f}, {30.f, 24.f});
            // Makes a stroke 22 texels wide with round ends. The 6-texel outline on both sides
            // leaves a core of 10.
            return std::min(a, b) - 11.f;
        };
        return BuiltinArt{Paint(size, size, d, 6.f, [](float) { return 1.f; }), Vec4(0.f)};
    }
    if (name == "ui/builtin/arrow_down") {
        const int size = 64;
        auto d = [](Vec2 p) {
            float a = Segment(p, {-18.f, 8.f}, {0.f, -12.f});
            float b = Segment(p, {0.f, -12.f}, {18.f, 8.f});
            return std::min(a, b) - 7.f;
        };
        return BuiltinArt{Paint(size, size, d, 0.f, [](float) { return 1.f; }), Vec4(0.f)};
    }
    if (name == "ui/builtin/shadow") {
        const int size = 128;
        Image img(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                Vec2 p{static_cast<float>(x) + 0.5f - 64.f, 64.f - (static_cast<float>(y) + 0.5f)};
                float dist = RoundedBox(p, Vec2(40.f), 24.f);
                // Full strength up to 12 texels inside the box, nothing from 24 outside, which is
                // where the image ends (64 - 40).
                float a = std::clamp(1.f - (dist + 12.f) / 36.f, 0.f, 1.f);
                // Smooths both ends of the ramp. At the box's edge a = 0.667 becomes 0.741, then
                // about 0.33 after the 0.45 cap.
                a = a * a * (3.f - 2.f * a) * 0.45f;
                img.Set(x, y, Pack(0.f, 0.f, 0.f, a));
            }
        return BuiltinArt{std::move(img), Vec4(60.f)};
    }
    return std::nullopt;
}

}  // namespace engine
