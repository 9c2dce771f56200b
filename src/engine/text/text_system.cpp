/*
 * Turns UTF-8 text into measured sizes and positioned glyph quads. Text first goes through a cache
 * of shaped results held in ems, so one shaping serves every font size. Lines are then broken at
 * the box width divided by the font size, and the results are scaled to reference pixels. Layout,
 * Measure and the auto-size search share these steps, so they agree on where lines break. Layout
 * also fills a second cache, keyed by face and glyph, which puts a glyph's field into the atlas
 * when it is first needed.
 */
#include "engine/text/text_system.h"

#include <algorithm>
#include <limits>

#include "engine/text/line_breaker.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float Tolerance = 1e-3f;  // Reference pixels: rounding noise, not overflow.

// How far from the start of `space` an `extent` begins.
float Horizontal(HorizontalAlign align, float space, float extent) {
    if (align == HorizontalAlign::Center) return (space - extent) * 0.5f;
    if (align == HorizontalAlign::Right) return space - extent;
    return 0.f;
}

float Vertical(VerticalAlign align, float space, float extent) {
    if (align == VerticalAlign::Middle) return (space - extent) * 0.5f;
    if (align == VerticalAlign::Bottom) return space - extent;
    return 0.f;
}

// A font size that lays out: positive and finite (sizes past this are no text anyone sees).
bool UsableSize(float size) {
    // NaN is refused too, since it fails the comparison; Fit and Layout divide by the size after
    // this check.
    return size > 0.f && size < 1e5f;
}

float WidestLine(const std::vector<LineRange>& lines) {
    float widest = 0.f;
    for (const LineRange& line : lines) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace

// The parameter has been moved from once settings is built, so fonts and atlas read the member.
// Members are built in the order the class declares them, so settings must stay ahead of both.
TextSystem::TextSystem(TextSettings textSettings)
    : settings(std::move(textSettings)), fonts(settings.fonts), atlas(settings.atlas), shaper(fonts) {}

TextSystem::~TextSystem() = default;

// The reference points into the cache and holds until a later call misses on a full cache, which
// empties it; finish with one result before asking for another.
const ShapedText& TextSystem::Shaped(std::string_view text, const TextFormat& format) {
    std::string key;
    key.reserve(text.size() + 1);
    // Both flags change the shaping, so they become the key's first character: 'a' for neither,
    // 'b' for rich text, 'c' for even digits, 'd' for both. Font size and wrapping stay out
    // because shaping does not depend on them.
    key.push_back(static_cast<char>('a' + (format.richText ? 1 : 0) + (format.evenDigits ? 2 : 0)));
    key.append(text);
    if (auto found = shapeCache.find(key); found != shapeCache.end()) return found->second;
    if (shapeCache.size() >= settings.shapeCacheSize) shapeCache.clear();
    return shapeCache.emplace(std::move(key), shaper.Shape(text, format.richText, format.evenDigits))
        .first->second;
}

float TextSystem::LineAdvance(const TextFormat& format) const {
    return fonts.Metrics().LineHeight() * format.lineSpacing * format.fontSize;
}

Vec2 TextSystem::Measure(std::string_view text, const TextFormat& format, float maxWidth) {
    const ShapedText& shaped = Shaped(text, format);
    if (!UsableSize(format.fontSize)) return Vec2(0.f);
    float widthInEms = format.wrap && maxWidth > 0.f ? maxWidth / format.fontSize : 0.f;
    auto lines = BreakLines(shaped.styled.codePoints, shaped.advances, shaped.clusterStarts, widthInEms);
    return {WidestLine(lines) * format.fontSize, static_cast<float>(lines.size()) * LineAdvance(format)};
}

// Takes the two limits in either order. If either is unusable the result is format.fontSize, which
// the caller must still check.
float TextSystem::Fit(const ShapedText& shaped, const TextFormat& format, Vec2 box) {
    if (!UsableSize(format.minSize) || !UsableSize(format.maxSize)) return format.fontSize;
    float low = std::min(format.minSize, format.maxSize);
    float high = std::max(format.minSize, format.maxSize);
    const float lineHeight = fonts.Metrics().LineHeight() * format.lineSpacing;
    auto fits = [&](float size) {
        float widthInEms = format.wrap && box.x > 0.f ? box.x / size : 0.f;
        auto lines = BreakLines(shaped.styled.codePoints, shaped.advances, shaped.clusterStarts, widthInEms);
        for (const LineRange& line : lines)
            if (line.cutWord) return false;
        if (box.x > 0.f && WidestLine(lines) * size > box.x + Tolerance) return false;
        if (box.y > 0.f && static_cast<float>(lines.size()) * lineHeight * size > box.y + Tolerance)
            return false;
        return true;
    };
    // Trying both ends first sets up the rule the bisection keeps: low fits and high does not.
    // When even low fails, it is returned all the same.
    if (fits(high)) return high;
    if (!fits(low)) return low;
    // Smaller never fits worse (greedy lines only get fuller), so bisect.
    while (high - low > 0.05f) {
        // Limits of 20 and 60 start 40 apart and need ten halvings to come under 0.05, each
        // breaking the already shaped text into lines once more.
        float middle = (low + high) * 0.5f;
        if (fits(middle))
            low = middle;
        else
            high = middle;
    }
    return low;
}

float TextSystem::FitFontSize(std::string_view text, const TextFormat& format, Vec2 box) {
    return Fit(Shaped(text, format), format, box);
}

const TextSystem::CachedGlyph& TextSystem::Glyph(int face, std::uint32_t glyph) {
    // Face 1 with glyph 5 gives 0x100000005, so equal glyph numbers of different faces stay apart.
    std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(face)) << 32) | glyph;
    if (auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    CachedGlyph cached;
    if (auto field = fonts.MakeField(face, glyph); field && !field->field.pixels.empty()) {
        if (auto slot = atlas.Insert(field->field.width, field->field.height, field->field.pixels)) {
            cached.drawable = true;
            cached.slot = *slot;
            cached.left = field->left;
            cached.top = field->top;
        }
    }
    // Glyphs with no pixels or no place in the atlas are stored as well, as not drawable, so the
    // next lookup is answered from the map.
    return glyphs.emplace(key, cached).first->second;
}

