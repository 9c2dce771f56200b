#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/host/main_loop.h"
#include "engine/host/screen.h"

namespace engine {

/// A window that cannot be opened; the message is one line that names the fix.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title = "Lumiro";
    int width = 1280;  ///< Window size in screen units (the drawable may be larger at high DPI).
    int height = 720;
    bool fullscreen = false;  ///< Borderless, the size of the desktop.
    bool resizable = true;
    bool vsync = true;
    /// No display at all: SDL's offscreen driver still gives an OpenGL ES surface of this size, which
    /// does not follow later resizes. For tools and tests.
    bool offscreen = false;
};

/// The game's window: SDL2 with an OpenGL ES 3 context (no depth or stencil buffer), current on the
/// thread that made it. It turns window events into the engine's input queue, focus, pause and quit,
/// and is the main loop's FrameDriver. The renderer draws on Engine::Rendering into the context
/// this makes.
///
/// SDL is process-wide, so only one Window may live at a time; its destructor shuts SDL down.
class Window final : public FrameDriver {
public:
    /// Throws WindowError when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable's size in pixels and the display's DPI.
    [[nodiscard]] Screen GetScreen() const;
    /// The display's refresh rate in Hz, or 0 when unknown.
    [[nodiscard]] int RefreshRate() const;
    /// Whether swapping waits for the display (vsync was asked for and granted).
    [[nodiscard]] bool VsyncActive() const;

    /// Hands `engine` this window: its screen, and its GL context to the renderer (which draws on
    /// Engine::Rendering). The engine should end before the window; if not, detach its renderer first.
    void Attach(Engine& engine);

    /// The colour BeginDraw clears to.
    void SetClearColor(const Color& color);

    void PumpEvents(Engine& engine) override;
    void BeginDraw() override;
    void Present() override;
    void Sleep(double seconds) override;

    /// The back buffer as RGBA8, top row first (read before Present).
    [[nodiscard]] std::vector<std::uint8_t> ReadPixels(int& width, int& height) const;
    /// Writes the back buffer to a PNG, replacing `path` whole; throws std::runtime_error naming the file.
    void SaveScreenshot(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
