#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/render_types.h"

namespace engine {

/// A picture in memory: RGBA8 rows from the top. `premultiplied` tells how the colour channels relate
/// to alpha; the renderer works in premultiplied alpha and converts pictures when it loads them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< width * height * 4 bytes.
    bool premultiplied = false;

    Image() = default;
    Image(int w, int h, std::uint32_t rgba = 0);

    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    /// RGBA8 at (x, y), x from the left and y from the top, as 0xRRGGBBAA.
    [[nodiscard]] std::uint32_t At(int x, int y) const;
    void Set(int x, int y, std::uint32_t rgba);
    /// Multiplies the colour channels by alpha (once).
    void Premultiply();
    /// Divides the colour channels by alpha (once), for writing a file.
    void Unpremultiply();
    /// The picture at half its width and height (rounded up), each pixel the mean of a 2 x 2 block
    /// (transparent beyond the edges), as a mipmap level is made. Premultiplied pictures average right.
    [[nodiscard]] Image Halved() const;
};

/// The smallest rectangle (from the top left) that holds every pixel of the picture that is not fully
/// transparent, grown by `margin` pixels on each side as far as the picture goes; nothing when it is clear
/// all over.
std::optional<PixelRect> VisibleBounds(const Image& image, int margin);

/// Reads a PNG or JPEG; an empty image when it cannot (the reason goes to `error` when given). Safe to
/// call from any thread.
Image LoadImageFile(const std::string& path, std::string* error = nullptr);
/// The width and height of a PNG from its header alone (a few bytes read); false when the file is
/// missing or no PNG. Safe to call from any thread.
bool ReadImageSize(const std::string& path, int& width, int& height);
/// Writes a PNG (straight alpha). Returns false, and logs why, when it cannot.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