TextLayout TextSystem::Layout(std::string_view text, const TextFormat& format, Vec2 box) {
    TextLayout layout;
    const ShapedText& shaped = Shaped(text, format);
    float size = format.autoSize ? Fit(shaped, format, box) : format.fontSize;
    if (!UsableSize(size)) return layout;
    layout.fontSize = size;

    const FontSettings& fontSettings = fonts.Settings();
    const float fieldSize = static_cast<float>(fontSettings.fieldPixelSize);
    const float fieldScale = size / fieldSize;  // Reference pixels per atlas pixel.
    // The share of the field's whole range, its spread on both sides of the edge, that one
    // reference pixel covers. With a 48 pixel field, a spread of 10 and size 24 this is 48 / (24 *
    // 20) = 0.1.
    layout.fieldPerPixel = fieldSize / (size * 2.f * static_cast<float>(fontSettings.fieldSpread));

    const std::u32string& characters = shaped.styled.codePoints;
    float widthInEms = format.wrap && box.x > 0.f ? box.x / size : 0.f;
    auto lines = BreakLines(characters, shaped.advances, shaped.clusterStarts, widthInEms);

    const FontMetrics& metrics = fonts.Metrics();
    const float advance = metrics.LineHeight() * format.lineSpacing * size;
    const float inkHeight = (metrics.ascender + metrics.descender) * size;
    layout.size = {WidestLine(lines) * size, static_cast<float>(lines.size()) * advance};
    const float boxWidth = box.x > 0.f ? box.x : layout.size.x;
    const float boxHeight = box.y > 0.f ? box.y : layout.size.y;
    layout.overflows = layout.size.x > boxWidth + Tolerance || layout.size.y > boxHeight + Tolerance;
    const float blockTop = Vertical(format.vertical, boxHeight, layout.size.y);
    const float blockLeft = Horizontal(format.horizontal, boxWidth, layout.size.x);
    layout.bounds = {{blockLeft, blockTop}, {blockLeft + layout.size.x, blockTop + layout.size.y}};

    auto sourceByte = [&](std::size_t index) {
        if (index < shaped.styled.sourceBytes.size()) return shaped.styled.sourceBytes[index];
        return static_cast<std::uint32_t>(text.size());
    };

    // Runs on across all lines and never goes back, which relies on glyphs and lines both being in
    // ascending character order.
    std::size_t glyphIndex = 0;
    const auto& glyphList = shaped.glyphs;
    layout.lines.reserve(lines.size());
    for (std::size_t lineNumber = 0; lineNumber < lines.size(); ++lineNumber) {
        const LineRange& range = lines[lineNumber];
        TextLine line;
        line.top = blockTop + static_cast<float>(lineNumber) * advance;
        // Extra line spacing is split equally above and below the ink. With ascender 0.9,
        // descender 0.3, size 10 and an advance of 15, the baseline lies 1.5 + 9 = 10.5 below the
        // line's top. The descender counts as a positive number here.
        line.baseline = line.top + (advance - inkHeight) * 0.5f + metrics.ascender * size;
        line.width = range.width * size;
        line.left = Horizontal(format.horizontal, boxWidth, line.width);
        line.firstByte = sourceByte(range.begin);
        line.endByte =
            range.end < characters.size() ? sourceByte(range.end) : static_cast<std::uint32_t>(text.size());
        layout.lines.push_back(line);

        while (glyphIndex < glyphList.size() && glyphList[glyphIndex].cluster < range.begin) ++glyphIndex;
        float pen = line.left;
        const int lineIndex = static_cast<int>(lineNumber);
        // No real cluster has this value, so the first glyph of a line gets a caret; further
        // glyphs of the same cluster do not.
        std::uint32_t lastCluster = std::numeric_limits<std::uint32_t>::max();
        for (; glyphIndex < glyphList.size() && glyphList[glyphIndex].cluster < range.end; ++glyphIndex) {
            const ShapedGlyph& shapedGlyph = glyphList[glyphIndex];
            if (shapedGlyph.cluster != lastCluster) {
                layout.carets.push_back({sourceByte(shapedGlyph.cluster), pen, lineIndex});
                lastCluster = shapedGlyph.cluster;
            }
            // A glyph with a negative font or nothing to draw yields no quad, but the pen still
            // moves past it.
            if (shapedGlyph.font >= 0) {
                const CachedGlyph& cached = Glyph(shapedGlyph.font, shapedGlyph.glyph);
                if (cached.drawable) {
                    const GlyphPage& page = atlas.Page(cached.slot.page);
                    const GlyphPage::Region& region = cached.slot.region;
                    GlyphQuad quad;
                    Vec2 origin{pen + shapedGlyph.offset.x * size,
                                line.baseline + shapedGlyph.offset.y * size};
                    quad.rect.min = origin + Vec2(cached.left, -cached.top) * fieldScale;
                    quad.rect.max = quad.rect.min + Vec2(static_cast<float>(region.width),
                                                         static_cast<float>(region.height)) *
                                                        fieldScale;
                    const Vec2 pageSize{static_cast<float>(page.Width()), static_cast<float>(page.Height())};
                    quad.uv.min = Vec2(static_cast<float>(region.x), static_cast<float>(region.y)) / pageSize;
                    quad.uv.max = Vec2(static_cast<float>(region.x + region.width),
                                       static_cast<float>(region.y + region.height)) /
                                  pageSize;
                    quad.page = cached.slot.page;
                    const auto& tagColor = shapedGlyph.cluster < shaped.styled.colors.size()
                                               ? shaped.styled.colors[shapedGlyph.cluster]
                                               : std::optional<Color>();
                    // A tag replaces the colour but only scales the alpha, so fading the format
                    // fades tagged text too: 0.5 in both gives 0.25.
                    quad.color = tagColor ? tagColor->WithAlpha(tagColor->a * format.color.a) : format.color;
                    quad.sourceByte = sourceByte(shapedGlyph.cluster);
                    layout.quads.push_back(quad);
                }
            }
            pen += shapedGlyph.advance * size;
        }
        // The caret after the last glyph; a line without glyphs gets this one alone.
        layout.carets.push_back({line.endByte, pen, lineIndex});
    }
    return layout;
}

