#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

struct Image;

/// Packs pictures into shared pages so that sprites batch. Each picture is padded by `padding`
/// pixels of its own edge colour (so filtering and mipmaps do not bleed neighbours in). Pages are
/// made on demand and freed once every picture on them has been removed. Each page keeps a small
/// white patch (Texture::WhiteUv), so that untextured drawings batch with its pictures.
class TextureAtlas {
public:
    using PageFactory = std::function<TextureRef(int size, int index)>;

    struct Placement {
        TextureRef page;
        int pageIndex = -1;
        int x = 0;  ///< The picture's top-left pixel on the page.
        int y = 0;
    };

    /// `pageSize` in pixels (a power of two, 2048 usually); `padding` in pixels around each picture.
    TextureAtlas(PageFactory factory, int pageSize = 2048, int padding = 4);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    /// Whether a picture of that size goes on a page at all.
    [[nodiscard]] bool Fits(int width, int height) const;
    /// Places a premultiplied picture; nothing when it does not fit a page.
    std::optional<Placement> Add(const Image& image);
    /// Places a picture of that size whose pixels come later (Fill): the page keeps its place clear
    /// until then. Placing by sizes alone gives the same layout as Add.
    std::optional<Placement> Reserve(int width, int height);
    /// Copies the picture (of the reserved size, premultiplied) into its reserved place.
    void Fill(const Placement& placement, const Image& image);
    /// Places several pictures, the tallest first, which packs tighter than one by one.
    std::vector<std::optional<Placement>> AddMany(const std::vector<const Image*>& images);
    /// One picture of that page is no longer used.
    void Remove(int pageIndex);

    [[nodiscard]] int PageCount() const;
    [[nodiscard]] int PageSize() const { return pageSize; }

private:
    struct Page;
    std::optional<Placement> Place(int width, int height, bool allowNewPage);
    void Blit(Page& page, const Image& image, int x, int y);

    PageFactory factory;
    int pageSize;
    int padding;
    std::vector<std::unique_ptr<Page>> pages;
};

}  // namespace engine
