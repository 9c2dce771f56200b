/*
 * Opens an SDL window with an OpenGL ES 3 context and serves as the frame driver between the
 * desktop and the engine. The constructor picks a video driver, sets hints and attributes, then
 * makes the window and its context, and throws WindowError when a stage fails. Attach then gives
 * the engine its screen size and the renderer its GPU. In each pass PumpEvents turns SDL events
 * into queued input and changes of focus, pause and size, with positions in drawable pixels;
 * BeginDraw and Present enclose the drawing. ReadPixels and SaveScreenshot copy the picture back
 * out.
 */
#include "engine/host/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <thread>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Returns a copy, so callers can fetch the reason before SDL_Quit and still put it in the
// exception.
std::string SdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "no reason given";
}

/// Mesa's driver modules are unloaded at exit, and LeakSanitizer then reports what they kept as leaks
/// with no stack to suppress by. Pinning them keeps their frames readable.
void PinGraphicsDrivers() {
    // The names are gathered first and opened after the walk, so the callback does not call back
    // into the loader while it is going through its list.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view part : {"dri", "gallium", "mesa", "GLX", "EGL", "GLES"})
                if (name.find(part) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(data)->emplace_back(name);
                    // One match is enough; a name holding both "mesa" and "EGL" would otherwise be
                    // listed twice.
                    break;
                }
            return 0;
        },
        &names);
    // NOLOAD finds only modules already in memory, and NODELETE marks them to stay until the
    // process ends, so the returned handle need not be kept. This works only once the context has
    // been made and its drivers are loaded.
    for (const std::string& n : names) dlopen(n.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

std::string NoDisplay(std::string_view why) {
    return fmt::format("cannot open a window: no display ({}); run it on a desktop or set DISPLAY", why);
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Color clear = Color::Black;
    bool vsync = false;
    std::map<SDL_FingerID, int> fingers;  ///< SDL's finger ids to ours (1, 2, ...).

    // Returns -1 for an unknown finger unless `create` is set. With 1, 2 and 3 down, lifting 2
    // gives the next new finger 2 again.
    int FingerId(SDL_FingerID sdl, bool create) {
        if (auto it = fingers.find(sdl); it != fingers.end()) return it->second;
        if (!create) return -1;
        // The smallest free id, so ids stay small however many fingers come and go.
        int id = 1;
        while (std::ranges::any_of(fingers, [id](const auto& entry) { return entry.second == id; })) ++id;
        fingers[sdl] = id;
        return id;
    }

    /// Window coordinates to drawable pixels.
    Vec2 ToPixels(int x, int y) const {
        // In a 1280-wide window with a 2560-wide drawable, x = 100 becomes 200. The starting
        // values of 1 and the max below keep a window without size from dividing by zero.
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {static_cast<float>(x) * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1)),
                static_cast<float>(y) * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1))};
    }
};