std::string TextSystem::Ellipsize(std::string_view text, const TextFormat& format, float maxWidth,
                                  std::string_view ellipsis) {
    TextFormat oneLine = format;
    oneLine.wrap = false;
    oneLine.richText = false;
    // The whole text comes back byte for byte; a shortened one has been decoded and encoded again,
    // so broken bytes in it have become U+FFFD.
    if (Measure(text, oneLine).x <= maxWidth + Tolerance) return std::string(text);
    const std::u32string characters = DecodeUtf8(text);
    auto candidate = [&](std::size_t length) {
        std::string out = EncodeUtf8(std::u32string_view(characters).substr(0, length));
        out.append(ellipsis);
        return out;
    };
    // The longest prefix that fits with the ellipsis: widths grow with the prefix, so bisect.
    std::size_t low = 0, high = characters.size();
    while (low < high) {
        // Rounding up keeps the loop moving: with low 3 and high 4 it tests 4, where rounding down
        // would test 3 and, if that fits, never end.
        std::size_t middle = (low + high + 1) / 2;
        if (Measure(candidate(middle), oneLine).x <= maxWidth + Tolerance)
            low = middle;
        else
            high = middle - 1;
    }
    // A low of 0 leaves the ellipsis alone, returned even if it is itself wider than maxWidth.
    return candidate(low);
}

}  // namespace engine
