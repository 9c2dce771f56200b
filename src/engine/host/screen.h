#pragma once

namespace engine {

/// The surface the game draws on, as the host reports it. Layout works on a 1920 x 1080 reference
/// and scales to this.
struct Screen {
    int width = 1280;  ///< Drawable pixels (more than the window's size on a high-DPI display).
    int height = 720;
    float dpi = 96.f;      ///< Dots per inch of the display; 96 when the display reports none.
    int refreshRate = 60;  ///< Frames a second the display shows; 60 when it reports none.

    friend bool operator==(const Screen&, const Screen&) = default;
};

}  // namespace engine
