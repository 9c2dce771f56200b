#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace engine {

class Material;

/// One draw call: a run of indices sharing material, texture and clip.
struct Batch {
    const Material* material = nullptr;
    Texture* texture = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::optional<PixelRect> clip;  ///< Scissor rectangle on the target, top-left origin.
    /// Every texel and vertex colour it draws is opaque: under "Normal" blending it may be drawn
    /// without blending, to the same pixels.
    bool opaque = false;
    /// For a shader with style slots: the materials its vertices number (DrawList::styles from
    /// firstStyle); `material` is the first of them.
    std::uint32_t firstStyle = 0;
    std::uint32_t styleCount = 0;
};

/// What a camera hands the device: the geometry of the frame and its batches.
struct DrawList {
    std::span<const Vertex> vertices;
    std::span<const std::uint32_t> indices;
    std::span<const Batch> batches;
    std::span<const Material* const> styles;
    Mat4 viewProjection{1.f};
    PixelRect viewport;
    float time = 0.f;  ///< Seconds, for animated shaders.
};

/// The GPU behind the renderer: OpenGL ES 3.0, or a silent device that draws nothing (no context,
/// headless tests and simulated runs). Only the renderer and textures talk to it.
class GpuDevice {
public:
    virtual ~GpuDevice() = default;
    /// Whether pixels are really drawn.
    [[nodiscard]] virtual bool Drawing() const = 0;

    virtual std::uint32_t CreateTexture(int width, int height, const TextureSettings& settings) = 0;
    virtual void ResizeTexture(std::uint32_t id, int width, int height, const TextureSettings& settings) = 0;
    /// `rowPixels`: pixels from one row's start to the next; 0 for tightly packed.
    virtual void UploadTexture(std::uint32_t id, const TextureSettings& settings, int x, int y, int width,
                               int height, const void* pixels, int rowPixels) = 0;
    virtual void GenerateMipmaps(std::uint32_t id) = 0;
    virtual void DeleteTexture(std::uint32_t id) = 0;

    /// Starts a frame on a target of that size in pixels.
    virtual void BeginFrame(int targetWidth, int targetHeight) = 0;
    /// Clears a viewport's colour (when given) and its stencil, if the frame has one yet.
    virtual void Clear(const PixelRect& viewport, std::optional<Color> color) = 0;
    /// Draws the batches; returns the number of draw calls made.
    virtual int Draw(const DrawList& list) = 0;
    /// Ends the frame: its picture is on the target, to be presented or read.
    virtual void EndFrame() {}
    /// The target's pixels in `rect` (top-left origin), rows from the top, premultiplied.
    [[nodiscard]] virtual Image ReadPixels(const PixelRect& rect) = 0;

    /// The context is going away: later calls must not touch the GPU.
    virtual void Lose() = 0;
};

std::shared_ptr<GpuDevice> CreateNullDevice();
/// A device on the GL ES context current on this thread, or nullptr (with the reason logged) when
/// there is none or it is older than ES 3.0.
std::shared_ptr<GpuDevice> CreateGlDevice();

}  // namespace engine
