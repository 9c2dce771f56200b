/*
 * Draws one frame into an offscreen window and checks it twice, as pixels read back and as a saved
 * PNG. The clear colour is set before drawing begins, and the engine's frame then raises the
 * rendering signal.
 */
#include "engine/host/window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

TEST(WindowTest, OffscreenWindowClearsDrawsOnRenderingAndSavesAPng) {
    Window window({.width = 64, .height = 48, .vsync = false, .offscreen = true});
    Screen screen = window.GetScreen();
    EXPECT_EQ(screen.width, 64);
    EXPECT_EQ(screen.height, 48);
    EXPECT_GT(screen.dpi, 0.f);

    SimulatedClock clock;
    Engine engine(clock);
    int drawn = 0;
    engine.Rendering.Connect([&] { ++drawn; });
    window.SetClearColor(Color::Hex(0x3366ccff));
    window.BeginDraw();
    engine.RunFrame(0.016);
    EXPECT_EQ(drawn, 1);

    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels = window.ReadPixels(w, h);
    ASSERT_EQ(pixels.size(), 64u * 48u * 4u);
    // The colour is written as red, green, blue, alpha, and the bytes come back in that order.
    EXPECT_EQ(pixels[0], 0x33);
    EXPECT_EQ(pixels[1], 0x66);
    EXPECT_EQ(pixels[2], 0xcc);
    // The second byte from the end is the last pixel's blue, so the clear reached the far corner
    // too.
    EXPECT_EQ(pixels[pixels.size() - 2], 0xcc);

    lumiro_test::TempFolder folder{"window"};
    auto path = folder.path / "shot.png";
    window.SaveScreenshot(path.string());
    std::ifstream png(path, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file starts with a non-text byte, followed by these three letters.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_THROW(window.SaveScreenshot("/nonexistent-folder/x.png"), std::runtime_error);

    // The offscreen driver has no input events; pumping must still be harmless.
    window.PumpEvents(engine);
    EXPECT_FALSE(engine.QuitRequested());
}

}  // namespace
}  // namespace engine
