#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct GlyphAtlasSettings {
    int pageSize = 1024;  ///< Pixels along each side of a page; 1024 holds about 250 glyph fields of 48 px.
    int maxPages = 4;     ///< Once every page is full, further glyphs are not drawn (a warning says so).
    int gutter = 1;       ///< Empty pixels between neighbours, so that filtering never reads another glyph.
};

/// One page of the glyph atlas: a square, single-channel (8-bit) bitmap, rows top first, no row
/// padding. The renderer uploads it as an R8 texture, sampled with linear filtering.
class GlyphPage {
public:
    /// A rectangle of pixels, top left origin.
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
        [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    };

    GlyphPage(int size, int gutter);
    ~GlyphPage();
    GlyphPage(const GlyphPage&) = delete;
    GlyphPage& operator=(const GlyphPage&) = delete;

    [[nodiscard]] int Width() const { return size; }
    [[nodiscard]] int Height() const { return size; }
    /// Width() * Height() bytes; row y starts at y * Width().
    [[nodiscard]] std::span<const std::uint8_t> Pixels() const { return pixels; }
    /// What changed since the last ClearDirty (the union of the glyphs added). The renderer uploads this
    /// part (glPixelStorei(GL_UNPACK_ROW_LENGTH, Width()) and the region's offset), then calls ClearDirty.
    [[nodiscard]] Region Dirty() const { return dirty; }
    void ClearDirty() { dirty = {}; }
    /// Grows by one whenever pixels change; lets a renderer that keeps several copies tell them apart.
    [[nodiscard]] std::uint64_t Version() const { return version; }

    /// Packs a `width` x `height` image (rows of `width` bytes) into free space; none when full.
    std::optional<Region> Insert(int width, int height, std::span<const std::uint8_t> image);

private:
    struct Packer;
    int size;
    int gutter;
    std::vector<std::uint8_t> pixels;
    std::unique_ptr<Packer> packer;
    Region dirty;
    std::uint64_t version = 0;
};

/// Where a glyph's image went.
struct AtlasSlot {
    int page = -1;
    GlyphPage::Region region;
};

/// The glyph atlas: pages made as they fill, up to a limit. Glyphs stay for the atlas's lifetime, so a
/// layout's texture coordinates never go stale. Owned by the TextSystem; main thread only.
class GlyphAtlas {
public:
    explicit GlyphAtlas(GlyphAtlasSettings settings = {});
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Copies the image into the first page with room, opening a page when needed; none once every
    /// allowed page is full or when the image is larger than a page.
    std::optional<AtlasSlot> Insert(int width, int height, std::span<const std::uint8_t> image);

    [[nodiscard]] int PageCount() const { return static_cast<int>(pages.size()); }
    [[nodiscard]] GlyphPage& Page(int index) { return *pages.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const GlyphPage& Page(int index) const {
        return *pages.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] const GlyphAtlasSettings& Settings() const { return settings; }

private:
    GlyphAtlasSettings settings;
    std::vector<std::unique_ptr<GlyphPage>> pages;
    bool warnedFull = false;
};

}  // namespace engine
