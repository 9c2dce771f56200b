/*
 * Converts between pixels and centimetres, reading the dpi anew on each call. At 254 dpi, 100
 * pixels are 1 cm.
 */
#include "foundation/utilities/screen/screen_utilities.h"

#include <stdexcept>

#include "engine/host/engine.h"

namespace Lumiro::Utilites {
namespace {

float Dpi(const engine::Engine& engine) {
    float dpi = engine.GetScreen().dpi;
    // Without this, a dpi of 0 would turn pixels into infinity and centimetres into 0.
    if (dpi == 0.f) throw std::logic_error("Dpi unsupported on this device.");
    return dpi;
}

}  // namespace

float ScreenUtilities::PixelsToCentimeters(const engine::Engine& engine, float pixels) {
    return pixels / Dpi(engine) * 2.54f;
}

float ScreenUtilities::CentimetersToPixels(const engine::Engine& engine, float centimeters) {
    return centimeters / 2.54f * Dpi(engine);
}

}  // namespace Lumiro::Utilites
