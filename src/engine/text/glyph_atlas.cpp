/*
 * Packs glyph images into square single-channel pages. GlyphAtlas tries its pages in order and
 * opens another when none has room, up to a limit; GlyphPage finds the place, copies the pixels in
 * and widens its dirty rectangle. Nothing is ever removed, so a returned slot keeps its place.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

#if __has_include(<stb/stb_rect_pack.h>)
#include <stb/stb_rect_pack.h>
#else
#include <stb_rect_pack.h>
#endif

namespace engine {

// The context keeps pointers into `nodes` and into itself, so it lives behind a unique_ptr and
// must be neither moved nor resized after initialisation.
struct GlyphPage::Packer {
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

GlyphPage::GlyphPage(int pageSize, int pageGutter)
    : size(std::max(pageSize, 16)),
      gutter(std::max(pageGutter, 0)),
      pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0),
      packer(std::make_unique<Packer>()) {
    // One node per pixel of width lets the packer place rectangles without rounding their widths
    // up.
    packer->nodes.resize(static_cast<std::size_t>(size));
    stbrp_init_target(&packer->context, size, size, packer->nodes.data(),
                      static_cast<int>(packer->nodes.size()));
}

GlyphPage::~GlyphPage() = default;

std::optional<GlyphPage::Region> GlyphPage::Insert(int width, int height,
                                                   std::span<const std::uint8_t> image) {
    if (width <= 0 || height <= 0) return std::nullopt;
    if (image.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return std::nullopt;
    stbrp_rect rect{};
    // The gutter is reserved on the right and bottom only: a 40 by 50 image with gutter 2 takes 42
    // by 52, while the returned region stays 40 by 50.
    rect.w = width + gutter;
    rect.h = height + gutter;
    if (rect.w > size || rect.h > size) return std::nullopt;
    stbrp_pack_rects(&packer->context, &rect, 1);
    if (!rect.was_packed) return std::nullopt;

    Region placed{rect.x, rect.y, width, height};
    for (int row = 0; row < height; ++row) {
        std::memcpy(pixels.data() +
                        static_cast<std::size_t>(placed.y + row) * static_cast<std::size_t>(size) +
                        static_cast<std::size_t>(placed.x),
                    image.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
                    static_cast<std::size_t>(width));
    }
    if (dirty.Empty()) {
        dirty = placed;
    } else {
        // The far edges are taken before x and y change. Joining 10 by 10 at (0, 0) with 10 by 10
        // at (20, 5) gives 30 by 15 at (0, 0).
        int right = std::max(dirty.x + dirty.width, placed.x + placed.width);
        int bottom = std::max(dirty.y + dirty.height, placed.y + placed.height);
        dirty.x = std::min(dirty.x, placed.x);
        dirty.y = std::min(dirty.y, placed.y);
        dirty.width = right - dirty.x;
        dirty.height = bottom - dirty.y;
    }
    ++version;
    return placed;
}

GlyphAtlas::GlyphAtlas(GlyphAtlasSettings atlasSettings) : settings(atlasSettings) {}

GlyphAtlas::~GlyphAtlas() = default;

std::optional<AtlasSlot> GlyphAtlas::Insert(int width, int height, std::span<const std::uint8_t> image) {
    // An image too large for an empty page is refused here, before a page is opened for it in
    // vain.
    if (width + settings.gutter > settings.pageSize || height + settings.gutter > settings.pageSize)
        return std::nullopt;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Earlier pages are tried again each time, since one that refused a large glyph may still
        // fit a small one.
        if (auto region = pages[i]->Insert(width, height, image))
            return AtlasSlot{static_cast<int>(i), *region};
    }
    if (static_cast<int>(pages.size()) >= settings.maxPages) {
        if (!warnedFull) {
            Log::Warning(
                "The glyph atlas is full ({} pages of {} px): new glyphs are not drawn. Raise "
                "GlyphAtlasSettings::maxPages or pageSize.",
                settings.maxPages, settings.pageSize);
            warnedFull = true;
        }
        return std::nullopt;
    }
    pages.push_back(std::make_unique<GlyphPage>(settings.pageSize, settings.gutter));
    if (auto region = pages.back()->Insert(width, height, image))
        return AtlasSlot{static_cast<int>(pages.size()) - 1, *region};
    return std::nullopt;
}

}  // namespace engine
