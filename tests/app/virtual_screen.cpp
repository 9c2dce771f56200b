/*
 * Opens its own connection to an X server and copies pixels from the root window, which shows
 * whatever the windows on that screen display.
 */
#include "app/virtual_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace window_testing {

VirtualScreen::VirtualScreen(const std::string& display) : connection(XOpenDisplay(display.c_str())) {}

VirtualScreen::~VirtualScreen() {
    if (connection) XCloseDisplay(static_cast<Display*>(connection));
}

std::vector<std::uint32_t> VirtualScreen::Grab(int width, int height) const {
    std::vector<std::uint32_t> pixels;
    if (!connection) return pixels;
    auto* display = static_cast<Display*>(connection);
    // The area must lie within the screen, as X answers a larger one with an error.
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    // XGetPixel hides the image's byte order and row padding, and the mask drops bits above the 24
    // of colour.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffffu);
    XDestroyImage(image);
    return pixels;
}

}  // namespace window_testing
