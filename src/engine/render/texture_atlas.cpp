/*
 * Packs padded pictures into square pages with stb_rect_pack. Place finds room, opening a page
 * when none has any, and Blit uploads the pixels with their padding; Add does both at once, while
 * Reserve and Fill split them. A placement refers to its page by index, so a freed page leaves an
 * empty slot in `pages` instead of moving the others, and a later page may take that slot.
 */
#include "engine/render/texture_atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <numeric>

#include "engine/render/image.h"

namespace engine {

struct TextureAtlas::Page {
    TextureRef texture;
    // The packer's context points into itself and into `nodes`, so a Page must stay at its address
    // and `nodes` must keep its size once packing starts.
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
    int pictures = 0;
};

TextureAtlas::TextureAtlas(PageFactory f, int size, int pad)
    : factory(std::move(f)), pageSize(size), padding(pad) {}
TextureAtlas::~TextureAtlas() = default;

bool TextureAtlas::Fits(int width, int height) const {
    return width + 2 * padding <= pageSize && height + 2 * padding <= pageSize;
}

int TextureAtlas::PageCount() const {
    return static_cast<int>(
        std::count_if(pages.begin(), pages.end(), [](const auto& p) { return p != nullptr; }));
}

std::optional<TextureAtlas::Placement> TextureAtlas::Add(const Image& image) {
    if (image.Empty()) return std::nullopt;
    auto placed = Place(image.width, image.height, true);
    if (placed) Fill(*placed, image);
    return placed;
}

std::optional<TextureAtlas::Placement> TextureAtlas::Reserve(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    return Place(width, height, true);
}

void TextureAtlas::Fill(const Placement& placement, const Image& image) {
    if (placement.pageIndex < 0 || placement.pageIndex >= static_cast<int>(pages.size())) return;
    Page* page = pages[static_cast<size_t>(placement.pageIndex)].get();
    // The slot may have been freed and given to a newer page since the reservation; comparing
    // textures keeps a late picture from being written over that page's contents.
    if (!page || page->texture != placement.page || image.Empty()) return;
    Blit(*page, image, placement.x, placement.y);
}

std::vector<std::optional<TextureAtlas::Placement>> TextureAtlas::AddMany(
    const std::vector<const Image*>& images) {
    std::vector<size_t> order(images.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorts indices rather than pictures, so results come back in the caller's order. The pointers
    // must not be null; an empty picture gets no placement.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return images[a]->height > images[b]->height; });
    std::vector<std::optional<Placement>> placed(images.size());
    for (size_t i : order) placed[i] = Add(*images[i]);
    return placed;
}

std::optional<TextureAtlas::Placement> TextureAtlas::Place(int width, int height, bool allowNewPage) {
    if (!Fits(width, height)) return std::nullopt;
    stbrp_rect rect{};
    // The packer sees the picture with its padding: 100 x 50 with padding 4 asks for 108 x 58, and
    // a spot at (0, 0) puts the picture itself at (4, 4).
    rect.w = width + 2 * padding;
    rect.h = height + 2 * padding;
    for (size_t i = 0; i < pages.size(); ++i) {
        Page* page = pages[i].get();
        if (!page) continue;
        rect.was_packed = 0;
        if (stbrp_pack_rects(&page->context, &rect, 1) && rect.was_packed) {
            int x = rect.x + padding, y = rect.y + padding;
            ++page->pictures;
            return Placement{page->texture, static_cast<int>(i), x, y};
        }
    }
    if (!allowNewPage) return std::nullopt;
    auto page = std::make_unique<Page>();
    size_t index = pages.size();
    for (size_t i = 0; i < pages.size(); ++i)
        if (!pages[i]) {
            index = i;
            break;
        }
    page->texture = factory(pageSize, static_cast<int>(index));
    // Cleared a band at a time: a whole page of zeros would be as large as the page.
    const int band = std::min(pageSize, 64);
    std::vector<std::uint8_t> clear(static_cast<size_t>(pageSize) * band * 4, 0);
    for (int y = 0; y < pageSize; y += band)
        page->texture->UpdateRegion(0, y, pageSize, std::min(band, pageSize - y), clear.data());
    // The white patch, 8 texels and the padding (so filtering and the first mipmaps stay white at its
    // centre), in the page's last rows, which the pictures leave to it.
    const int patch = 8 + 2 * padding;
    // For a page of 2048 with padding 4, the patch takes 16 rows, pictures get the first 2032, and
    // the white point is texel (8, 2040). A page under four patches high goes without one.
    const int packed = pageSize >= 4 * patch ? pageSize - patch : pageSize;
    page->nodes.resize(static_cast<size_t>(pageSize));
    // One node for each pixel of width is enough for the packer never to run out of them.
    stbrp_init_target(&page->context, pageSize, packed, page->nodes.data(), pageSize);
    if (packed < pageSize) {
        Image white(8, 8, 0xffffffffu);
        white.premultiplied = true;
        Blit(*page, white, padding, packed + padding);
        float centre = static_cast<float>(padding) + 4.f;
        page->texture->SetWhiteUv(Vec2(centre, static_cast<float>(packed) + centre) /
                                  static_cast<float>(pageSize));
    }
    if (index == pages.size())
        pages.push_back(std::move(page));
    else
        pages[index] = std::move(page);
    // Passing false ends the recursion after one new page, even if the picture finds no room
    // there.
    return Place(width, height, false);
}

void TextureAtlas::Blit(Page& page, const Image& image, int x, int y) {
    // The picture with its edge pixels repeated outwards over the padding.
    int w = image.width + 2 * padding, h = image.height + 2 * padding;
    std::vector<std::uint8_t> padded(static_cast<size_t>(w) * h * 4);
    for (int py = 0; py < h; ++py) {
        // With padding 4 and 10 rows, output rows 0 to 4 repeat row 0 and rows 13 to 17 repeat row
        // 9.
        int sy = std::clamp(py - padding, 0, image.height - 1);
        for (int px = 0; px < w; ++px) {
            int sx = std::clamp(px - padding, 0, image.width - 1);
            const std::uint8_t* src = &image.pixels[(static_cast<size_t>(sy) * image.width + sx) * 4];
            std::copy(src, src + 4, &padded[(static_cast<size_t>(py) * w + px) * 4]);
        }
    }
    page.texture->UpdateRegion(x - padding, y - padding, w, h, padded.data());
}

void TextureAtlas::Remove(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(pages.size())) return;
    auto& page = pages[static_cast<size_t>(pageIndex)];
    // The packer is not told of a removal, so the space comes back only when the page's last
    // picture goes. Reserved places count too, filled or not.
    if (page && --page->pictures <= 0) page.reset();
}

}  // namespace engine
