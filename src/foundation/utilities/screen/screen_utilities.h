#pragma once

namespace engine {
class Engine;
}

namespace Lumiro::Utilites {

/// Physical lengths on the screen, from the display's dots per inch (2.54 cm an inch).
class ScreenUtilities {
public:
    /// Throw std::logic_error "Dpi unsupported on this device." when the display reports 0 dpi.
    [[nodiscard]] static float PixelsToCentimeters(const engine::Engine& engine, float pixels);
    [[nodiscard]] static float CentimetersToPixels(const engine::Engine& engine, float centimeters);
};

}  // namespace Lumiro::Utilites