// A constructor that throws does not get its destructor run, so each failure below first undoes
// what has been set up so far. Hints must precede SDL_Init, and the GL attributes must precede the
// window.
Window::Window(const WindowSettings& settings) : impl(std::make_unique<Impl>()) {
    const char* chosenDriver = std::getenv("SDL_VIDEODRIVER");
    // An empty SDL_VIDEODRIVER counts as not set.
    bool driverChosen = chosenDriver && *chosenDriver;
    if (settings.offscreen) {
        // Override priority beats SDL_VIDEODRIVER, which a hint of normal priority would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // Without these SDL would fall back to a surface nobody sees.
        throw WindowError(NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set"));
    } else if (!driverChosen && !std::getenv("WAYLAND_DISPLAY")) {
        // Only X is there: asking nothing else keeps other back ends' complaints off the terminal.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    // SIGINT and SIGTERM belong to QuitSignals; one press of a touch screen is one finger, not also a
    // mouse click, and the mouse is a finger by the engine's own rule, not by SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Does not ask the X11 window manager to switch off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::string why = SdlError();
        SDL_Quit();
        throw WindowError(NoDisplay(why));
    }
    // The driver name may be null, which a string_view must not be built from.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A display variable may name a server that does not answer, and SDL can then settle for a
    // driver that shows nothing. That counts as failure unless the caller or the environment asked
    // for it.
    if (!settings.offscreen && !driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw WindowError(NoDisplay("no display server answered"));
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // No depth or stencil buffer: nothing draws by depth, and a stencil would cost a software
    // rasteriser a pass over every pixel each frame; the renderer draws a frame with masks on a layer
    // of its own that has one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // High DPI lets the drawable have more pixels than the window has units, which is why mouse
    // positions go through ToPixels. Desktop fullscreen keeps the display's current mode instead
    // of switching to the requested size.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.width, settings.height, flags);
    if (!impl->window) {
        std::string why = SdlError();
        SDL_Quit();
        throw WindowError(
            fmt::format("cannot open a {}x{} window: {}", settings.width, settings.height, why));
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        std::string why = SdlError();
        SDL_DestroyWindow(impl->window);
        SDL_Quit();
        throw WindowError(fmt::format(
            "cannot create an OpenGL ES 3 context ({}); install the Mesa drivers (libgles2, libegl1)", why));
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    PinGraphicsDrivers();
    // True only if vsync was asked for and the driver took it; a refusal is no error, and
    // VsyncActive reports it.
    impl->vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    // Set outright, because a new context may start with an interval of 1.
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    // Text input is opened when a text field asks for it (Input::SetTextInputActive).
    SDL_StopTextInput();
}

Window::~Window() {
    // The reverse of construction: the context goes before its window, and both go before SDL
    // shuts down.
    if (impl->context) SDL_GL_DeleteContext(impl->context);
    if (impl->window) SDL_DestroyWindow(impl->window);
    SDL_Quit();
}

Screen Window::GetScreen() const {
    // Starts from Screen's defaults, so a display that reports no DPI or refresh rate leaves 96
    // and 60 in place.
    Screen s;
    SDL_GL_GetDrawableSize(impl->window, &s.width, &s.height);
    float ddpi = 0.f;
    int display = SDL_GetWindowDisplayIndex(impl->window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.f) s.dpi = ddpi;
    if (int refresh = RefreshRate(); refresh > 0) s.refreshRate = refresh;
    return s;
}

// 0 means unknown: no display found, no mode, or a mode that names no rate.
int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(impl->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool Window::VsyncActive() const {
    return impl->vsync;
}

void Window::Attach(Engine& engine) {
    // The size goes in first, so the renderer knows its target before it gets the GPU; the context
    // must be current on this thread for GL calls to work.
    engine.SetScreen(GetScreen());
    SDL_GL_MakeCurrent(impl->window, impl->context);
    engine.GetRenderer().AttachGpu();
}

void Window::SetClearColor(const Color& color) {
    impl->clear = color;
}

void Window::PumpEvents(Engine& engine) {
    Input& input = engine.GetInput();
    // Compared with SDL's own state, so text input is started or stopped only when the engine's
    // wish has changed.
    if (input.TextInputActive() != static_cast<bool>(SDL_IsTextInputActive())) {
        if (input.TextInputActive())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(impl->window, &dw, &dh);
    // SDL gives finger positions as fractions of the window: 0.5 across a 1920-wide drawable is
    // 960. The size is captured by reference, so a resize handled in the loop below applies to the
    // touches after it.
    auto fingerPosition = [&](const SDL_TouchFingerEvent& f) {
        return Vec2(f.x * static_cast<float>(dw), f.y * static_cast<float>(dh));
    };
    // Any button besides right and middle, side buttons included, counts as left.
    auto mouseButton = [](Uint8 b) {
        return b == SDL_BUTTON_RIGHT ? MouseButton::Right
                                     : (b == SDL_BUTTON_MIDDLE ? MouseButton::Middle : MouseButton::Left);
    };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine.Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine.SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        engine.Quit();
                        break;
                    // On the desktop, leaving the window is what sending a phone app away is: a pause.
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.SetPaused(false);
                        engine.SetFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Focus goes first, so the release of held keys is queued before the pause
                        // is announced. If the window is also reported minimised, the second
                        // SetPaused(true) does nothing.
                        engine.SetFocus(false);
                        engine.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        engine.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        engine.SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        engine.SetScreen(GetScreen());
                        // Refreshed here too, because touches later in this same batch are scaled
                        // by it.
                        SDL_GL_GetDrawableSize(impl->window, &dw, &dh);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key repeats its down event; only the first one is queued.
                if (e.key.repeat) break;
                if (const char* name = SDL_GetKeyName(e.key.keysym.sym); name && *name)
                    input.QueueKey(name, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                input.QueueText(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL makes up from touches are dropped here and in the button
                // and wheel cases, as the finger events already carry them.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.QueueMouseMove(impl->ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                input.QueueMouseButton(mouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                                       impl->ToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // With natural scrolling the system reports reversed values; the sign is turned
                // back so that one direction means the same on each setup.
                float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                input.QueueWheel(Vec2(e.wheel.preciseX, e.wheel.preciseY) * flip);
                break;
            }
            case SDL_FINGERDOWN:
                input.QueueTouchDown(impl->FingerId(e.tfinger.fingerId, true), fingerPosition(e.tfinger));
                break;
            case SDL_FINGERMOTION:
                // A finger whose press was not seen has no id, gets -1 here and is ignored.
                if (int id = impl->FingerId(e.tfinger.fingerId, false); id > 0)
                    input.QueueTouchMove(id, fingerPosition(e.tfinger));
                break;
            case SDL_FINGERUP:
                if (int id = impl->FingerId(e.tfinger.fingerId, false); id > 0) {
                    input.QueueTouchUp(id, fingerPosition(e.tfinger));
                    // Erased after the release is queued; from here the id is free for the next
                    // finger.
                    impl->fingers.erase(e.tfinger.fingerId);
                }
                break;
            default:
                break;
        }
    }
}

void Window::BeginDraw() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl->window, &w, &h);
    // Set each frame, since the drawable may have been resized and drawing may have left another
    // viewport behind.
    glViewport(0, 0, w, h);
    glClearColor(impl->clear.r, impl->clear.g, impl->clear.b, impl->clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Window::Present() {
    SDL_GL_SwapWindow(impl->window);
}

void Window::Sleep(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Returns tightly packed RGBA rows, top row first, and sets both sizes. It reads whichever
// framebuffer is bound for reading; for the window that is normally the back buffer, whose
// contents are undefined after a swap, so read before Present.
std::vector<std::uint8_t> Window::ReadPixels(int& width, int& height) const {
    SDL_GL_GetDrawableSize(impl->window, &width, &height);
    auto w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    std::vector<std::uint8_t> flipped(w * h * 4);
    glFinish();
    // Rows must follow one another without padding to fit the buffer: at an alignment of 8, a
    // 3-pixel row of 12 bytes would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // GL counts rows from the bottom; images from the top.
    std::vector<std::uint8_t> pixels(flipped.size());
    // With three rows, image row 0 comes from GL row 2, row 1 from row 1 and row 2 from row 0.
    for (size_t y = 0; y < h; ++y)
        std::copy_n(flipped.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w * 4), w * 4,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y * w * 4));
    return pixels;
}

// Writes a neighbouring ".part" file and renames it over `path`, so a failed write does not leave
// a broken picture there or destroy an earlier one. Throws std::runtime_error on failure.
void Window::SaveScreenshot(const std::string& path) const {
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels = ReadPixels(w, h);
    // The surface uses the memory of `pixels` without copying it, so the vector must stay alive
    // and unchanged until the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(fmt::format("screenshot {}: {}", path, SdlError()));
    std::string temporary = path + ".part";
    int saved = IMG_SavePNG(surface, temporary.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Either step may have failed, so the partial file is removed before the error is thrown.
        std::remove(temporary.c_str());
        throw std::runtime_error(
            fmt::format("cannot write the screenshot {}: {}; check that its folder exists and is writable",
                        path, saved != 0 ? SdlError() : "rename failed"));
    }
}

}  // namespace engine
