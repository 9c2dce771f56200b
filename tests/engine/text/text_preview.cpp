/*
 * Draws a laid-out text on the CPU by asking, for each pixel centre, how far it lies from the
 * nearest glyph edge. SampleAt finds the strongest field among the quads covering a point, and
 * RenderPreview turns that field into a distance in pixels. The distance decides how much shadow,
 * outline and fill the pixel gets, blended in that order with Over, so the fill ends on top. The
 * result is an RGBA buffer that can be read pixel by pixel or written as a PNG.
 */
#include "text_preview.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_image_write.h>

namespace engine::testing {
namespace {

float SampleBilinear(const GlyphPage& page, float u, float v) {
    // Texel centres sit at half positions, hence the 0.5: on a page 4 wide, u = 0.5 gives x = 1.5,
    // an equal blend of texels 1 and 2.
    float x = u * static_cast<float>(page.Width()) - 0.5f;
    float y = v * static_cast<float>(page.Height()) - 0.5f;
    // Floor, not a plain cast, keeps the weights in 0..1 left of the first centre: x = -0.5 gives
    // x0 = -1 and fx = 0.5, where a cast would give 0 and -0.5.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto texel = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, page.Width() - 1);
        ty = std::clamp(ty, 0, page.Height() - 1);
        return static_cast<float>(page.Pixels()[static_cast<std::size_t>(ty * page.Width() + tx)]) / 255.f;
    };
    float top = texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx;
    float bottom = texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

Color Over(Color top, Color under) {
    float a = top.a + under.a * (1 - top.a);
    if (a <= 0.f) return Color::Clear;
    // Colours are not premultiplied, so each is weighted by its alpha and the sum divided by the
    // result's alpha, which the line above has shown to be above zero.
    auto mix = [&](float t, float b) { return (t * top.a + b * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

struct Sample {
    float field = 0.f;
    Color color = Color::White;
};

// The largest field value of the quads at a point (fields overlap at their margins), with its colour.
Sample SampleAt(const TextLayout& layout, const GlyphAtlas& atlas, Vec2 p) {
    // A point in no quad keeps field 0, which counts as fully outside.
    Sample best;
    for (const GlyphQuad& quad : layout.quads) {
        if (!quad.rect.Contains(p)) continue;
        Vec2 t = (p - quad.rect.min) / quad.rect.Size();
        Vec2 uv = quad.uv.min + t * quad.uv.Size();
        float field = SampleBilinear(atlas.Page(quad.page), uv.x, uv.y);
        if (field > best.field) best = {field, quad.color};
    }
    return best;
}

}  // namespace

Color PreviewImage::At(int x, int y) const {
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i] / 255.f, rgba[i + 1] / 255.f, rgba[i + 2] / 255.f, rgba[i + 3] / 255.f};
}

bool PreviewImage::WritePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

PreviewImage RenderPreview(const TextLayout& layout, const GlyphAtlas& atlas, const TextEffects& effects,
                           int width, int height, Color background) {
    PreviewImage image{width, height,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    const float perPixel = layout.fieldPerPixel;
    // The edge is where the field is 0.5, and distances grow outwards: with perPixel 0.1, a field
    // of 0.3 is 2 pixels outside and 0.7 is 2 pixels inside.
    auto outside = [&](Vec2 p) { return (0.5f - SampleAt(layout, atlas, p).field) / perPixel; };
    auto coverage = [](float d, float edge) { return std::clamp(0.5f - (d - edge), 0.f, 1.f); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            Color color = background;
            if (effects.shadowColor.a > 0.f) {
                float d = outside(p - effects.shadowOffset);
                // The lower limit also keeps the division by 2 * soft away from zero.
                float soft = std::max(effects.shadowSoftness, 0.5f);
                // The shadow fades around the outline's outer edge: with an outline of 5 and
                // softness 3 it is full up to 2 pixels out and gone at 8.
                float t = std::clamp((d - (effects.outlineWidth - soft)) / (2 * soft), 0.f, 1.f);
                float shadow = 1.f - t * t * (3 - 2 * t);
                color = Over(effects.shadowColor.WithAlpha(effects.shadowColor.a * shadow), color);
            }
            Sample here = SampleAt(layout, atlas, p);
            float d = (0.5f - here.field) / perPixel;
            // This covers the glyph's inside as well, so the fill must be drawn after it.
            if (effects.outlineWidth > 0.f)
                color = Over(effects.outlineColor.WithAlpha(effects.outlineColor.a *
                                                            coverage(d, effects.outlineWidth)),
                             color);
            Color fill = here.color;
            color = Over(fill.WithAlpha(fill.a * coverage(d, 0.f)), color);
            std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(x)) *
                            4;
            image.rgba[i] = static_cast<std::uint8_t>(std::lround(color.r * 255));
            image.rgba[i + 1] = static_cast<std::uint8_t>(std::lround(color.g * 255));
            image.rgba[i + 2] = static_cast<std::uint8_t>(std::lround(color.b * 255));
            image.rgba[i + 3] = 255;
        }
    }
    return image;
}

}  // namespace engine::testing
