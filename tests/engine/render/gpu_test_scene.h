#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::gputest {

/// An engine on a simulated clock drawing into an offscreen GL ES context of a fixed size, with helpers
/// to run a frame, read pixels and save screenshots. Tests that need real pixels start with
/// `GpuTestScene scene(w, h); if (!scene.Ok()) GTEST_SKIP() << scene.Why();`.
class GpuTestScene {
public:
    GpuTestScene(int width, int height) : context(std::make_unique<OffscreenContext>(width, height)) {
        if (context->Ok()) attached = engine.GetRenderer().AttachGpu();
    }
    ~GpuTestScene() {
        // The scene's textures and buffers go while the context is still there.
        engine.GetWorld().Clear();
        engine.GetRenderer().DetachGpu();
    }

    [[nodiscard]] bool Ok() const { return context->Ok() && attached; }
    [[nodiscard]] std::string Why() const { return context->Ok() ? "no GL ES 3 device" : context->Error(); }

    [[nodiscard]] Renderer& GetRenderer() { return engine.GetRenderer(); }
    [[nodiscard]] Scene& GetScene() { return engine.GetWorld().ActiveScene(); }

    /// A camera at (x, y) whose view is `height` world units tall (so 1 unit is one pixel when
    /// `height` equals the context's height).
    Camera& AddCamera(float height, Vec2 at = {0.f, 0.f}, Color clear = Color::Black, int depth = 0) {
        Object& o = GetScene().CreateObject("camera");
        o.SetPosition(at);
        Camera::Settings s;
        s.orthographicSize = height * 0.5f;
        s.clearColor = clear;
        s.depth = depth;
        return o.Add<Camera>(s);
    }

    /// Runs one engine frame (which renders) and reads the picture.
    Image Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        engine.RunFrame(seconds);
        return GetRenderer().ReadPixels();
    }

    /// Writes `image` as NAME.png into $LUMIRO_SCREENSHOT_DIR (or the test temporary folder); returns the
    /// path.
    static std::string Save(const Image& image, const std::string& name) {
        const char* dir = std::getenv("LUMIRO_SCREENSHOT_DIR");
        std::string path = (dir && *dir ? std::string(dir) + "/" : ::testing::TempDir()) + name + ".png";
        SavePng(image, path);
        return path;
    }

    SimulatedClock clock;
    Engine engine{clock};

private:
    std::unique_ptr<OffscreenContext> context;
    bool attached = false;
};

/// Whether two 0xRRGGBBAA colours differ by at most `tolerance` in every channel.
inline bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 8) {
    for (int shift = 0; shift < 32; shift += 8) {
        int ca = static_cast<int>((a >> shift) & 0xff), cb = static_cast<int>((b >> shift) & 0xff);
        if (std::abs(ca - cb) > tolerance) return false;
    }
    return true;
}

/// The colour at a pixel as "#rrggbbaa", for readable failures.
inline std::string Hex(std::uint32_t rgba) {
    char text[16];
    std::snprintf(text, sizeof text, "#%08x", rgba);
    return text;
}

/// Expects the pixel at (x, y) (from the top left) to be `expected` (0xRRGGBBAA) within 8 a channel.
#define EXPECT_PIXEL(image, x, y, expected)                                                           \
    EXPECT_TRUE(::engine::gputest::Near((image).At((x), (y)), (expected)))                            \
        << "pixel (" << (x) << ", " << (y) << ") is " << ::engine::gputest::Hex((image).At((x), (y))) \
        << ", expected " << ::engine::gputest::Hex(expected)

}  // namespace engine::gputest
