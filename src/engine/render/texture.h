#pragma once

#include <cstdint>

#include <memory>
#include <optional>
#include <string>
#include "engine/core/math.h"

namespace engine {

class GpuDevice;
struct Image;

enum class TextureFormat : std::uint8_t {
    Rgba8,  ///< Premultiplied RGBA, 4 bytes a pixel.
    R8,     ///< One channel (glyph coverage, distance fields), 1 byte a pixel.
};

struct TextureSettings {
    bool linear = true;  ///< Linear filtering; false for pixel-exact nearest sampling.
    /// Mipmaps for drawing shrunk: made the first time a draw shrinks the picture to under half its
    /// size (and remade before such a draw after each change). Drawn nearer its size, a picture is
    /// sampled from its full-size level alone, which is sharper and cheaper.
    bool mipmaps = true;
    bool repeat = false;  ///< Wrap instead of clamping (standalone textures only; atlas pages clamp).
    TextureFormat format = TextureFormat::Rgba8;
};

/// A picture on the GPU. Made by the Renderer (or its asset library); shared by whatever draws it and
/// freed when the last reference goes. Without a GPU (a headless engine) it only keeps its size, so
/// everything that uses it still works.
///
/// Pixels are rows from the top; texture coordinate v = 0 is the top row.
class Texture {
public:
    Texture(std::shared_ptr<GpuDevice> device, std::string name, int width, int height,
            TextureSettings settings);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] const TextureSettings& Settings() const { return settings; }
    /// Pixels of the source picture one texel stands for: 2 when the art library loaded the picture at
    /// half its size because the screen would never show more. Shaders that step by texels (an
    /// outline's width) step by source pixels with it, so they look the same at any reduction.
    [[nodiscard]] float TexelScale() const { return texelScale; }
    void SetTexelScale(float scale) { texelScale = scale; }
    /// Whether every texel is fully opaque, as its maker measured (false when unknown). Opaque
    /// drawings of an opaque texture need no blending.
    [[nodiscard]] bool Opaque() const { return opaque; }
    void SetOpaque(bool value) { opaque = value; }
    /// A texture coordinate where the texture is opaque white all around (an atlas page keeps a white
    /// patch), so untextured drawings can be drawn with it and batch with its pictures; nothing when
    /// there is none.
    [[nodiscard]] const std::optional<Vec2>& WhiteUv() const { return whiteUv; }
    void SetWhiteUv(std::optional<Vec2> uv) { whiteUv = uv; }
    /// Every texel is opaque white (the art library's white texture): drawing with it is drawing
    /// untextured.
    [[nodiscard]] bool SolidWhite() const { return solidWhite; }
    void SetSolidWhite(bool value) { solidWhite = value; }
    /// Grows by one with every change of the pixels.
    [[nodiscard]] std::uint64_t Version() const { return version; }

    /// Replaces the whole picture, resizing the texture when the size differs. `pixels` holds
    /// width * height pixels in the texture's format (RGBA8 premultiplied, or R8), rows `rowPixels`
    /// pixels apart (0: tightly packed), so part of a larger picture goes up without a copy. Cheap
    /// enough to call every frame for a text atlas or a painted canvas.
    void Update(const void* pixels, int newWidth, int newHeight, int rowPixels = 0);
    void Update(const Image& image);
    /// Replaces a rectangle (x, y from the top left). `pixels` points at the rectangle's first pixel;
    /// its rows are `rowPixels` pixels apart (0: tightly packed), so a region of a larger CPU picture
    /// (a glyph page's dirty part) uploads without a copy.
    void UpdateRegion(int x, int y, int regionWidth, int regionHeight, const void* pixels, int rowPixels = 0);

    /// The GPU name of the texture (0 without a GPU).
    [[nodiscard]] std::uint32_t GpuId() const { return id; }
    /// Makes the mipmaps, or makes them again if the pixels changed since; the device calls it before
    /// a draw that shrinks the texture. False when the texture has none (TextureSettings::mipmaps).
    bool PrepareMipmaps();

private:
    std::shared_ptr<GpuDevice> device;
    std::string name;
    int width;
    int height;
    TextureSettings settings;
    std::uint32_t id = 0;
    float texelScale = 1.f;
    std::uint64_t version = 0;
    bool mipmapsStale = false;
    bool opaque = false;
    bool solidWhite = false;
    std::optional<Vec2> whiteUv;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
