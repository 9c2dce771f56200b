/*
 * A device that draws nothing and keeps no state, so code written against GpuDevice can run
 * without a GPU. Calls with a result still return something of the expected form.
 */
#include "engine/render/gpu_device.h"

namespace engine {
namespace {

class NullDevice final : public GpuDevice {
public:
    bool Drawing() const override { return false; }
    // Every texture gets the same id, so ids tell nothing apart here.
    std::uint32_t CreateTexture(int, int, const TextureSettings&) override { return 0; }
    void ResizeTexture(std::uint32_t, int, int, const TextureSettings&) override {}
    void UploadTexture(std::uint32_t, const TextureSettings&, int, int, int, int, const void*, int) override {
    }
    void GenerateMipmaps(std::uint32_t) override {}
    void DeleteTexture(std::uint32_t) override {}
    void BeginFrame(int, int) override {}
    void Clear(const PixelRect&, std::optional<Color>) override {}
    // Counts one per batch, though none is drawn.
    int Draw(const DrawList& list) override { return static_cast<int>(list.batches.size()); }
    // The image has the requested size, with all pixels zero.
    Image ReadPixels(const PixelRect& rect) override { return Image(rect.width, rect.height, 0); }
    void Lose() override {}
};

}  // namespace

std::shared_ptr<GpuDevice> CreateNullDevice() {
    return std::make_shared<NullDevice>();
}

}  // namespace engine
